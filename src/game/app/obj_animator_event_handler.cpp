/*
 * Turns clip events into requests of two kinds. Those for frame animations are raised on one
 * static event that all handlers share, with the sender's transform as the address by which a
 * listener decides whether it is meant. Those for particle systems are looked up by object name in
 * the handler's own list and carried out at once. Neither kind reports back: a request without a
 * listener or a match is dropped silently.
 */
#include "game/app/obj_animator_event_handler.h"

#include "engine/animation/animation_events.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"

namespace game {

REGISTER_COMPONENT(ObjAnimatorEventHandler);
// Clips name these methods in their `call` entries, so renaming one also means changing the clips
// that use it.
REGISTER_ANIMATION_EVENT(ObjAnimatorEventHandler, PlayObjectAnim);
REGISTER_ANIMATION_EVENT(ObjAnimatorEventHandler, StopObjectAnim);
REGISTER_ANIMATION_EVENT(ObjAnimatorEventHandler, StopSpecificObjectAnim);
REGISTER_ANIMATION_EVENT(ObjAnimatorEventHandler, PlayParticleSystem);
REGISTER_ANIMATION_EVENT(ObjAnimatorEventHandler, StopParticleSystem);
REGISTER_ANIMATION_EVENT(ObjAnimatorEventHandler, ClearParticleSystem);
REGISTER_ANIMATION_EVENT(ObjAnimatorEventHandler, PauseParticleSystem);
REGISTER_ANIMATION_EVENT(ObjAnimatorEventHandler, DoNothing);

void ObjAnimatorEventHandler::Describe(engine::Fields& fields) { fields("particleSystems", particleSystems); }

void ObjAnimatorEventHandler::OnEnable() {
    if (!_transform) _transform = &transform();
}

void ObjAnimatorEventHandler::PlayObjectAnim(const std::string& animationName) {
    std::string name = animationName;
    const size_t colon = name.find(':');
    // Exactly one colon marks the old form: "Body:Blink" is logged and plays "Blink", while
    // "Blink" and "A:B:C" pass through unchanged.
    if (colon != std::string::npos && name.find(':', colon + 1) == std::string::npos) {
        engine::Log::Error("Quillomar: Faulty input in Play animation, no longer needed to be separated with "
                           "semicolon, only specify animationName. For animation: {} on SceneObject: {}",
                           animationName, object().Name());
        name = name.substr(colon + 1);
    }
    ThrowObjectAnimatorEvent(ObjectAnimatorAction::play, name);
}

void ObjAnimatorEventHandler::StopObjectAnim() { ThrowObjectAnimatorEvent(ObjectAnimatorAction::stop, ""); }

void ObjAnimatorEventHandler::StopSpecificObjectAnim(const std::string& nameOfAnimation) {
    // An empty name here has the same effect as `StopObjectAnim`, because listeners take "" as
    // whichever animation is running.
    ThrowObjectAnimatorEvent(ObjectAnimatorAction::stop, nameOfAnimation);
}

void ObjAnimatorEventHandler::ThrowObjectAnimatorEvent(ObjectAnimatorAction type, const std::string& animName) {
    if (!objectAnimatorEvent.HasSubscribers()) return;
    // `_transform` is filled at the first enable; the fallback serves a call that comes before it.
    objectAnimatorEvent.Raise(type, animName, _transform ? _transform : &transform());
}

engine::ParticleSystem* ObjAnimatorEventHandler::FindParticleSystem(const std::string& name) const {
    if (name.empty()) return nullptr;
    // Empty references are skipped, and of two systems on objects with the same name only the
    // first in the list can be reached.
    for (const engine::Ref<engine::ParticleSystem>& system : particleSystems)
        if (system && system->object().Name() == name) return system.Get();
    return nullptr;
}

void ObjAnimatorEventHandler::PlayParticleSystem(const std::string& nameOfParticleSystem) {
    if (engine::ParticleSystem* system = FindParticleSystem(nameOfParticleSystem)) system->Play();
}

void ObjAnimatorEventHandler::StopParticleSystem(const std::string& nameOfParticleSystem) {
    if (engine::ParticleSystem* system = FindParticleSystem(nameOfParticleSystem)) system->Stop();
}

void ObjAnimatorEventHandler::ClearParticleSystem(const std::string& nameOfParticleSystem) {
    if (engine::ParticleSystem* system = FindParticleSystem(nameOfParticleSystem)) system->Clear();
}

void ObjAnimatorEventHandler::PauseParticleSystem(const std::string& nameOfParticleSystem) {
    if (engine::ParticleSystem* system = FindParticleSystem(nameOfParticleSystem)) system->Pause();
}

} // namespace game
