#pragma once
/// A marker that developers' scenes carry; it does nothing itself.

#include "engine/scene/component.h"

namespace game {

class ClearPreferences : public engine::Component {};

} // namespace game
