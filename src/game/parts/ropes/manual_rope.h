#pragma once
/// A rope that a level's author lays in the scene by hand: the two objects whose attach points it ties.
/// It hangs under the rope manager's child "ManualRopes"; when the scene starts, the manager ties it
/// (`RopeManager::AddManualRopes`). Such a rope may tie two points of one part, and it belongs to the
/// level: the player cannot pick it up.

#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

class ManualRope : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// The author's note on what the rope is for; the game never shows it.
    std::string NoteToSelf;
    /// The objects that carry the rope's two attach points, start first.
    std::vector<engine::Ref<engine::SceneObject>> attachPoints;
};

} // namespace game
