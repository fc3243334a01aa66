/*
 * Runs one slot of the inventions grid: what it shows, how it reacts to touches, and how its
 * invention is deleted. Init finds the child objects and shows a first state; ReloadThumb then
 * sets the slot for a given user and, for a friend's invention still on its way, starts a routine
 * that checks every frame until the files are there. A press on an own invention is settled on
 * release, as a tap, a drag home or a drop on the bin, with pressed, finger and allowDrag carrying
 * the state between the touch handlers. gridPosition is the home that drags return to.
 */
#include "game/online/invention_thumbnail.h"

#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "engine/storage/preferences.h"
#include "game/app/part_counter.h"
#include "game/app/scene_transition_manager.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/app/texture_io.h"
#include "game/app/vantro_util.h"
#include "game/invention/storage_control.h"
#include "game/online/custom_level_info_popup.h"
#include "game/online/custom_levels_menu.h"
#include "game/online/database_consistency_manager.h"
#include "game/online/local_user_data.h"
#include "game/online/my_levels_tutorial.h"
#include "game/online/trash_can.h"
#include "game/screens/localizations.h"
#include "game/screens/message_popup.h"
#include "game/screens/yes_no_popup.h"

#include <cmath>

namespace game {

using engine::SceneObject;
using engine::Vec3;

REGISTER_COMPONENT(InventionThumbnail);

namespace {
// Pieces that were not found are passed over, so callers need not check them.
void Show(const engine::Ref<SceneObject>& object, bool show) {
    if (object) object->SetActive(show);
}

void PlaySound(const char* name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(name);
}

double DistanceXY(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.y - b.y); }
} // namespace

// For slot 3 the object is named "SaveSlot3", the invention "3" and the picture file "3.jpg".
// Returns null when the template cannot be made.
InventionThumbnail* InventionThumbnail::Create(int slot) {
    SceneObject* made = engine::Templates::Instantiate(TEMPLATE);
    if (!made) return nullptr;
    made->SetName(std::string(NAME_PREFIX) + std::to_string(slot));
    auto& thumb = made->AddComponent<InventionThumbnail>();
    thumb.slotId = slot;
    thumb.inventionName = std::to_string(slot);
    thumb.textureFileName = thumb.inventionName + ".jpg";
    return &thumb;
}

void InventionThumbnail::Start() {
    TouchHandler::Start();
    _transform = &transform();
    // The slot must already be in its place in the grid when this runs, as LerpBack and ClearSlot
    // bring it back to this point.
    gridPosition = _transform->Position();
}

void InventionThumbnail::Init() {
    // Set here as well as in Start, so that Init does not depend on Start having run.
    _transform = &transform();
    auto child = [this](std::string_view path) { return VantroUtil::GetChildByPath(&object(), path); };
    emptySlot = child("EmptySlot");
    bgGreen = child("EmptySlot/BgGreen");
    bgBlue = child("EmptySlot/BgBlue");
    lockIcon = child("EmptySlot/Lock");
    loadingIndicator = child("EmptySlot/LoadingIndicator");
    contents = child("Contents");
    imagePlane = child("Contents/ImagePlane");
    if (SceneObject* counter = child("Contents/PartCounter")) notification = counter->GetComponent<PartCounter>();
    if (emptySlot) {
        const auto meshes = emptySlot->GetComponentsInChildren<engine::TextMesh>(true);
        if (!meshes.empty()) id = meshes.front();
    }
    // Measured before the first LoadTexture, which changes the sprite's pixels per unit to fit
    // this width.
    if (imagePlane)
        if (auto* renderer = imagePlane->GetComponent<engine::SpriteRenderer>())
            _imageWidth = renderer->sprite.Size().x;

    Show(loadingIndicator, false);
    if (notification) {
        notification->Init();
        notification->SetNotification(0);
    }
    if (id) id->text = inventionName;

    const int user = CustomLevelsMenu::SelectedUserId();
    const bool local = user == LocalUserData::LocalUserDatabaseId();
    if (local && LoadTexture(user)) {
        isEmptySlot = false;
        Show(emptySlot, false);
    } else {
        // A friend's slot starts out empty and locked here even if its files are on the device;
        // ReloadThumb is what looks them up.
        Show(contents, false);
        if (!local) LockSlot(false, false);
    }
    SetEmptySlotBackground();
    if (!locked) Show(lockIcon, false);
}

// Slot 3 is "3" for the local user and "12_3" for user 12, so friends' files do not collide with
// the player's own.
std::string InventionThumbnail::FileNameFor(int userId) const {
    if (userId == LocalUserData::LocalUserDatabaseId()) return inventionName;
    return std::to_string(userId) + "_" + inventionName;
}

