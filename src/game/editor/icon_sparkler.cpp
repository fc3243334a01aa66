/*
 * Adds a particle effect to a tray icon and takes it away after the first touch. Init creates the
 * effect once, Deactivate stops it and schedules the component's own end, and OnDestroy removes
 * the effect object along with the component.
 */
#include "game/editor/icon_sparkler.h"

#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "game/invention/storage_control.h"

namespace game {

REGISTER_COMPONENT(IconSparkler);

namespace {
// In front of the icon's drawing and badge, icon units.
const engine::Vec3 EFFECT_POSITION{0, 0, -0.01};
} // namespace

void IconSparkler::Init(engine::SceneObject&, engine::Transform& iconTransform) {
    if (_initialized) return;
    // Set before the template is made, so a missing template is not tried again on later calls.
    _initialized = true;
    _transform = &iconTransform;
    if (engine::SceneObject* effect = engine::Templates::Instantiate(EFFECT, &iconTransform)) {
        effect->transform().SetLocalPosition(EFFECT_POSITION);
        effect->transform().SetLocalScale(engine::Vec3(1));
        _sparkleEffect = effect;
    }
}

void IconSparkler::Deactivate() {
    engine::SceneObject* effect = _sparkleEffect.Get();
    if (!_initialized || !effect) return;
    if (auto* particles = effect->GetComponentInChildren<engine::ParticleSystem>(true)) particles->Stop();
    StorageControl::RemoveSparkleForItem(object().Name());
    // Only this component is destroyed, not the icon; the wait lets particles already in the air
    // fade before OnDestroy takes the effect.
    Invoke(FADE_TIME, [this] { engine::SceneObject::Destroy(this); });
    _initialized = false; // a second touch does nothing more
}

void IconSparkler::OnDestroy() {
    if (engine::SceneObject* effect = _sparkleEffect.Get()) engine::SceneObject::Destroy(effect);
}

} // namespace game
