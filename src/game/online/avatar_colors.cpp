/*
 * Maps an online user's id to a palette colour.
 */
#include "game/online/avatar_colors.h"

namespace game {

REGISTER_COMPONENT(AvatarColors);

engine::Color AvatarColors::GetAvatarColorThroughModulus(int databaseId) const {
    if (avatarColors.empty() || databaseId < 0) return engine::Color(1, 1, 1, 1);
    // With five colours, id 12 gets index 2.
    return avatarColors[size_t(databaseId) % avatarColors.size()];
}

} // namespace game
