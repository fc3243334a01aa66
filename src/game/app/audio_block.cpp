/*
 * Puts an invisible click target under one particular text and plays a sound when it is hit. The
 * static method builds a child object with a box collider and this component. From then on each
 * press of button 0 sends a ray from the main camera through the pointer, and the hit is compared
 * with the transform that Start cached.
 */
#include "game/app/audio_block.h"

#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"

namespace game {

REGISTER_COMPONENT(AudioBlock);

void AudioBlock::AddAudioBlock(engine::TextMesh* names) {
    if (!names || names->text.find(FIRST_NAME) == std::string::npos) return;
    engine::SceneObject& block = engine::SceneObject::Create("AudioBlock");
    // The parent is set first, so that the local position and scale below are measured from the
    // text.
    block.transform().SetParent(&names->transform());
    block.transform().SetLocalPosition(LOCAL_POSITION);
    block.transform().SetLocalScale(engine::Vec3(1));
    block.AddComponent<engine::BoxCollider>().size = SIZE;
    block.AddComponent<AudioBlock>();
}

void AudioBlock::Start() { _transform = &transform(); }

void AudioBlock::Update() {
    if (!engine::Input::MouseButtonDown(0)) return;
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::MousePosition()), RAY_LENGTH);
    if (!hit || !hit->collider || &hit->collider->transform() != _transform) return;
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(SFX::sparkle_tingeling, false, 1, VOLUME, 1);
}

} // namespace game
