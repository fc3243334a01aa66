/*
 * Sets the direction in which the part's wheel is driven, and runs the sound, shaking and exhaust
 * that go with a run. The direction lives in the wheel, not here: the part's side sets it, a
 * button press reverses it, and the arrows are drawn from it. Start, OnEnable and Reset therefore
 * settle the direction before the arrows. The sound flag and the engine count are shared by all
 * engines.
 */
#include "game/parts/drives/engine.h"

#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/parts/drives/belt_connector.h"

namespace game {

REGISTER_COMPONENT(Engine);

void Engine::Describe(engine::Fields& fields) { fields("myInventionPart", myInventionPart); }

void Engine::Start() {
    _transform = &transform();
    if (engine::Animator* animator = object().GetComponent<engine::Animator>()) {
        _animator = animator;
        _animatorObject = &object();
    }
    _beltTrans = _transform->Parent();
    if (_beltTrans) _beltConnector = _beltTrans->object().GetComponentInChildren<BeltConnector>(true);
    _exhaustParticles = object().GetComponentInChildren<engine::ParticleSystem>(true);
    if (engine::Transform* button = _transform->Find("Button")) _button = &button->object();
    if (engine::Transform* cw = _transform->Find("EngineFrontPivot/EngineFront/ArrowCW")) _arrowCW = &cw->object();
    if (engine::Transform* ccw = _transform->Find("EngineFrontPivot/EngineFront/ArrowCCW")) _arrowCCW = &ccw->object();

    GameEventManager::startInventionEvent.Subscribe(this, &Engine::OnStartInventionEvent);
    GameEventManager::stopInventionEvent.Subscribe(this, &Engine::OnStopInventionEvent);
    SetEngineStarted(false);
    if (_button && _beltTrans)
        _currentDistance = float(glm::distance(_button->transform().Position(), _beltTrans->Position()));
    DetermineEngineForce();
    UpdateArrowGraphics();
    ++NR_ACTIVE_ENGINES;
    _started = true;
}

// This can come before Start has found the wheel and arrows; the test skips it then, and Start
// does the same work itself.
void Engine::OnEnable() {
    if (myInventionPart && _beltConnector && _arrowCW && _arrowCCW) {
        DetermineEngineForce();
        UpdateArrowGraphics();
    }
}

void Engine::OnDestroy() {
    // An engine that never started was never counted, so it must not lower the count.
    if (!_started) return;
    // The sound is settled before the count drops: the last engine is recognised by a count of 1
    // that still includes itself.
    StopEngineSound();
    --NR_ACTIVE_ENGINES;
}

BeltConnector* Engine::Wheel() const { return _beltConnector.Get(); }

void Engine::DetermineEngineForce() {
    if (BeltConnector* wheel = _beltConnector.Get())
        wheel->SetDriveDirection(myInventionPart && myInventionPart->isFlipped);
}

void Engine::UpdateArrowGraphics() {
    if (BeltConnector* wheel = _beltConnector.Get()) SetArrowsClockwise(wheel->beltConnectorAngularDirection.z < 0);
}

void Engine::SetArrowsClockwise(bool isClockwise) {
    if (_arrowCW) _arrowCW->SetActive(isClockwise);
    if (_arrowCCW) _arrowCCW->SetActive(!isClockwise);
}

void Engine::SetEngineStarted(bool started) {
    if (_animator && _animatorObject && _animatorObject->IsActiveInHierarchy()) _animator->SetBool("Animate", started);
    if (engine::ParticleSystem* exhaust = _exhaustParticles.Get()) {
        exhaust->SetEmissionEnabled(started);
        if (started && !exhaust->IsPlaying()) exhaust->Play();
    }
}

void Engine::PlayEngineSound() {
    // Each engine calls this when a run starts; the flag lets the first one start the loop and the
    // rest return.
    if (IS_PLAING_ENGINE_SOUND) return;
    IS_PLAING_ENGINE_SOUND = true;
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlaySound(SFX::engine_running, true, SOUND_PITCH, SOUND_VOLUME);
}

// With three engines in a run, removing one finds a count of 3 and the loop plays on; removing the
// last finds 1 and stops it.
void Engine::StopEngineSound() {
    // During a run the sound goes on while another engine still runs; outside a run it always stops.
    if (InventionController::isInventionRunning && !(IS_PLAING_ENGINE_SOUND && NR_ACTIVE_ENGINES == 1)) return;
    if (SoundManager* sounds = SoundManager::Instance()) sounds->StopSound(SFX::engine_running);
    IS_PLAING_ENGINE_SOUND = false;
}

void Engine::SwapDirection() {
    if (BeltConnector* wheel = _beltConnector.Get()) wheel->beltConnectorAngularDirection *= -1;
    UpdateArrowGraphics();
}

void Engine::Reset() {
    SetEngineStarted(false);
    _buttonLatch.Release();
    // Undoes any swaps the button made, so the next run begins from the part's own side. The
    // arrows read the result, so they come after.
    DetermineEngineForce();
    UpdateArrowGraphics();
}

void Engine::OnStartInventionEvent() {
    PlayEngineSound();
    SetEngineStarted(true);
}

void Engine::OnStopInventionEvent() {
    StopEngineSound();
    Reset();
}

void Engine::Update() {
    if (!InventionController::isInventionRunning || !_button || !_beltTrans || !_button->transform().hasChanged) return;
    _currentDistance = float(glm::distance(_button->transform().Position(), _beltTrans->Position()));
    // The latch reports a press once: going from 0.76 to 0.72 swaps, but 0.74 and then 0.72 does
    // not, as the button never got beyond 0.75.
    if (_buttonLatch.Update(_currentDistance)) SwapDirection();
}

} // namespace game
