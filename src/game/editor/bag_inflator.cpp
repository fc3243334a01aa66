#include "game/editor/bag_inflator.h"

namespace game {

REGISTER_COMPONENT(BagInflator);

} // namespace game
