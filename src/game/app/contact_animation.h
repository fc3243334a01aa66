#pragma once
/// The base of the animations that something solid sets off by running into an object's trigger during
/// a run. A contact that goes on frame after frame sets it off once, on its first frame; only a contact
/// faster than a light touch sets it off at all. When the run stops the animation is reset.
///
/// A subclass says what playing and resetting mean: a clip, a state machine's trigger.

#include "engine/scene/component.h"

namespace engine {
class Collider;
} // namespace engine

namespace game {

class ContactAnimation : public engine::Component {
public:
    /// A speed at or below this, squared, does not animate: units²/s², so about 2.2 units/s.
    static constexpr double MIN_VELOCITY_FOR_ANIMATION = 5;

    void OnTriggerEntered(engine::Collider& other) override { NoteContact(other); }
    void OnTriggerStayed(engine::Collider& other) override { NoteContact(other); }

protected:
    void Start() override;
    void Update() override;

    /// A new, fast contact began this frame.
    virtual void Animate() = 0;
    /// The run stopped.
    virtual void ResetAnimation() = 0;

private:
    void NoteContact(engine::Collider& other);
    void OnStopInvention() { ResetAnimation(); }

    bool _collidedLastFrame = false;
    bool _collidedThisFrame = false;
    bool _isToAnimate = false;
};

} // namespace game
