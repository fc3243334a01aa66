/*
 * Hands its transform's position and rotation to the audio system, at once on enabling and then
 * again in each late update.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"
#include "engine/engine.h"
#include "engine/scene/transform.h"

namespace engine {

REGISTER_COMPONENT(AudioListener);

void AudioListener::OnEnable() { Place(); }

void AudioListener::LateUpdate() { Place(); }

void AudioListener::Place() { Engine::Current().audio().SetListener(transform().Position(), transform().Rotation()); }

} // namespace engine
