/*
 * Writes contacts to the debug log, naming the objects by their place in the scene tree. The
 * transform overload builds the path, and the other two put it into their messages.
 */
#include "game/app/what_is_colliding.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/scene/scene_object.h"

#include <vector>

namespace game {

REGISTER_COMPONENT(WhatIsColliding);

namespace {
constexpr int PATH_NAMES = 10; // the object and up to nine ancestors
}

std::string WhatIsColliding::WhatIsIt(const engine::Transform& transform) {
    std::vector<const engine::Transform*> chain;
    // The walk goes upward, so for deeper objects it is the topmost ancestors that are dropped.
    for (const engine::Transform* t = &transform; t && int(chain.size()) < PATH_NAMES; t = t->Parent())
        chain.push_back(t);
    std::string path;
    // Read backwards to put the ancestor first: "Body" under "Car" gives "Car/Body/".
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) path += (*it)->object().Name() + "/";
    return path;
}

void WhatIsColliding::WhatIsIt(const engine::Contact& contact) {
    if (!contact.otherCollider) return;
    engine::Log::Debug("Colliding with {}{}", WhatIsIt(contact.otherCollider->transform()), std::string(40, '!'));
}

void WhatIsColliding::WhatIsIt(const engine::ContactPoint& point) {
    if (!point.thisCollider || !point.otherCollider) return;
    engine::Log::Debug("{} is colliding with {}", WhatIsIt(point.otherCollider->transform()),
                       WhatIsIt(point.thisCollider->transform()));
}

} // namespace game
