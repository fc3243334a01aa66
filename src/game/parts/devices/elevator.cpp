/*
 * Passes the contacts heard by the root on to the button logic of the active side. Start looks up
 * both sides by path and keeps the node as well as the component, since the node tells which side
 * is showing.
 */
#include "game/parts/devices/elevator.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/parts/devices/elevator_button.h"

namespace game {

REGISTER_COMPONENT(Elevator);

void Elevator::Start() {
    const char* const paths[] = {NORMAL_BUTTON, FLIPPED_BUTTON};
    for (size_t side = 0; side < 2; ++side)
        if (engine::Transform* logic = transform().Find(paths[side])) {
            _buttons[side] = &logic->object();
            _elevatorButtons[side] = logic->object().GetComponent<ElevatorButton>();
        }
}

void Elevator::OnContactBegan(const engine::Contact& contact) {
    for (size_t side = 0; side < 2; ++side) {
        engine::SceneObject* button = _buttons[side].Get();
        // A hidden side must not react to the shared body's contacts.
        if (!button || !button->IsActiveInHierarchy()) continue;
        if (ElevatorButton* logic = _elevatorButtons[side].Get()) logic->OnElevatorCollisionEnter(contact);
    }
}

} // namespace game
