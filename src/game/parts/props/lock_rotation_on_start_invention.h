#pragma once
/// Keeps a node at its world rotation during a run, whatever turns its parent, and puts it back at the
/// stop. The rotation is taken again at every run start, so one the player gave it while editing stays.

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

class LockRotationOnStartInvention : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {}

    engine::Quat _initialRotation{1, 0, 0, 0};

    void OnStartInventionEvent();
    void OnStopInventionEvent();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

} // namespace game
