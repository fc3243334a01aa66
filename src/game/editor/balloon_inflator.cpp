/*
 * Registers `BalloonInflator` as a component; its behaviour comes from `InflatableSetter`.
 */
#include "game/editor/balloon_inflator.h"

namespace game {

REGISTER_COMPONENT(BalloonInflator);

} // namespace game