// Returns false before changing the sprite if the file, the plane or its renderer is missing, so
// the old picture stays. The scale follows the plane's width: a 640 pixel picture on a plane 320
// units wide gets 2 pixels per unit.
bool InventionThumbnail::LoadTexture(int userId) {
    const std::string file = FileNameFor(userId) + ".jpg";
    if (!TextureIO::TextureExists(file, THUMBNAILS)) return false;
    std::shared_ptr<engine::Texture> picture = TextureIO::LoadTexture(file, THUMBNAILS, PICTURE_WIDTH, PICTURE_HEIGHT);
    if (!picture || !imagePlane) return false;
    auto* renderer = imagePlane->GetComponent<engine::SpriteRenderer>();
    if (!renderer) return false;
    renderer->sprite.texture = std::move(picture);
    renderer->sprite.rect = {};
    // The picture fills the plane, whatever its pixel size.
    if (_imageWidth > 0 && renderer->sprite.texture->Width() > 0)
        renderer->sprite.pixelsPerUnit = renderer->sprite.texture->Width() / _imageWidth;
    return true;
}

std::shared_ptr<engine::Texture> InventionThumbnail::Picture() const {
    if (!imagePlane) return nullptr;
    auto* renderer = imagePlane->GetComponent<engine::SpriteRenderer>();
    return renderer ? renderer->sprite.texture : nullptr;
}

void InventionThumbnail::SetColliderEnabled(bool enabled) {
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(enabled);
}

void InventionThumbnail::LockSlot(bool showLockIcon, bool showLoadingIndicator) {
    locked = true;
    SetColliderEnabled(false);
    if (id) id->object().SetActive(false);
    Show(lockIcon, showLockIcon);
    Show(loadingIndicator, showLoadingIndicator);
}

void InventionThumbnail::UnlockSlot() {
    // Without a lock nothing is touched, so a collider switched off for another reason, such as
    // the glide home, stays off.
    if (!locked) return;
    locked = false;
    SetColliderEnabled(true);
    if (id) id->object().SetActive(true);
    Show(lockIcon, false);
    Show(loadingIndicator, false);
}

void InventionThumbnail::SetEmptySlotBackground() {
    const bool local = CustomLevelsMenu::SelectedUserIsLocalUser();
    Show(bgGreen, local);
    Show(bgBlue, !local);
}

bool InventionThumbnail::ShowsGreenCard() const { return bgGreen && bgGreen->IsActiveSelf(); }

void InventionThumbnail::SetNotifiction(bool playedBefore) {
    if (!notification) return;
    if (playedBefore)
        notification->SetNotification(0);
    else
        notification->SetExclamaitionMark();
}

void InventionThumbnail::SetToEmptyLocked() {
    // A reload still waiting for the friend shown before must not put that friend's picture here.
    StopRoutine("ReloadRoutine");
    waitForReload = false;
    isEmptySlot = true;
    Show(contents, false);
    Show(emptySlot, true);
    SetEmptySlotBackground();
    LockSlot(false, false);
}

// Both files are needed: a picture without its data, or data without its picture, does not count
// as an invention.
bool InventionThumbnail::InventionFilesExist(int userId) const {
    const std::string name = FileNameFor(userId);
    const bool texture = TextureIO::TextureExists(name + ".jpg", THUMBNAILS);
    const bool data = StorageControl::InventionExists(name);
    engine::Log::Debug("Tried loading texture {} result: {}", name, texture ? "True" : "False");
    engine::Log::Debug("Tried loading data {} result: {}", name, data ? "True" : "False");
    return texture && data;
}

void InventionThumbnail::ReloadThumb(int userId) {
    // A routine left from an earlier call holds that call's user id and would put the wrong user's
    // picture here, so it is stopped before anything else.
    StopRoutine("ReloadRoutine");
    waitForReload = false;
    Show(contents, true);
    SetEmptySlotBackground();
    DatabaseConsistencyManager& sync = DatabaseConsistencyManager::Instance();
    const bool local = userId == LocalUserData::LocalUserDatabaseId();
    // LoadTexture comes last because it changes the sprite; it runs only once the manager's
    // records and both files agree that the invention is there.
    if (sync.DoesConsistentDataExistForInvention(userId, slotId) && InventionFilesExist(userId) &&
        LoadTexture(userId)) {
        isEmptySlot = false;
        Show(emptySlot, false);
        UnlockSlot();
        if (local) {
            if (notification) notification->SetNotification(0);
        } else {
            SetNotifiction(sync.HasInventionBeenPlayedBefore(userId, slotId));
        }
        return;
    }
    isEmptySlot = true;
    Show(contents, false);
    Show(emptySlot, true);
    // Three kinds of empty slot: an own one is open for a new invention, a friend's with nothing
    // to come is locked and bare, and a friend's with data on its way is locked with the wheel
    // turning.
    if (local) {
        UnlockSlot();
    } else if (!sync.WillConsistentDataExistForInvention(userId, slotId)) {
        LockSlot(false, false);
    } else {
        LockSlot(false, true);
        StartRoutine("ReloadRoutine", ReloadRoutine(userId));
    }
}

