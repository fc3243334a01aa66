#pragma once
/// Plays a clip when something solid runs into this object's trigger during a run (a cushion squashing,
/// a bell swinging), and its reset clip when the run stops. A contact that goes on frame after frame
/// plays the clip once; only a contact faster than a light touch plays it at all.

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
class Collider;
} // namespace engine

namespace game {

class CollisionAnimation : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    engine::Ref<engine::ClipPlayer> animationComponent;
    /// Played on a new contact.
    engine::ClipAsset animationClip;
    /// Played by name when the run stops.
    engine::ClipAsset resetAnimationClip;

    /// A speed at or below this, squared, does not animate: units²/s², so about 2.2 units/s.
    static constexpr double MIN_VELOCITY_FOR_ANIMATION = 5;

    void OnTriggerEntered(engine::Collider& other) override { NoteContact(other); }
    void OnTriggerStayed(engine::Collider& other) override { NoteContact(other); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void NoteContact(engine::Collider& other);
    void OnStopInvention();

    bool _collidedLastFrame = false;
    bool _collidedThisFrame = false;
    bool _isToAnimate = false;
};

} // namespace game
