/*
 * Enrols a light with the current render system while it is enabled; the flag pairs each Add with
 * at most one Remove.
 */
#include "engine/render/light.h"

#include "engine/render/render_system.h"
#include "engine/scene/transform.h"

namespace engine {

REGISTER_COMPONENT(Light);

void Light::Describe(Fields& fields) { fields("color", color)("intensity", intensity)("range", range); }

PointLight Light::AsPointLight() const { return {transform().Position(), color, intensity, range}; }

void Light::OnEnable() {
    if (RenderSystem* system = RenderSystem::Current(); system && !_listed) {
        system->Add(*this);
        _listed = true;
    }
}

void Light::OnDisable() {
    // Destroying calls this too, so after a disable it returns here.
    if (!_listed) return;
    if (RenderSystem* system = RenderSystem::Current()) system->Remove(*this);
    _listed = false;
}

} // namespace engine
