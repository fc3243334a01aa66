/*
 * Places a button by the top right corner of the screen, glides it in or out each frame, and on a
 * touch swaps the current parts for those of a saved slot. It borrows its size, placement and
 * gliding from `DevInventionTitle`, whose text names the slot and whose keyboard flag helps to
 * decide whether the button shows. A touch plays the punch first and loads when that is over.
 */
#include "game/invention/dev_invention_load.h"

#include "game/online/ping_connection.h"

#include "engine/animation/tweens.h"
#include "engine/render/render_system.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "game/editor/invention_menu.h"
#include "game/invention/dev_invention_title.h"
#include "game/invention/invention_controller.h"
#include "game/invention/storage_control.h"

namespace game {

REGISTER_COMPONENT(DevInventionLoad);

void DevInventionLoad::Describe(engine::Fields& fields) {
    fields("inventionName", inventionName)("devTit", devTit)("useSql", useSql);
}

// The order matters: the size is needed for the resting place, and the hidden place is derived
// from both. With a button 2 wide, it rests 2.4 left of the corner and hides 3.4 x 2 = 6.8 further
// right, 4.4 beyond the corner.
void DevInventionLoad::Start() {
    buttonSize = DevInventionTitle::ButtonSize(object());
    const engine::Vec2 screen = engine::RenderSystem::ScreenSize();
    transform().SetPosition(DevInventionTitle::ScreenPointAtDepthOf(transform(), screen.x, screen.y));
    originalLocalPosition = transform().LocalPosition() - engine::Vec3(1.2 * buttonSize.x, 1.3 * buttonSize.y, 0);
    inventionParts = InventionController::inventionPartsParent();
    originalScale = transform().LocalScale();
    transform().SetLocalPosition(HiddenLocalPosition());
    TouchHandler::Start();
}

// The target is chosen anew each frame, so the button turns round in mid-glide when a condition
// changes.
void DevInventionLoad::Update() {
    const bool shown = !InventionController::isInventionRunning && PingConnection::hasConneciton && devTit &&
                       devTit->hasActivatedKeyboard && isInLevelWithLoadingCapabuilities;
    DevInventionTitle::Glide(transform(), shown ? originalLocalPosition : HiddenLocalPosition());
}

void DevInventionLoad::OnBeganTouch(const GenericTouch& touch, int fingerId) {
    if (Raycast(touch, DevInventionTitle::DEV_RAY_LENGTH) != &object()) return;
    engine::Tweens::PunchScale(transform(), originalScale * DevInventionTitle::PUNCH, DevInventionTitle::PUNCH_TIME);
    StartRoutine("Load", LoadAfterPunch());
}

// Waits as long as the punch lasts, so the button's answer to the touch is seen before the parts
// change.
engine::Routine DevInventionLoad::LoadAfterPunch() {
    co_await engine::Seconds(DevInventionTitle::PUNCH_TIME);
    Load();
}

void DevInventionLoad::Load() {
    if (useSql) {
        StartRoutine("WaitAFrame", WaitAFrame());
        return;
    }
    // Counting up by index works because destroyed objects stay in the child list until the frame
    // ends; if they left at once, every second one would be skipped.
    if (inventionParts)
        for (size_t i = 0; i < inventionParts->ChildCount(); ++i)
            engine::SceneObject::Destroy(&inventionParts->Child(i).object());
    const std::string slot = inventionName ? inventionName->text : "";
    StorageControl::LoadItemsFromDisc(slot, false);
    // The tray is filled from the same slot text, and stays as it is when there is no tray or the
    // slot cannot be read.
    if (InventionMenu* tray = InventionMenu::instance)
        if (const std::optional<std::string> text = StorageControl::ReadFromFileToString(slot))
            tray->LoadStarterItems(*text);
}

engine::Routine DevInventionLoad::WaitAFrame() { co_await engine::NextFrame(); }

} // namespace game
