#pragma once
/// Plays a clip when something solid runs into this object's trigger during a run (a cushion squashing,
/// a bell swinging), and its reset clip when the run stops (see `ContactAnimation`).

#include "engine/animation/animation_clip.h"
#include "game/app/contact_animation.h"

namespace engine {
class ClipPlayer;
} // namespace engine

namespace game {

class CollisionAnimation : public ContactAnimation {
public:
    void Describe(engine::Fields& fields) override;

    engine::Ref<engine::ClipPlayer> animationComponent;
    /// Played on a new contact.
    engine::ClipAsset animationClip;
    /// Played by name when the run stops.
    engine::ClipAsset resetAnimationClip;

protected:
    void Animate() override;
    void ResetAnimation() override;
};

} // namespace game
