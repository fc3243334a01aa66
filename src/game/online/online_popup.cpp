/*
 * Places, animates and fills the popups derived from it. A popup sets its texts and field first
 * and then calls `Present`, which blocks taps until the growing animation has ended; `CloseAway`
 * blocks them again before the popup shrinks. Titles and fields are measured after their text is
 * set and scaled down only if they are too wide.
 */
#include "game/online/online_popup.h"

#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "game/app/vantro_util.h"
#include "game/screens/custom_text_field.h"
#include "game/screens/localizations.h"
#include "game/screens/menu_text_box.h"

namespace game {

using engine::SceneObject;

void OnlinePopup::Present(const engine::Vec3& worldPosition,
                          std::initializer_list<engine::Ref<engine::SceneObject>> hittable) {
    _buttons.assign(hittable.begin(), hittable.end());
    SetButtonsHittable(false);
    acceptInput = false;
    // Detached first, so that the position and scale set next are not relative to a parent.
    transform().SetParent(nullptr);
    transform().SetPosition(worldPosition);
    transform().SetLocalScale(FLAT_SCALE);
    ApplySortingOrder();
    Dim();
    // The popup may be destroyed while it grows; the reference is then empty and the callback does
    // nothing.
    engine::Ref<OnlinePopup> self(this);
    GrowIn(false, [self] {
        if (self) self->acceptInput = true;
    });
}

void OnlinePopup::CloseAway(std::function<void()> afterClose) {
    acceptInput = false;
    SetButtonsHittable(false);
    Close(std::move(afterClose));
}

void OnlinePopup::SetTexts(std::string_view childName, const std::string& text) {
    if (SceneObject* child = Child(childName))
        for (engine::TextMesh* mesh : child->GetComponentsInChildren<engine::TextMesh>(true)) mesh->text = text;
}

void OnlinePopup::SetTitle(const std::string& text) {
    SetTexts("Title", text);
    SceneObject* title = Child("Title");
    const engine::TextMesh* mesh = title ? title->GetComponentInChildren<engine::TextMesh>(true) : nullptr;
    if (!mesh) return;
    // Back to full size before measuring, or the shrinking of an earlier title would distort the
    // width.
    title->transform().SetLocalScale(engine::Vec3(1));
    // Dividing by the popup's own scale turns the world width into popup units. A title 775 wide
    // is scaled by 620 / 775 = 0.8.
    const double width = mesh->WorldBounds().Size().x / transform().LossyScale().x;
    if (width > TITLE_WIDTH) title->transform().SetLocalScale({TITLE_WIDTH / width, TITLE_WIDTH / width, 1});
}

MenuTextBox* OnlinePopup::AddInfo(const std::string& text) {
    MenuTextBox* box = MenuTextBox::Create(INFO_BOX, text, MenuTextBoxTextStyle::MuseoCentered, INFO_CHARACTER_SIZE);
    if (!box) return nullptr;
    box->AddDropShadow(SHADOW_COLOR, INFO_SHADOW);
    engine::Transform* anchor = transform().Find("InfoTextAnchor");
    box->transform().SetParent(anchor ? anchor : &transform());
    box->transform().SetLocalPosition(engine::Vec3(0));
    box->transform().SetLocalScale(engine::Vec3(1));
    return box;
}

void OnlinePopup::SetUpField(CustomTextField& field, const std::string& label, int maxLength) {
    field.maxStringLength = maxLength;
    field.Center(field.SetLabel(label));
    // `Center` puts the middle of the whole on the parent's origin.
    engine::Transform& place = field.transform();
    // Centred on the origin, the field starts half its width to the left: x = -475 means a width
    // of 950. It is then scaled by 760 / 950 = 0.8, and x moves to -380 to keep the whole centred.
    const double width = -2 * place.LocalPosition().x;
    if (width <= FIELD_WIDTH) return;
    const double shrink = FIELD_WIDTH / width;
    place.SetLocalScale({shrink, shrink, 1});
    place.SetLocalPosition({place.LocalPosition().x * shrink, place.LocalPosition().y, place.LocalPosition().z});
}

void OnlinePopup::ShowLoading(bool shown) {
    if (SceneObject* loading = Child("LoadingMessage")) loading->SetActive(shown);
}

SceneObject* OnlinePopup::Child(std::string_view path) const { return VantroUtil::GetChildByPath(&object(), path); }

} // namespace game
