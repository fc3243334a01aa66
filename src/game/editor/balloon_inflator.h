#pragma once
/// The plus/minus setter of a balloon ("Fix/BalloonInflator" under the balloon).

#include "game/editor/inflatable_setter.h"

namespace game {

class BalloonInflator : public InflatableSetter {};

} // namespace game
