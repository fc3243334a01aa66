#pragma once
/// The newest `Transform::Version()` of any transform in any scene: while it stands still, no pose anywhere
/// has changed, so whoever mirrors poses elsewhere can skip looking at each one.

#include <cstdint>

namespace engine {

uint64_t NewestTransformVersion();

} // namespace engine
