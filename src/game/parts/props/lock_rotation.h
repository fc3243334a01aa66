#pragma once
/// Keeps a node at the world rotation it had when it was made, whatever turns its parent: a face that
/// stays upright on a rolling part.

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

class LockRotation : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {}

    engine::Quat _initialRotation{1, 0, 0, 0};

protected:
    void Awake() override;
    void Update() override;
};

} // namespace game
