/*
 * Lays out the title and the flags, and turns a touch into a change of language. Building walks a
 * cursor from the title down, row by row, and fills the list of flags that touches are later
 * matched against. A touch is cast as a ray, matched to an index, and then every flag is visited
 * so that one frame remains. The bounding box is worked out anew from the same spacing constants,
 * so a change to the layout has to be made in both places.
 */
#include "game/screens/language_button_group.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/screens/language_button.h"
#include "game/screens/localizations.h"
#include "game/screens/menu_strip_config.h"
#include "game/screens/text_drop_shadow.h"

#include <cmath>

namespace game {

using engine::SceneObject;
using engine::Vec3;

REGISTER_COMPONENT(LanguageButtonGroup);

namespace {
engine::Vec3 RenderedSize(const SceneObject& object) {
    const auto* renderer = object.GetComponent<engine::Renderer>();
    return renderer ? renderer->WorldBounds().Size() : Vec3(0);
}
} // namespace

void LanguageButtonGroup::CreateButtonGroup() {
    languages = MenuStripConfig::Instance().GetLocalizations();
    SceneObject* title = engine::Templates::Instantiate(TITLE_TEMPLATE, &transform());
    double titleHeight = 0;
    if (title) {
        title->transform().SetLocalPosition(Vec3(0));
        labelTextMesh = title->GetComponent<engine::TextMesh>();
        shadowTextMesh = TextDropShadow::Add(*title, TextDropShadow::WindowColor());
        LocalizeLabel();
        // Measured after LocalizeLabel, since the bounds depend on the words shown. Without a
        // title the height stays 0.
        titleHeight = RenderedSize(*title).y;
    }

    buttons.clear();
    // With a title 2 high and flags 1 high, y starts at -3, the first row's middle lies at -3.5
    // and the second's at -4.75.
    double x = 0, y = -TITLE_STEP * titleHeight;
    for (size_t i = 0; i < languages.size(); ++i) {
        SceneObject* made = engine::Templates::Instantiate(BUTTON_TEMPLATE, &transform());
        if (!made) continue;
        LanguageButton& button = made->AddComponent<LanguageButton>();
        button.language = languages[i];
        button.Init();
        made->transform().SetLocalScale(BUTTON_SCALE);
        buttons.emplace_back(&button);
        // Read after the scale is set, so the steps below count in flags as shown.
        const Vec3 size = RenderedSize(*made);
        if (i == 0) {
            y -= size.y / 2;
            // Flags 2 wide have their middles at 0.65, 3.05, 5.45 and 7.85.
            x = FIRST_X * size.x / 2;
        } else if (int(i) % buttonsPerRow == 0) {
            y -= STEP_Y * size.y;
            x = FIRST_X * size.x / 2;
        }
        made->transform().SetLocalPosition({x, y, 0});
        x += STEP_X * size.x;
    }
}

void LanguageButtonGroup::LocalizeLabel() {
    const std::string title = Localizations::GetLanguageSettingTitle();
    if (labelTextMesh) labelTextMesh->text = title;
    if (shadowTextMesh) shadowTextMesh->text = title;
}

int LanguageButtonGroup::IsButton(const SceneObject* object) const {
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i] && &buttons[i]->object() == object) return int(i);
    return -1;
}

void LanguageButtonGroup::OnBeganTouch(const GenericTouch& touch, int fingerId) {
    const int chosen = IsButton(Raycast(touch, TOUCH_RAY_DEPTH));
    // A touch beside the flags leaves the frames and the language as they are.
    if (chosen < 0) return;
    // The language changes, and is announced, while the walk is at the chosen flag.
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]) continue;
        if (int(i) == chosen)
            buttons[i]->OnButtonClick();
        else
            buttons[i]->SelectButton(false);
    }
    // Comes after the walk, so that the title is read in the new language.
    LocalizeLabel();
}

engine::Bounds LanguageButtonGroup::GetBoundingBox() {
    const Vec3 at = transform().Position();
    const double titleHeight = labelTextMesh ? RenderedSize(labelTextMesh->object()).y : 0;
    // The first flag stands for all of them; without it only the title counts.
    const Vec3 button = buttons.empty() || !buttons.front() ? Vec3(0) : RenderedSize(buttons.front()->object());
    // Divided as doubles, so a part row counts whole: 11 languages at four to a row give 3 rows.
    const double rows = std::ceil(double(languages.size()) / buttonsPerRow);
    const double width = STEP_X * button.x * buttonsPerRow;
    const double height = TITLE_STEP * titleHeight + rows * STEP_Y * button.y;
    return engine::Bounds::FromCenterSize({at.x + width / 2, at.y - height / 2, at.z}, {width, height, 0});
}

} // namespace game
