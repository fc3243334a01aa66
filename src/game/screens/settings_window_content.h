#pragma once
/// The settings window of the side menu: its title and one row for each entry of "SettingsDatabase",
/// toggles first, then picture buttons, each with its label and smaller text in the player's language.
/// It is built afresh whenever it is shown, so that it always speaks the current language.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/screens/window_content.h"

#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
class TextMesh;
} // namespace engine

namespace game {

struct CustomButtonGroupData;
struct ToggleButtonGroupData;

class SettingsWindowContent : public WindowContent {
public:
    static constexpr std::string_view HEADER_TEMPLATE = "MenuStrip/Settings/InfoHeader1";
    static constexpr std::string_view LABEL_TEMPLATE = "MenuStrip/Settings/SettingsLabel";
    static constexpr std::string_view SUBTEXT_TEMPLATE = "MenuStrip/Settings/SettingsSubtext";
    static constexpr std::string_view TOGGLE_TEMPLATE = "MenuStrip/Settings/ToggleButton";
    static constexpr std::string_view BUTTON_TEMPLATE = "MenuStrip/Settings/SettingsMenuButton";

    /// Where a row's texts begin, to the right of its button, and how wide they may be.
    static constexpr double TEXT_INDENT = 140;
    static constexpr double LABEL_WIDTH = 460;
    static constexpr double TOGGLE_SUBTEXT_WIDTH = 500;
    static constexpr double BUTTON_SUBTEXT_WIDTH = 460;
    /// The gap below a toggle row and below a button row.
    static constexpr double TOGGLE_ROW_GAP = 50;
    static constexpr double BUTTON_ROW_GAP = 55;
    /// A picture button's left edge lies this far left of the row's start.
    static constexpr double BUTTON_INSET = 10;
    /// Where a drop shadow lies under its text.
    static constexpr engine::Vec3 SHADOW_OFFSET{3, -3, 0.1};

    void CreateContent() override;
    /// Shown, it builds its rows anew; put away, it removes them.
    void Activate(bool activate) override;

    /// Breaks the text of `textMesh` into rows no wider than `maxWidth` (world units), counting
    /// characters at the text's average width; Chinese and Japanese are cut into runs of equal length.
    /// A text that fits keeps its own breaks.
    static void TrimTextMesh(engine::TextMesh& textMesh, double maxWidth);
    /// The same for a text measured `width` wide with its breaks taken out.
    static std::string Trim(std::string_view text, double width, double maxWidth, bool withoutSpace);

    std::vector<engine::Ref<engine::SceneObject>> buttonGroups;

private:
    void RemoveContent();
    engine::Vec3 CreateToggleRow(const ToggleButtonGroupData& row, const engine::Vec3& at);
    engine::Vec3 CreateButtonRow(const CustomButtonGroupData& row, const engine::Vec3& at);
    /// A row's label and smaller text, from the row's start; returns the lower edge of what it made.
    double CreateTexts(engine::SceneObject& group, const std::string& label, const std::string& subtext,
                       double subtextWidth, const engine::Vec3& at);
    engine::SceneObject& CreateGroup(const std::string& buttonName);
    /// A copy of `text` in the strip's shadow colour, under it.
    void AddShadow(engine::SceneObject& text);
};

} // namespace game
