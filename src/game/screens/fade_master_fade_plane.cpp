/*
 * Runs the fade of a single plane by tweening the alpha of its material. FadeMaster starts it and
 * reads isFading to decide which plane is free; the end of the tween either frees the plane for
 * another fade or destroys it, and destruction takes it off the stack.
 */
#include "game/screens/fade_master_fade_plane.h"

#include "engine/animation/tweens.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/screens/fade_master.h"

namespace game {

REGISTER_COMPONENT(FadeMasterFadePlane);

void FadeMasterFadePlane::Fade(float fromAlpha, float toAlpha, float time, std::function<void()> onComplete) {
    isFading = true;
    if (tweener) tweener->Kill();
    auto* renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer || !renderer->sharedMaterial) return;
    std::shared_ptr<engine::Material> material = renderer->sharedMaterial;
    // The target starts as a copy of the present colour, so the tween changes nothing but the
    // alpha.
    engine::Color target = material->color;
    target.a = toAlpha;
    // The callback may destroy this plane, so the completion holds a reference and tests it again
    // before touching the plane.
    engine::Ref<FadeMasterFadePlane> self(this);
    tweener = &engine::Tweens::To(
                   *this, [material] { return material->color; },
                   [material](const engine::Color& color) { material->color = color; }, target, time)
                   .SetEase(engine::Ease::OutQuad)
                   .OnComplete([self, toAlpha, onComplete = std::move(onComplete)] {
                       // Runs while isFading is still set, so a fade begun from the callback
                       // through FadeMaster does not pick this plane.
                       if (onComplete) onComplete();
                       if (!self) return;
                       // Only an exact 0 destroys the plane; one faded to 0.65 stays on the stack,
                       // ready to be faded out later.
                       if (toAlpha == 0)
                           engine::SceneObject::Destroy(&self->object());
                       else
                           self->isFading = false;
                   });
}

void FadeMasterFadePlane::OnDestroy() {
    // Stops the tween first, so that it does not run on for a plane that is gone.
    if (tweener) tweener->Kill();
    FadeMaster::RemoveFadePlane(*this);
}

} // namespace game
