#include "game/parts/fire/camp_fire.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/app/object_animator.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"

namespace game {

REGISTER_COMPONENT(CampFire);

namespace {
constexpr const char* ACTIVATE = "Activate";
constexpr const char* FROZEN_FLAME = "FireTimeFrozen";
constexpr const char* FLAMMABLE = "Flammable";
} // namespace

void CampFire::Describe(engine::Fields& fields) { fields("isLitInitially", isLitInitially); }

void CampFire::Start() {
    _transform = &transform();
    _sceneObject = &object();
    _animator = object().GetComponentInChildren<engine::Animator>(true);
    _myInventionPart = InventionController::GetInventionPart(object().GetHandle());
    engine::Transform* node = transform().Find("Fire");
    if (!node) node = transform().Find("FirePivot/Fire");
    if (node) {
        fireTran = &node->object();
        fire = node->object().GetComponent<engine::Collider>();
        _fireAnimator = node->object().GetComponent<ObjectAnimator>();
    }
    if (engine::Transform* light = transform().Find("__Light")) _light = light->object().GetComponent<engine::Light>();
    if (engine::Animator* animator = _animator.Get()) animator->SetBool(ACTIVATE, false);
    if (engine::Collider* flame = fire.Get()) flame->SetEnabled(isLitInitially);
    GameEventManager::igniteFireEvent.Subscribe(this, &CampFire::OnIgniteFire);
    GameEventManager::startInventionEvent.Subscribe(this, &CampFire::OnStartInventionEvent);
    GameEventManager::stopInventionEvent.Subscribe(this, &CampFire::OnStopInventionEvent);
    GameEventManager::hitByLazerEvent.Subscribe(this, &CampFire::OnHitByLazer);
    GameEventManager::hitByFreezeBeamEvent.Subscribe(this, &CampFire::OnHitByFreezeBeam);
    GameEventManager::activeStatusEvent.Subscribe(this, &CampFire::OnActiveStatus);
    _subscribed = true;
    SetLight(isLitInitially);
    if (isLitInitially)
        if (ObjectAnimator* flame = _fireAnimator.Get()) flame->PlayAnimation(FROZEN_FLAME);
}

void CampFire::OnDestroy() {
    if (!_subscribed) return;
    GameEventManager::igniteFireEvent.Unsubscribe(this, &CampFire::OnIgniteFire);
    GameEventManager::startInventionEvent.Unsubscribe(this, &CampFire::OnStartInventionEvent);
    GameEventManager::stopInventionEvent.Unsubscribe(this, &CampFire::OnStopInventionEvent);
    GameEventManager::hitByLazerEvent.Unsubscribe(this, &CampFire::OnHitByLazer);
    GameEventManager::hitByFreezeBeamEvent.Unsubscribe(this, &CampFire::OnHitByFreezeBeam);
    GameEventManager::activeStatusEvent.Unsubscribe(this, &CampFire::OnActiveStatus);
    _sounds.Stop();
}

bool CampFire::Removed() const {
    const InventionPart* part = _myInventionPart.Get();
    return part && part->IsRemovedFromLevel();
}

void CampFire::SetLight(bool on) {
    if (engine::Light* light = _light.Get()) light->SetEnabled(on);
}

void CampFire::TryEnableLit(bool isToLight) {
    if (isToLight) {
        if (_isLit || Removed()) return;
        StartRoutine("SoundRoutine", _sounds.Play());
        if (engine::Animator* animator = _animator.Get()) animator->SetBool(ACTIVATE, true);
        if (engine::Collider* flame = fire.Get()) flame->SetEnabled(true);
        SetLight(true);
        _isLit = true;
        return;
    }
    StopRoutine("SoundRoutine");
    if (engine::Animator* animator = _animator.Get()) animator->SetBool(ACTIVATE, false);
    _sounds.Stop();
    if (engine::Collider* flame = fire.Get()) flame->SetEnabled(false);
    SetLight(false);
    _isLit = false;
}

void CampFire::OnStartInventionEvent() { TryEnableLit(isLitInitially); }

void CampFire::OnStopInventionEvent() {
    TryEnableLit(false);
    _sounds.Stop();
    if (isLitInitially) {
        if (ObjectAnimator* flame = _fireAnimator.Get()) flame->PlayAnimation(FROZEN_FLAME);
        SetLight(true);
    }
}

void CampFire::OnIgniteFire(engine::Transform* t, IgnitionType) {
    if (t && t->IsChildOf(*_transform) && !Removed()) TryEnableLit(true);
}

void CampFire::OnHitByLazer(InventionPart* part, engine::Collider* collider) {
    if (!part || part != _myInventionPart.Get() || !collider || _isLit) return;
    if (collider->object().Tag() == FLAMMABLE) OnIgniteFire(&collider->transform(), IgnitionType::lazer);
}

void CampFire::OnHitByFreezeBeam(InventionPart* part, engine::Collider*) {
    if (part && part == _myInventionPart.Get() && _isLit) TryEnableLit(false);
}

void CampFire::OnActiveStatus(bool active, InventionPart* part) {
    if (!active && part && part == _myInventionPart.Get()) TryEnableLit(false);
}

} // namespace game
