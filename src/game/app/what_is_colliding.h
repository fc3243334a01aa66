#pragma once
/// A developer's aid: logs what its object's body runs into.

#include "engine/scene/component.h"

#include <string>

namespace engine {
struct Contact;
struct ContactPoint;
class Transform;
} // namespace engine

namespace game {

class WhatIsColliding : public engine::Component {
public:
    void OnContactBegan(const engine::Contact& contact) override { WhatIsIt(contact); }

    /// Logs "Colliding with <path of the other object>!!!...".
    static void WhatIsIt(const engine::Contact& contact);
    /// Logs "<other collider's path> is colliding with <own collider's path>".
    static void WhatIsIt(const engine::ContactPoint& point);
    /// The object's name after those of up to nine ancestors, each followed by "/".
    static std::string WhatIsIt(const engine::Transform& transform);
};

} // namespace game
