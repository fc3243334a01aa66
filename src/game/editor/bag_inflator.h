#pragma once
/// The plus/minus setter of a sand bag ("BagInflator" under the bag).

#include "game/editor/inflatable_setter.h"

namespace game {

class BagInflator : public InflatableSetter {};

} // namespace game
