#include "game/parts/fire/candle.h"

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/app/vantro_util.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/invention/invention_part_capabilities.h"

namespace game {

REGISTER_COMPONENT(Candle);

namespace {
constexpr const char* FLAMMABLE = "Flammable";

} // namespace

void Candle::Describe(engine::Fields& fields) { fields("lit", lit); }

void Candle::Start() {
    _transform = &transform();
    _sceneObject = &object();
    _myInventionPart = InventionController::GetInventionPart(object());
    const InventionPartCapabilities* caps =
        _myInventionPart ? _myInventionPart->GetInventionPartCapabilitys() : nullptr;
    if (caps && caps->isFlippable) {
        flame = VantroUtil::GetChildByPath(&object(), "Normal/Flame");
        flippedFlame = VantroUtil::GetChildByPath(&object(), "Flipped/Flame");
    } else {
        flame = VantroUtil::GetChildByPath(&object(), "Flame");
    }
    originalLitState = lit;
    if (flame) flame->SetActive(lit);
    if (flippedFlame) flippedFlame->SetActive(lit);
    GameEventManager::igniteFireEvent.Subscribe(this, &Candle::OnIgniteFire);
    GameEventManager::startInventionEvent.Subscribe(this, &Candle::OnStartInventionEvent);
    GameEventManager::stopInventionEvent.Subscribe(this, &Candle::OnStopInventionEvent);
    GameEventManager::hitByLazerEvent.Subscribe(this, &Candle::OnHitByLazer);
    GameEventManager::hitByFreezeBeamEvent.Subscribe(this, &Candle::OnHitByFreezeBeam);
    GameEventManager::activeStatusEvent.Subscribe(this, &Candle::OnActiveStatus);
    _subscribed = true;
}

void Candle::OnDestroy() {
    if (!_subscribed) return;
    GameEventManager::igniteFireEvent.Unsubscribe(this, &Candle::OnIgniteFire);
    GameEventManager::startInventionEvent.Unsubscribe(this, &Candle::OnStartInventionEvent);
    GameEventManager::stopInventionEvent.Unsubscribe(this, &Candle::OnStopInventionEvent);
    GameEventManager::hitByLazerEvent.Unsubscribe(this, &Candle::OnHitByLazer);
    GameEventManager::hitByFreezeBeamEvent.Unsubscribe(this, &Candle::OnHitByFreezeBeam);
    GameEventManager::activeStatusEvent.Unsubscribe(this, &Candle::OnActiveStatus);
    _sounds.Stop();
}

bool Candle::Removed() const {
    const InventionPart* part = _myInventionPart.Get();
    return part && part->IsRemovedFromLevel();
}

void Candle::ShowFlameGraphics(bool isShow) {
    const InventionPart* part = _myInventionPart.Get();
    engine::SceneObject* shown = part && part->isFlipped && flippedFlame ? flippedFlame.Get() : flame.Get();
    if (shown) shown->SetActive(isShow);
}

void Candle::SetParticleSystemsEnabled(bool isEnabled) {
    for (engine::ParticleSystem* particles : object().GetComponentsInChildren<engine::ParticleSystem>(true)) {
        particles->SetEnabled(isEnabled);
        if (isEnabled)
            particles->Play();
        else
            particles->Stop(true);
    }
}

void Candle::TryEnableLit(bool isToLight) {
    if (isToLight == lit) return;
    if (isToLight && !Removed()) {
        lit = true;
        StartRoutine("SoundRoutine", _sounds.Play());
        ShowFlameGraphics(true);
        SetParticleSystemsEnabled(true);
        return;
    }
    lit = false;
    StopRoutine("SoundRoutine");
    ShowFlameGraphics(false);
    SetParticleSystemsEnabled(false);
    _sounds.Stop();
}

void Candle::OnIgniteFire(engine::Transform* t, IgnitionType) {
    if (t && t->IsChildOf(*_transform) && !Removed()) TryEnableLit(true);
}

void Candle::OnHitByLazer(InventionPart* part, engine::Collider* collider) {
    if (!part || part != _myInventionPart.Get() || !collider || lit) return;
    if (collider->object().Tag() == FLAMMABLE) OnIgniteFire(&collider->transform(), IgnitionType::lazer);
}

void Candle::OnHitByFreezeBeam(InventionPart* part, engine::Collider*) {
    if (part && part == _myInventionPart.Get() && lit) TryEnableLit(false);
}

void Candle::OnActiveStatus(bool active, InventionPart* part) {
    if (!active && part && part == _myInventionPart.Get()) TryEnableLit(false);
}

} // namespace game
