#pragma once
/// On each blade of the scissors: a blow on one of the blade's handle rings ("HandleCollider") closes
/// the scissors. A contact that the physics reports with no relative speed is no blow.

#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {
class Collider;
struct Contact;
} // namespace engine

namespace game {

class Scissors;

class ScissorsHandle : public engine::Component {
public:
    /// The name of the colliders that count as handles.
    static constexpr const char* HANDLE_COLLIDER = "HandleCollider";

    /// Once: keeps the scissors and collects the blade's handle colliders, in tree order.
    void Init(Scissors& scissors);
    const std::vector<engine::Ref<engine::Collider>>& HandleColliders() const { return _handleColliders; }

protected:
    void OnContactBegan(const engine::Contact& contact) override;
    void OnDestroy() override { _scissors = nullptr; }

private:
    bool _initialized = false;
    engine::Ref<Scissors> _scissors;
    std::vector<engine::Ref<engine::Collider>> _handleColliders;
};

} // namespace game
