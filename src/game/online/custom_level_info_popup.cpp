/*
 * Shows one custom level's picture with play, edit and close buttons, and turns a touch on them
 * into a scene change or a close. Open builds the popup from its template, hands it the picture
 * and level id, and records it as the single open instance. Start then labels and places it, and
 * OnBeganTouch acts on the touched button. Whose level it is comes from the user selected in
 * CustomLevelsMenu, read at the moment of the touch.
 */
#include "game/online/custom_level_info_popup.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "game/app/scene_transition_manager.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/online/custom_levels_menu.h"
#include "game/screens/localizations.h"

namespace game {

using engine::SceneObject;

REGISTER_COMPONENT(CustomLevelInfoPopup);

namespace {
void SetTexts(SceneObject* root, const std::string& text) {
    if (root)
        for (engine::TextMesh* mesh : root->GetComponentsInChildren<engine::TextMesh>(true)) mesh->text = text;
}

// Falls back to the button itself when it has no such child, so the result is never null.
SceneObject* GraphicsOf(SceneObject& button) {
    engine::Transform* graphics = button.transform().Find("ButtonGraphics");
    return graphics ? &graphics->object() : &button;
}
} // namespace

void CustomLevelInfoPopup::Describe(engine::Fields& fields) {
    fields("playButton", playButton)("editButton", editButton)("closeButton", closeButton)("screenshotRenderer",
                                                                                           screenshotRenderer);
}

CustomLevelInfoPopup* CustomLevelInfoPopup::Open(std::shared_ptr<engine::Texture> picture, const std::string& levelId) {
    // Only one popup may be open, so callers must expect null here as well as when the template
    // fails.
    if (instance) return nullptr;
    SceneObject* made = engine::Templates::Instantiate(TEMPLATE);
    CustomLevelInfoPopup* popup = made ? made->GetComponent<CustomLevelInfoPopup>() : nullptr;
    if (!popup) return nullptr;
    popup->SetPicture(std::move(picture));
    popup->levelId = levelId;
    // Set last, so a failed attempt leaves the slot free for the next one.
    instance = popup;
    return popup;
}

void CustomLevelInfoPopup::SetPicture(std::shared_ptr<engine::Texture> picture) {
    engine::SpriteRenderer* renderer = screenshotRenderer.Get();
    // Without a usable picture the template's own sprite stays; a zero width would also give zero
    // pixels per unit below.
    if (!renderer || !picture || picture->Width() <= 0) return;
    // The picture fills the frame's window, whatever its pixel size.
    const double width = renderer->sprite.Size().x;
    renderer->sprite.texture = std::move(picture);
    renderer->sprite.rect = {};
    // The old width in units must be read before the texture and rect change. For a frame 4 units
    // wide, an 800 pixel picture gets 200 pixels per unit.
    if (width > 0) renderer->sprite.pixelsPerUnit = renderer->sprite.texture->Width() / width;
}

void CustomLevelInfoPopup::Start() {
    PopupWindow::Start();
    _buttons = {playButton, editButton, closeButton};
    EnableButtons(false);
    if (engine::Transform* title = transform().Find("Title")) SetTexts(&title->object(), "");
    SetTexts(playButton.Get(), Localizations::GetPlayButtonLabelForInventionInfo());
    SetTexts(editButton.Get(), Localizations::GetEditButtonLabelForInventionInfo());
    AttachToCamera(CAMERA_OFFSET);
    if (!CameraIsOrthographic()) transform().SetLocalScale(PERSPECTIVE_SCALE);
    ApplySortingOrder();
    Dim();
    GrowIn();
}

void CustomLevelInfoPopup::EnableButtons(bool enable) { SetButtonsHittable(enable); }

void CustomLevelInfoPopup::ApplyButtonEffect(SceneObject& button) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SFX::button_click);
    const engine::Vec3 scale = button.transform().LocalScale();
    button.transform().SetLocalScale({scale.x * BUTTON_GROWTH, scale.y * BUTTON_GROWTH, scale.z});
}

void CustomLevelInfoPopup::OnBeganTouch(const GenericTouch& touch, int) {
    if (_closing) return;
    SceneTransitionManager& scenes = SceneTransitionManager::Instance();
    if (playButton && TouchHitSceneObject(touch, playButton.Get())) {
        ApplyButtonEffect(*GraphicsOf(*playButton));
        EnableButtons(false);
        // A friend's level is looked up with its owner's id as well; the local user's needs only
        // the level id.
        if (CustomLevelsMenu::SelectedUserIsLocalUser())
            scenes.GoToPlayCustomLevel(levelId);
        else
            scenes.GoToPlayFriendsLevel(levelId, CustomLevelsMenu::SelectedUserId());
    } else if (editButton && TouchHitSceneObject(touch, editButton.Get())) {
        ApplyButtonEffect(*GraphicsOf(*editButton));
        // Another user's level cannot be edited: the button reacts, but the popup stays open with
        // its buttons on.
        if (!CustomLevelsMenu::SelectedUserIsLocalUser()) return;
        EnableButtons(false);
        scenes.GoToEditCustomLevel(levelId);
    } else if (closeButton && TouchHitSceneObject(touch, closeButton.Get())) {
        ApplyButtonEffect(*closeButton);
        Close();
    }
}

void CustomLevelInfoPopup::Close() {
    if (_closing) return;
    // Set before the base class closes the window, so later touches and repeated calls do nothing.
    _closing = true;
    EnableButtons(false);
    PopupWindow::Close();
}

void CustomLevelInfoPopup::OnDestroy() {
    PopupWindow::OnDestroy();
    // Frees the slot for the next Open, but only if this popup holds it.
    if (instance.Get() == this) instance = nullptr;
}

} // namespace game
