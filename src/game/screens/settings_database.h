#pragma once
/// The rows of the settings window, as data: toggles, each switching one stored flag, and buttons below
/// them, each reporting its name to the side menu when pressed. Every row carries its own label and
/// smaller text for each language it is written in.
///
///     toggleButtons:
///       - buttonName: ...
///         preferencesKey: ...
///         defaultValue: true
///         localizations: [English, German]
///         localizedLabels: ["...", "..."]
///         localizedSubtexts: ["...", "..."]
///     customButtons:
///       - buttonName: ResetButton
///         buttonSprite: {texture: MenuStrip/Settings/ResetButton, pixelsPerUnit: 2}
///         localizations: [...]
///
/// Loaded from "SettingsDatabase" on first use.

#include "engine/render/sprite.h"
#include "engine/scene/fields.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// What every row has: a name and its texts in the languages it is written in.
struct SettingsRowTexts : engine::Describable {
    std::string buttonName;
    /// Names of languages ("English"), one for each label and smaller text.
    std::vector<std::string> localizations;
    std::vector<std::string> localizedLabels;
    std::vector<std::string> localizedSubtexts;
    /// Only for whoever edits the asset.
    bool showLabelsFoldOut = false;
    bool showSubtextsFoldOut = false;

    /// The label in the current language, or empty when the row has none in it.
    std::string GetLocalizedLabel() const { return Localized(localizedLabels); }
    std::string GetLocalizedSubtext() const { return Localized(localizedSubtexts); }

protected:
    void DescribeTexts(engine::Fields& fields);

private:
    std::string Localized(const std::vector<std::string>& texts) const;
};

/// A row that switches one stored flag.
struct ToggleButtonGroupData : SettingsRowTexts {
    std::string preferencesKey;
    /// The flag's value while nothing is stored under its key.
    bool defaultValue = false;
    void Describe(engine::Fields& fields) override;
};

/// A row with a picture button.
struct CustomButtonGroupData : SettingsRowTexts {
    engine::Sprite buttonSprite;
    void Describe(engine::Fields& fields) override;
};

class SettingsDatabase : public engine::Describable {
public:
    static constexpr std::string_view ASSET = "SettingsDatabase";

    /// The rows, loaded on first use; null while the asset is missing (asked again at the next call).
    static SettingsDatabase* Instance();
    /// Forgets the loaded rows, for tests.
    static void Reset();

    const std::vector<ToggleButtonGroupData>& GetToggleButtonGroupDatas() const { return toggleButtons; }
    const std::vector<CustomButtonGroupData>& GetCustomButtonGroupDatas() const { return customButtons; }

    void Describe(engine::Fields& fields) override;

    std::vector<ToggleButtonGroupData> toggleButtons;
    std::vector<CustomButtonGroupData> customButtons;

private:
    static inline std::unique_ptr<SettingsDatabase> instance;
};

} // namespace game