// Looks once before its first wait, so files already there show without a frame's delay. After
// that it turns the wheel by 5 degrees and looks again each frame, a full turn in 72 frames. It
// ends when the files arrive, when waitForReload is cleared, or when ReloadThumb or
// SetToEmptyLocked stops it.
engine::Routine InventionThumbnail::ReloadRoutine(int userId) {
    waitForReload = true;
    if (loadingIndicator) loadingIndicator->transform().SetLocalEuler({0, 0, 0});
    while (waitForReload) {
        if (loadingIndicator) loadingIndicator->transform().Rotate({0, 0, INDICATOR_TURN});
        DatabaseConsistencyManager& sync = DatabaseConsistencyManager::Instance();
        if (sync.DoesConsistentDataExistForInvention(userId, slotId) && InventionFilesExist(userId)) {
            waitForReload = false;
            Show(contents, true);
            LoadTexture(userId);
            isEmptySlot = false;
            Show(emptySlot, false);
            UnlockSlot();
            SetNotifiction(sync.HasInventionBeenPlayedBefore(userId, slotId));
            co_return;
        }
        co_await engine::NextFrame();
    }
}

// ---- touches

Vec3 InventionThumbnail::WorldPointOf(const GenericTouch& touch) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return Vec3(0);
    return camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0});
}

void InventionThumbnail::ScaleContents(double scale) {
    if (contents) contents->transform().SetLocalScale({scale, scale, 1});
}

void InventionThumbnail::OnBeganTouch(const GenericTouch& touch, int fingerId) {
    // The pressed check keeps a second finger from restarting a press that is under way.
    if (pressed || !TouchHitSceneObject(touch, &object())) return;
    const bool local = CustomLevelsMenu::SelectedUserIsLocalUser();
    // An own invention only swells here, since the press may still become a drag; OnEndedTouch
    // decides. A friend's invention and an own empty slot cannot be dragged, so they act at once.
    // A friend's empty slot does nothing.
    if (local && !isEmptySlot) {
        finger = fingerId;
        pressed = true;
        allowDrag = false;
        pressStartPos = WorldPointOf(touch);
        lastPos = pressStartPos;
        ScaleContents(PRESSED_SCALE);
    } else if (!local && !isEmptySlot) {
        const int friendId = CustomLevelsMenu::SelectedUserId();
        DatabaseConsistencyManager& sync = DatabaseConsistencyManager::Instance();
        if (!sync.DoesConsistentDataExistForInvention(friendId, slotId)) return;
        if (!sync.IsFriendsInventionCompatibleWithCurrentVersion(slotId, friendId)) {
            MessagePopup::Open(Localizations::GetWrongVersionErrorMessage());
            return;
        }
        ScaleContents(PRESSED_SCALE);
        // Asked first, so that an invention already marked as played is not reported again.
        if (!sync.HasInventionBeenPlayedBefore(friendId, slotId)) sync.ReportInventionPlayed(friendId, slotId);
        PlaySound(SFX::button_click);
        SceneTransitionManager::Instance().GoToPlayFriendsLevel(inventionName, friendId);
    } else if (local) {
        engine::Engine::Current().preferences().SetInt(
            MyLevelsTutorial::GetTutorialStatePPKey(MyLevelsTutorialState::CreateInvention), 1);
        PlaySound(SFX::button_click);
        SceneTransitionManager::Instance().GoToNewCustomLevel(inventionName);
    }
}

void InventionThumbnail::OnMovedTouch(const GenericTouch& touch, int fingerId) {
    if (!CustomLevelsMenu::SelectedUserIsLocalUser() || isEmptySlot || !pressed || fingerId != finger) return;
    const Vec3 w = WorldPointOf(touch);
    if (allowDrag) {
        const Vec3 at = _transform->Position();
        // Moves by the finger's step since the last event and keeps the lifted depth: from x 100
        // to x 130 the slot goes 30 to the right.
        _transform->SetPosition({at.x + w.x - lastPos.x, at.y + w.y - lastPos.y, at.z});
        lastPos = w;
        return;
    }
    // Measured from where the press began, not from the last event, so slow movement adds up. A
    // shift of (30, 40) is exactly 50 and starts the drag; anything shorter may still end as a
    // tap.
    if (DistanceXY(w, pressStartPos) < DRAG_START_DISTANCE) return;
    PlaySound(SFX::icon_grab);
    if (TrashCan::instance) TrashCan::instance->Open();
    allowDrag = true;
    // The card stays in the grid as the slot's placeholder while the picture travels.
    if (emptySlot) {
        emptySlot->SetActive(true);
        // Moved from the slot to the slot's parent, or it would travel along with the picture.
        // AttachCard puts it back when the drag is over.
        emptySlot->transform().SetParent(_transform->Parent(), true);
    }
    const Vec3 at = _transform->Position();
    _transform->SetPosition({w.x, w.y, at.z - DRAG_LIFT});
    lastPos = w;
}

