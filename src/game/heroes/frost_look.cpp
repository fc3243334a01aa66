#include "game/heroes/frost_look.h"

#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/app/game_controller.h"
#include "game/invention/freeze_state.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/invention/invention_part_capabilities.h"

#include <algorithm>

namespace game {

REGISTER_COMPONENT(FrostLook);

namespace {

/// The shader of the plain painted sprites that the frost goes over; glows, flames and text keep theirs.
bool IsPainted(const engine::SpriteRenderer& sprite, const std::string& diffuseShader) {
    const std::string shader =
        engine::Shader::ResourceName(sprite.sharedMaterial ? sprite.sharedMaterial->shader : std::string("Sprite"));
    return shader == engine::Shader::ResourceName("Sprite") ||
           (!diffuseShader.empty() && shader == engine::Shader::ResourceName(diffuseShader));
}

} // namespace

void FrostLook::Cover(InventionPart& part) {
    if (FrostLook* look = part.GetComponent<FrostLook>(); look && look->IsCovering()) return;
    FrostLook* look = part.GetComponent<FrostLook>();
    if (!look) look = &part.object().AddComponent<FrostLook>();
    look->Frost(part);
}

void FrostLook::Frost(InventionPart& part) {
    _part = &part;
    const std::string frozenShader = GameController::FrozenShader();
    const std::string diffuseShader = GameController::DiffuseShader();
    if (frozenShader.empty()) return; // without the frozen shader the part freezes as painted
    // A missing frost picture leaves the crystals out; the icy colours and the rime still show.
    std::shared_ptr<engine::Texture> overlay;
    if (engine::Resources::Exists(OVERLAY_TEXTURE, engine::ResourceKind::Texture))
        overlay = engine::Texture::Load(OVERLAY_TEXTURE);
    const InventionPartCapabilities* capabilities = part.GetInventionPartCapabilitys();
    const double repeats = capabilities && capabilities->isHero ? HERO_OVERLAY_REPEATS : OVERLAY_REPEATS;
    for (engine::SpriteRenderer* sprite : part.object().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        if (!IsPainted(*sprite, diffuseShader)) continue;
        engine::Material& material = sprite->material();
        _covered.push_back({sprite, material.shader, material.overlayTexture, material.overlayScale});
        material.shader = frozenShader;
        material.overlayTexture = overlay;
        material.overlayScale = {repeats, repeats};
    }
    SetPower(OVERLAY_POWER);
    Glitter();
    // At once, not at the next start: a stop in this very frame must find the look too.
    if (!_subscribed) {
        GameEventManager::freezeEvent.Subscribe(this, &FrostLook::OnFreezeEvent);
        GameEventManager::stopInventionEvent.Subscribe(this, &FrostLook::Uncover);
        _subscribed = true;
    }
}

void FrostLook::Glitter() {
    engine::Bounds bounds;
    for (const Covered& covered : _covered)
        if (const engine::SpriteRenderer* sprite = covered.sprite.Get(); sprite && sprite->IsActiveAndEnabled())
            bounds.Encapsulate(sprite->WorldBounds());
    if (bounds.IsEmpty()) return;
    engine::SceneObject* effect =
        engine::Templates::Instantiate(GLITTER_EFFECT, bounds.Center(), engine::Quat(1, 0, 0, 0));
    if (!effect) return; // the template is missing: the part freezes without glitter
    engine::ParticleSystem* glitter = effect->GetComponentInChildren<engine::ParticleSystem>(true);
    if (!glitter) {
        engine::SceneObject::Destroy(effect);
        return;
    }
    // Spread over the part, as many sparkles as it is large.
    const engine::Vec3 size = bounds.Size();
    glitter->transform().SetLocalScale({size.x, size.y, 1});
    glitter->emitter.settings.rateOverTime *= float(size.x * size.y);
    const engine::Ref<engine::SceneObject> made = effect;
    _glitter = effect;
    glitter->Invoke(GLITTER_LIFETIME, [made] {
        if (made) engine::SceneObject::Destroy(made.Get());
    });
}

void FrostLook::Update() {
    const InventionPart* part = _part.Get();
    if (!IsCovering() || !part || !part->IsFrozen() || !InventionController::isInventionRunning) return;
    if (part->RemainingFrozenTime() >= InventionPart::THAW_TIME) return;
    // The frost melts away over the last moments, a step for every sprite each frame.
    const float step = std::clamp(float(2 * engine::Time::FRAME), 0.0f, 1.0f);
    for (size_t i = 0; i < _covered.size(); ++i) _power += (0 - _power) * step;
    SetPower(_power);
}

void FrostLook::SetPower(float power) {
    _power = power;
    for (const Covered& covered : _covered)
        if (engine::SpriteRenderer* sprite = covered.sprite.Get()) sprite->material().SetFloat(POWER_PROPERTY, power);
}

void FrostLook::OnFreezeEvent(FreezeState state, InventionPart* part) {
    if (state == FreezeState::thaw && part && part == _part.Get()) Uncover();
}

void FrostLook::Uncover() {
    for (const Covered& covered : _covered) {
        engine::SpriteRenderer* sprite = covered.sprite.Get();
        if (!sprite) continue;
        engine::Material& material = sprite->material();
        material.shader = covered.shader;
        material.overlayTexture = covered.overlay;
        material.overlayScale = covered.overlayScale;
        material.floats.erase(POWER_PROPERTY);
    }
    _covered.clear();
    _power = 0;
    // The glitter goes with the frost: a stop straight after a freezing leaves none over the thawed part.
    if (engine::SceneObject* glitter = _glitter.Get()) engine::SceneObject::Destroy(glitter);
}

} // namespace game
