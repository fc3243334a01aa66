#pragma once
/// One save slot of the my-inventions grid (template "GameMenu/LevelEditor/SaveSlot_Backup"). It shows
/// the slot's picture, or a card with the slot's number: green for the player's own slots, blue for a
/// friend's; a lock or a spinning wheel while a friend's slot is not there yet; and a "*" on a friend's
/// invention not played yet.
///
/// A tap on an own invention opens its info popup (play or edit), a tap on an own empty slot starts a
/// new invention there, a tap on a friend's invention plays it. An own invention dragged onto the bin
/// is deleted after a question, here and on the server.
///
///     InventionThumbnail* slot = InventionThumbnail::Create(3);   // then placed, then `Init`

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/routine.h"
#include "game/app/touch_handler.h"

#include <memory>
#include <string>

namespace engine {
class SceneObject;
class TextMesh;
class Texture;
class Transform;
} // namespace engine

namespace game {

class PartCounter;

class InventionThumbnail : public TouchHandler {
public:
    static constexpr std::string_view TEMPLATE = "GameMenu/LevelEditor/SaveSlot_Backup";
    static constexpr std::string_view THUMBNAILS = "Thumbnails";
    /// Slot 3's object is "SaveSlot3".
    static constexpr std::string_view NAME_PREFIX = "SaveSlot";
    /// The saved pictures' size, pixels.
    static constexpr int PICTURE_WIDTH = 640, PICTURE_HEIGHT = 480;
    /// How far a press must move, in world units, before it drags the slot.
    static constexpr double DRAG_START_DISTANCE = 50;
    /// A dragged slot comes this much nearer the camera, world units.
    static constexpr double DRAG_LIFT = 20;
    /// Gliding home takes the distance divided by this, seconds (a slot across the screen: about half a s).
    static constexpr double GLIDE_SPEED = 2000;
    /// The picture swells this much while pressed.
    static constexpr double PRESSED_SCALE = 1.15;
    /// The indicator's turn per frame, degrees.
    static constexpr double INDICATOR_TURN = 5;
    /// Where the card sits under the slot, behind the picture.
    static constexpr engine::Vec3 CARD_POSITION{0, 0, 99};
    /// How far a camera ray looks for the bin, world units.
    static constexpr double TRASH_RAY_LENGTH = 100;

    /// Makes the slot's object and its component for slot number `slot`.
    static InventionThumbnail* Create(int slot);

    std::string textureFileName;
    std::string inventionName;
    int slotId = 0;
    bool isEmptySlot = true;
    bool pressed = false;
    bool allowDrag = false;
    int finger = 0;
    engine::Vec3 pressStartPos{0};
    engine::Vec3 lastPos{0};
    engine::Vec3 gridPosition{0};
    bool locked = false;
    /// The reload routine waits for a friend's download.
    bool waitForReload = false;

    /// Finds its pieces and shows what the slot holds for the selected user; called once it is placed.
    void Init();
    /// Shows the slot's picture of `userId`. False when there is none.
    bool LoadTexture(int userId);
    /// Ignores touches; shows the lock icon and the spinning indicator as asked.
    void LockSlot(bool showLockIcon, bool showLoadingIndicator);
    void UnlockSlot();
    /// Green card for the player's own slots, blue for a friend's.
    void SetEmptySlotBackground();
    /// Clears the badge, or shows "*" on an invention not played yet.
    void SetNotifiction(bool playedBefore);
    /// Empty and locked, with no icon: a friend's slot before the first look-up has answered.
    void SetToEmptyLocked();
    /// Whether the slot's picture and text are both on the device for `userId`.
    bool InventionFilesExist(int userId) const;
    /// Shows the slot as it is now for `userId`; called for every slot when the shown user changes.
    void ReloadThumb(int userId);
    /// The answer to "delete this invention?".
    void OnConfirmTrash(bool confirm);

    /// The picture now shown, or none.
    std::shared_ptr<engine::Texture> Picture() const;
    engine::SceneObject* EmptySlotCard() const { return emptySlot.Get(); }
    engine::SceneObject* Contents() const { return contents.Get(); }
    engine::SceneObject* LockIcon() const { return lockIcon.Get(); }
    engine::SceneObject* LoadingIndicator() const { return loadingIndicator.Get(); }
    bool ShowsGreenCard() const;

protected:
    void Start() override;
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;
    void OnMovedTouch(const GenericTouch& touch, int fingerId) override;
    void OnEndedTouch(const GenericTouch& touch, int fingerId) override;
    void OnCanceledTouch(const GenericTouch& touch, int fingerId) override { OnEndedTouch(touch, fingerId); }

private:
    /// Puts the slot home, puts its card back, deletes its files and shows it empty.
    void ClearSlot();
    /// Deletes the slot's picture and text.
    void ClearLevelData();
    /// Glides home from a drag that did not end in the bin.
    void LerpBack();
    /// Whether the touch ends on the bin.
    bool DroppedInTrash(const GenericTouch& touch) const;
    void AttachCard();
    engine::Routine ReloadRoutine(int userId);
    /// The slot's files of `userId`: the slot number, or the user's id, "_" and the slot number.
    std::string FileNameFor(int userId) const;
    static engine::Vec3 WorldPointOf(const GenericTouch& touch);
    void ScaleContents(double scale);
    void SetColliderEnabled(bool enabled);

    engine::Transform* _transform = nullptr;
    engine::Ref<engine::SceneObject> emptySlot, bgGreen, bgBlue, contents, lockIcon, loadingIndicator, imagePlane;
    engine::Ref<PartCounter> notification;
    engine::Ref<engine::TextMesh> id;
    double _imageWidth = 0;
};

} // namespace game
