#pragma once
/// What a portal asks of the one who opens it: where to stand. The teleport hero is one.

#include "engine/core/math.h"

namespace game {

class PortalOwner {
public:
    /// Where the portal opens, in the world, at the moment of asking.
    virtual engine::Vec3 GetPortalEffectPosition() const = 0;

protected:
    ~PortalOwner() = default;
};

} // namespace game
