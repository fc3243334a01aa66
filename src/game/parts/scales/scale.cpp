/*
 * Names the children of the standing scale that WeighingScale::Start looks up; the weighing itself
 * happens in that base class.
 */
#include "game/parts/scales/scale.h"

#include "engine/scene/transform.h"

namespace game {

REGISTER_COMPONENT(Scale);

engine::Transform* Scale::FindMovingPoint() { return transform().Find("ScaleBowl"); }
engine::Transform* Scale::FindMeter() { return transform().Find("ScaleMeter"); }
engine::Transform* Scale::FindStick() { return transform().Find("ScaleStick"); }

} // namespace game