// Canceled touches come here too, so a canceled drag also ends on the bin or at home.
void InventionThumbnail::OnEndedTouch(const GenericTouch& touch, int fingerId) {
    if (!pressed || fingerId != finger) return;
    pressed = false;
    if (allowDrag) {
        ScaleContents(1);
        if (DroppedInTrash(touch)) {
            // Until the question is answered the slot stays where it was dropped, with allowDrag
            // still set; OnConfirmTrash then sends it home or clears it.
            if (YesNoPopup* question = YesNoPopup::Open(Localizations::GetTrashLevelConfirmMessage()))
                question->onQuestionAnswered.Subscribe(this, &InventionThumbnail::OnConfirmTrash);
        } else {
            if (TrashCan::instance) TrashCan::instance->Close();
            LerpBack();
        }
    } else if (TouchHitSceneObject(touch, &object())) {
        PlaySound(SFX::button_click);
        ScaleContents(1);
        if (CustomLevelsMenu::SelectedUserIsLocalUser()) CustomLevelInfoPopup::Open(Picture(), inventionName);
    } else {
        ScaleContents(1);
    }
}

bool InventionThumbnail::DroppedInTrash(const GenericTouch& touch) const {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera || !TrashCan::instance) return false;
    const engine::Ray ray = camera->ScreenPointToRay({touch.position.x, touch.position.y});
    // Goes through all hits, not just the nearest, because the dragged slot itself can lie between
    // the camera and the bin.
    for (const engine::RaycastHit& hit :
         engine::Physics::RaycastAll(ray, TRASH_RAY_LENGTH, TouchHandler::DefaultRaycastLayers(), true))
        if (hit.collider && &hit.collider->object() == &TrashCan::instance->object()) return true;
    return false;
}

void InventionThumbnail::OnConfirmTrash(bool confirm) {
    if (TrashCan::instance) TrashCan::instance->Close();
    if (!confirm) {
        LerpBack();
        return;
    }
    PlaySound(SFX::trash);
    // The slot and its local files are cleared before the manager hears of the deletion, so it
    // finds them already gone.
    ClearSlot();
    if (TrashCan::instance) TrashCan::instance->PlayTrashAnimation();
    DatabaseConsistencyManager::Instance().OnDeletedInvention(slotId);
}

void InventionThumbnail::AttachCard() {
    if (!emptySlot) return;
    emptySlot->transform().SetParent(_transform, false);
    // Set after the parent changes, as the position is relative to the slot.
    emptySlot->transform().SetLocalPosition(CARD_POSITION);
}

void InventionThumbnail::ClearSlot() {
    // A glide still running would go on writing the position, and its callback would play the snap
    // sound on a cleared slot.
    engine::Tweens::Kill(object());
    _transform->SetPosition(gridPosition);
    AttachCard();
    ClearLevelData();
    if (imagePlane)
        if (auto* renderer = imagePlane->GetComponent<engine::SpriteRenderer>()) renderer->sprite.texture = nullptr;
    Show(contents, false);
    Show(emptySlot, true);
    isEmptySlot = true;
    allowDrag = false;
    SetColliderEnabled(true);
}

void InventionThumbnail::ClearLevelData() {
    if (!TextureIO::TextureExists(textureFileName, THUMBNAILS)) return;
    TextureIO::DeleteTexture(textureFileName, THUMBNAILS);
    StorageControl::DeleteFile(inventionName);
}

void InventionThumbnail::LerpBack() {
    allowDrag = false;
    SetColliderEnabled(false);
    // Only the flat distance sets the time: 1000 units away takes 1000 / 2000 = 0.5 s. The move
    // itself also takes back the depth added when the drag began.
    const double seconds = DistanceXY(_transform->Position(), gridPosition) / GLIDE_SPEED;
    // The slot may be destroyed during the glide, so the callback holds a reference it can test
    // instead of a bare pointer.
    engine::Ref<InventionThumbnail> self(this);
    engine::Tweens::Move(*_transform, gridPosition, seconds)
        .SetEase(engine::Ease::InCirc)
        .SetOwner(this)
        .OnComplete([self] {
            if (!self) return;
            PlaySound(SFX::icon_snap);
            self->_transform->SetPosition(self->gridPosition);
            self->AttachCard();
            // Touches come back only now, with the slot at home and its card attached, so a new
            // drag cannot start halfway.
            self->SetColliderEnabled(true);
        });
}

} // namespace game
