#pragma once
/// What the player does, reported by name: scenes entered and left, levels completed, buttons pressed,
/// inventions saved. The events go to `AnalyticsBase`; what lasts are two counters in the preferences
/// and, in the Steam edition, the achievements for saved inventions.
///
///     ANALYTICS::ClickedButton("CHAPTER" + std::to_string(chapterId));

#include <string>
#include <string_view>

namespace game {

class ANALYTICS {
public:
    /// Preference keys of the two counters.
    static constexpr const char* COMPLETED_LEVEL_KEY = "CompletedLevel";
    static constexpr const char* SAVED_INVENTIONS_KEY = "AmountOfSavedInventions";
    /// Saved inventions from which each Steam achievement is earned.
    static constexpr int CREATED_A_LEVEL_COUNT = 2;
    static constexpr int CREATED_10_LEVELS_COUNT = 10;

    static void EnteredScene();
    /// `gameTime`: seconds spent in the scene being left.
    static void ExitedScene(float gameTime);
    /// Counts the level in "CompletedLevel" as well.
    static void CompletedLevelFirstTime(float gameTime, float starAmount);
    static void CompletedLevelReplayed(float gameTime, float starAmount);
    static void ClickedButton(std::string_view buttonName);
    static void ClickedCrossPromo();
    /// Counts the saved invention; in the Steam edition the second save earns one achievement and the
    /// tenth another.
    static void CreatedInvention(std::string_view slotName);

private:
    static std::string LevelName();
};

} // namespace game
