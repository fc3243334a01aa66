/*
 * Plays one clip player picked from a list by its index, skipping a reference that holds no
 * player.
 */
#include "game/app/animation_helper.h"

#include "engine/animation/clip_player.h"

namespace game {

REGISTER_COMPONENT(AnimationHelper);

void AnimationHelper::StartAnimation(int id) {
    if (id < 0 || size_t(id) >= animations.size()) return;
    if (engine::ClipPlayer* player = animations[size_t(id)].Get()) player->Play();
}

} // namespace game
