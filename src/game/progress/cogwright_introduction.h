#pragma once
/// The first level of every chapter presents the chapter's hero once: the hero's part is unlocked for
/// the tray and a popup over the dimmed level shows the hero under "Introducing", with its name. A tap
/// closes it and marks the hero as introduced, so the popup never comes back for that chapter.
///
///     if (CogwrightIntroduction::ShowIfFirstLevel()) runAdditionalIntroSequence = true;

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <string>

namespace engine {
class SceneObject;
}

namespace game {

class CogwrightIntroduction : public engine::Component {
public:
    static constexpr std::string_view TEMPLATE = "GUI/CogwrightIntroduction";

    /// Opens the introduction on level 1 of a chapter whose hero has not been introduced yet, and then
    /// unlocks the hero's part; true when it opened.
    static bool ShowIfFirstLevel();
    /// The name a hero is introduced by ("Gustel" for "HeroWind"), empty for a template not in the list.
    static std::string DisplayName(std::string_view templateName);
    /// The tray part of a hero template: the display variants' "Unshaded" or "Introducing" taken out.
    static std::string TrayPartName(std::string_view templateName);

    /// Makes the hero figure, a picture only, and returns its name.
    std::string LoadCogwright();

    std::string cogwrightTemplateName;
    engine::Ref<engine::SceneObject> hero;
    int mapId = 0;

    /// Where the popup hangs before the main camera, and its size there.
    static constexpr engine::Vec3 CAMERA_OFFSET{0, 0, 8};
    static constexpr engine::Vec3 SCALE{0.75, 0.75, 1};
    /// The hero's size and place in the popup.
    static constexpr engine::Vec3 HERO_SCALE{0.02, 0.02, 1};
    static constexpr engine::Vec3 HERO_POSITION{0, -0.01, -1};
    /// The popup and its dim draw above the level's interface.
    static constexpr int SORTING_ORDER = 5005;
    static constexpr float DIM_ALPHA = 0.65f;
    /// How long the popup takes to grow and to shrink, s, and how long it ignores taps once grown.
    static constexpr double GROW_TIME = 0.5;
    static constexpr double DEAF_TIME = 0.75;
    /// The headline's character size in the languages whose word is long.
    static constexpr float SPANISH_HEADER_SIZE = 0.8f;
    static constexpr float JAPANESE_HEADER_SIZE = 0.75f;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine IntroductionRoutine();
};

} // namespace game
