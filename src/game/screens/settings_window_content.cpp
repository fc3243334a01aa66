/*
 * Builds the window from the top down, handing a position from row to row: each row maker takes
 * the point where its row starts and returns the point where the next one starts. y falls as rows
 * are added, so heights are subtracted. Activate removes the old content before it builds anew.
 * The title and all row groups hang under one content object, which RemoveContent destroys.
 */
#include "game/screens/settings_window_content.h"

#include "engine/core/utf8.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "game/screens/custom_button.h"
#include "game/screens/localizations.h"
#include "game/screens/menu_strip.h"
#include "game/screens/menu_text_box.h"
#include "game/screens/settings_database.h"
#include "game/screens/toggle_button.h"

#include <cmath>

namespace game {

REGISTER_COMPONENT(SettingsWindowContent);

namespace {
using engine::SceneObject;
using engine::Vec3;

// Gives 0 for an object without a text mesh, which then takes no room in the layout. Callers
// double the result to get a full text height.
double HalfHeight(const SceneObject& object) {
    const auto* text = object.GetComponent<engine::TextMesh>();
    return text ? text->WorldBounds().Extents().y : 0;
}
} // namespace

void SettingsWindowContent::Activate(bool activate) {
    isActive = activate;
    RemoveContent();
    if (activate) CreateContent();
}

void SettingsWindowContent::RemoveContent() {
    buttonGroups.clear();
    if (content) SceneObject::Destroy(content.Get());
    // CreateContent makes a new content object only while this is null.
    content = nullptr;
}

void SettingsWindowContent::CreateContent() {
    if (!content) {
        content = &SceneObject::Create("Content", &transform());
        content->transform().SetLocalPosition(Vec3(0));
    }
    const SettingsDatabase* rows = SettingsDatabase::Instance();
    // Without the database the window stays empty, even of its title; the next activation asks for
    // it again.
    if (!rows) return;

    Vec3 at(0);
    if (SceneObject* header = engine::Templates::Instantiate(HEADER_TEMPLATE)) {
        if (auto* text = header->GetComponent<engine::TextMesh>()) text->text = Localizations::GetSettingsTitle();
        header->transform().SetParent(&content->transform());
        header->transform().SetLocalPosition(at);
        AddShadow(*header);
        // Four half heights are two header heights: a header 40 high has a half height of 20, so
        // the first row starts at y = -80.
        at.y -= 4 * HalfHeight(*header);
    }
    buttonGroups.clear();
    for (const ToggleButtonGroupData& row : rows->GetToggleButtonGroupDatas()) at = CreateToggleRow(row, at);
    for (const CustomButtonGroupData& row : rows->GetCustomButtonGroupDatas()) at = CreateButtonRow(row, at);
}

SceneObject& SettingsWindowContent::CreateGroup(const std::string& buttonName) {
    SceneObject& group = SceneObject::Create(buttonName + "_Group", &content->transform());
    // The group sits at the content's origin, so positions counted from the content can be given
    // to the group's children unchanged.
    group.transform().SetLocalPosition(Vec3(0));
    buttonGroups.emplace_back(&group);
    return group;
}

// An empty text or a missing template adds no height: without a label the subtext moves up into
// its place, and with neither the result is at.y. With at.y = -80, a label of half height 15 and a
// subtext of half height 10, the label ends at -110 and the row's texts at -130.
double SettingsWindowContent::CreateTexts(SceneObject& group, const std::string& label, const std::string& subtext,
                                          double subtextWidth, const Vec3& at) {
    double bottom = at.y;
    if (!label.empty()) {
        if (SceneObject* text = engine::Templates::Instantiate(LABEL_TEMPLATE)) {
            auto* mesh = text->GetComponent<engine::TextMesh>();
            if (mesh) {
                mesh->text = label;
                // Wrapping has to come before the height is measured below, since added line
                // breaks make the text taller.
                TrimTextMesh(*mesh, LABEL_WIDTH);
            }
            text->transform().SetParent(&group.transform());
            text->transform().SetLocalPosition({at.x + TEXT_INDENT, at.y, at.z});
            const double half = HalfHeight(*text);
            // The shadow is cloned from the text as it stands, so the wording and its line breaks
            // must be final by now. The subtext gets no shadow.
            AddShadow(*text);
            bottom = at.y - 2 * half;
        }
    }
    if (!subtext.empty()) {
        if (SceneObject* text = engine::Templates::Instantiate(SUBTEXT_TEMPLATE)) {
            if (auto* mesh = text->GetComponent<engine::TextMesh>()) {
                mesh->text = subtext;
                TrimTextMesh(*mesh, subtextWidth);
            }
            text->transform().SetParent(&group.transform());
            text->transform().SetLocalPosition({at.x + TEXT_INDENT, bottom, at.z});
            bottom -= 2 * HalfHeight(*text);
        }
    }
    return bottom;
}

Vec3 SettingsWindowContent::CreateToggleRow(const ToggleButtonGroupData& row, const Vec3& at) {
    SceneObject& group = CreateGroup(row.buttonName);
    const double bottom =
        CreateTexts(group, row.GetLocalizedLabel(), row.GetLocalizedSubtext(), TOGGLE_SUBTEXT_WIDTH, at);
    if (SceneObject* made = engine::Templates::Instantiate(TOGGLE_TEMPLATE)) {
        made->SetName(row.buttonName);
        made->transform().SetParent(&group.transform());
        // Halfway between the row's start and the lower edge of its texts: from -80 to -130 the
        // toggle lies at y = -105.
        made->transform().SetLocalPosition({at.x, at.y + (bottom - at.y) * 0.5, at.z});
        if (auto* toggle = made->GetComponent<ToggleButton>()) {
            toggle->preferencesKey = row.preferencesKey;
            toggle->defaultToggleValue = row.defaultValue;
            // Init looks up the stored flag by its key, so the key and the default must be set
            // before it.
            toggle->Init();
        }
    }
    // Only the texts decide where the next row starts, not the toggle's own height: a lower edge
    // of -130 gives -180.
    return {at.x, bottom - TOGGLE_ROW_GAP, at.z};
}

Vec3 SettingsWindowContent::CreateButtonRow(const CustomButtonGroupData& row, const Vec3& at) {
    SceneObject& group = CreateGroup(row.buttonName);
    const double bottom =
        CreateTexts(group, row.GetLocalizedLabel(), row.GetLocalizedSubtext(), BUTTON_SUBTEXT_WIDTH, at);
    if (SceneObject* made = engine::Templates::Instantiate(BUTTON_TEMPLATE)) {
        made->SetName(row.buttonName);
        // The button component is added here, whereas a toggle's is expected to come with its
        // template.
        auto& button = made->AddComponent<CustomButton>();
        button.buttonSprite = row.buttonSprite;
        button.Init();
        made->transform().SetParent(&group.transform());
        // Adding half the drawn width puts the left edge, not the centre, at at.x - BUTTON_INSET;
        // the absolute value keeps the width positive under a mirrored scale. A sprite 120 wide at
        // scale 0.5 has a half width of 30, so with at.x = 0 its centre lies at x = 20.
        const double halfWidth = row.buttonSprite.Size().x / 2 * std::abs(made->transform().LocalScale().x);
        made->transform().SetLocalPosition({at.x - BUTTON_INSET + halfWidth, at.y + (bottom - at.y) * 0.5, at.z});
    }
    return {at.x, bottom - BUTTON_ROW_GAP, at.z};
}

void SettingsWindowContent::AddShadow(SceneObject& text) {
    SceneObject& shadow = SceneObject::Clone(text, &text.transform());
    // The copy is a child of the text, so its position, rotation and scale are set relative to the
    // text itself.
    shadow.transform().SetLocalPosition(SHADOW_OFFSET);
    shadow.transform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
    shadow.transform().SetLocalScale(Vec3(1));
    if (auto* mesh = shadow.GetComponent<engine::TextMesh>())
        mesh->color = MenuStrip::instance ? MenuStrip::instance->textDropShadowColor : engine::Color(0, 0, 0, 0.5f);
}

void SettingsWindowContent::TrimTextMesh(engine::TextMesh& textMesh, double maxWidth) {
    MenuTextBox::WrapTextMesh(textMesh, maxWidth);
}

std::string SettingsWindowContent::Trim(std::string_view text, double width, double maxWidth, bool withoutSpace) {
    return MenuTextBox::Wrap(text, width, maxWidth, withoutSpace, true);
}

} // namespace game
