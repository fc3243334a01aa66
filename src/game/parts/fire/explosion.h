#pragma once
/// The picture of a blast: a flash, a puff of smoke and flying sparks. Every explosive makes one of these
/// from "Effects/Explosion" when it starts and keeps it for its whole life; at each blast it moves the
/// effect to where it went off and plays it again.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <string>

namespace engine {
class Animator;
class Transform;
} // namespace engine

namespace game {

class Explosion : public engine::Component {
public:
    void Describe(engine::Fields&) override {}

    /// Moves the effect to (x, y) of `position`, keeping its own depth, and sets off its animation.
    void ShowAt(const engine::Vec3& position);
    /// Clip event at the start of the blast: every particle system of the effect bursts.
    void Burst(const std::string& = {});

protected:
    void Start() override;

private:
    void CacheAnimator();

    engine::Transform* _transform = nullptr;
    engine::Ref<engine::Animator> _explosionAnimator;
};

} // namespace game
