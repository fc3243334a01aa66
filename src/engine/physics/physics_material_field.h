#pragma once
/// A physics material as a component field: either the name of a data asset,
///
///     material: PhysicsMaterial/Rubber
///
/// whose file holds `friction`, `bounciness`, `frictionCombine` and `bounceCombine` (Average, Minimum,
/// Multiply or Maximum), or those keys written in place.

#include "engine/physics/physics_types.h"
#include "engine/scene/fields.h"

namespace engine {

template <>
struct FieldTraits<PhysicsMaterial> {
    static void Load(const DataNode& node, PhysicsMaterial& value);
};

} // namespace engine
