#pragma once
/// The grid of the language window: its title over the flags of the offered languages, four to a row.
/// A touch on a flag makes its language the current one and frames it alone.

#include "game/screens/language.h"
#include "game/screens/settings_menu_button_group.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

/// A record of the offered languages, each with a flag saying whether the grid shows it and a label of its
/// own; nothing reads it, the grid takes its list from the catalogue of texts.
struct LanguageButtonGroupData {
    static constexpr size_t COUNT = 11;
    std::array<Language, COUNT> localizations{Language::English,  Language::German,  Language::Spanish,
                                              Language::French,   Language::Italian, Language::Portuguese,
                                              Language::Swedish,  Language::Russian, Language::Korean,
                                              Language::Japanese, Language::Chinese};
    std::array<bool, COUNT> includeLocalizations{};
    std::array<std::optional<std::string>, COUNT> localizedLabels{};
};

class LanguageButtonGroup : public SettingsMenuButtonGroup {
public:
    static constexpr std::string_view TITLE_TEMPLATE = "MenuStrip/Settings/InfoHeader1";
    static constexpr std::string_view BUTTON_TEMPLATE = "MenuStrip/Settings/SettingsMenuLanguageButton";
    /// A flag's size in the grid, and the spacing of the grid in flag widths and heights: the first
    /// flag's middle 0.65 of a half width in, 1.2 widths from flag to flag, 1.25 heights from row to row,
    /// and the first row 1.5 title heights under the title.
    static constexpr engine::Vec3 BUTTON_SCALE{0.85, 0.85, 1};
    static constexpr double FIRST_X = 0.65, STEP_X = 1.2, STEP_Y = 1.25, TITLE_STEP = 1.5;
    static constexpr double TOUCH_RAY_DEPTH = 1000;

    /// The title with its shadow and a flag for each offered language.
    void CreateButtonGroup() override;
    /// The title in the current language.
    void LocalizeLabel() override;
    /// From the grid's position to the right and down, over the title and the rows.
    engine::Bounds GetBoundingBox() override;
    /// The index of the flag whose object is `object`, or -1.
    int IsButton(const engine::SceneObject* object) const;

    std::vector<Language> languages;
    int buttonsPerRow = 4;

protected:
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;
};

} // namespace game
