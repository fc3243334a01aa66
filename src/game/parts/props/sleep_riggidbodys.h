#pragma once
/// A level object's list of the rigid bodies on its object and below, gathered when it starts and again
/// at every run start and stop. Nothing is done with them: the bodies sleep and wake as the physics
/// decides.

#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {
class Rigidbody;
}

namespace game {

class SleepRiggidbodys : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {}

    /// The bodies found at the last gathering.
    std::vector<engine::Ref<engine::Rigidbody>> rbs;

protected:
    void Start() override;

private:
    void Gather();
};

} // namespace game
