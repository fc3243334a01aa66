#pragma once
/// The blast picture that an explosive keeps for its whole life: made from "Effects/Explosion" when the
/// explosive starts, moved to where it goes off and played at each blast, and destroyed with it.
///
///     _explosion.Make();                          // Start
///     _explosion.ShowAt(transform().Position());  // the blast
///     _explosion.Destroy();                       // OnDestroy

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class SceneObject;
}

namespace game {

class Explosion;

class ExplosionPicture {
public:
    static constexpr const char* TEMPLATE = "Effects/Explosion";

    void Make();
    void ShowAt(const engine::Vec3& position);
    void Destroy();

private:
    engine::Ref<engine::SceneObject> _object;
    engine::Ref<Explosion> _explosion;
};

} // namespace game
