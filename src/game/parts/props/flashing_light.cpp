/*
 * Start keeps the light's own intensity, and Update sets that base plus a sine of the time, never
 * adding to the last value, so the changes cannot build up. Without a light it does nothing.
 */
#include "game/parts/props/flashing_light.h"

#include "engine/core/time.h"
#include "engine/render/light.h"
#include "engine/scene/scene_object.h"
#include "game/app/effect_random.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"

#include <cmath>

namespace game {

REGISTER_COMPONENT(FlashingLight);

void FlashingLight::Describe(engine::Fields& fields) {
    fields("flashFrequency", flashFrequency)("flashAmount", flashAmount)("flashRandomness", flashRandomness);
}

void FlashingLight::Start() {
    _light = GetComponent<engine::Light>();
    if (engine::Light* light = _light.Get()) _initialIntensity = light->intensity;
    GameEventManager::stopInventionEvent.Subscribe(this, &FlashingLight::OnStopInventionEvent);
}

void FlashingLight::Update() {
    engine::Light* light = _light.Get();
    if (!light || !InventionController::isInventionRunning) return;
    float a = flashAmount * float(std::sin(engine::Time::Now() * flashFrequency));
    if (flashRandomness > 0) {
        // With the default settings, a wave at its peak of 0.1 gives r = 0.2 * 0.2 * 0.1 = 0.004,
        // so the change lands between 0.076 and 0.084.
        const float r = std::abs(flashRandomness * 0.2f * a);
        a = EffectRandom::Range(-r, r) + 0.8f * a;
    }
    intensityAlteration = a;
    light->intensity = _initialIntensity + a;
}

void FlashingLight::OnStopInventionEvent() {
    if (engine::Light* light = _light.Get()) light->intensity = _initialIntensity;
}

} // namespace game
