#include "game/online/online_popup.h"

#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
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
    transform().SetParent(nullptr);
    transform().SetPosition(worldPosition);
    transform().SetLocalScale(FLAT_SCALE);
    ApplySortingOrder();
    Dim();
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
}

void OnlinePopup::ShowLoading(bool shown) {
    if (SceneObject* loading = Child("LoadingMessage")) loading->SetActive(shown);
}

SceneObject* OnlinePopup::Child(std::string_view path) const {
    engine::Transform* found = transform().Find(path);
    return found ? &found->object() : nullptr;
}

} // namespace game
