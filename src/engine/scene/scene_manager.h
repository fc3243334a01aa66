#pragma once
/// Scenes: named lists of objects under assets/ ("Scenes/Level" is assets/Scenes/Level.yaml, whose key
/// `objects` lists top objects written like template children).
///
/// A load is always deferred to the start of a later frame: the caller runs on with the old scene. It
/// destroys the old scene (kept objects stay), builds every new object, runs their creation and enable
/// hooks, announces the load, and then runs the start hooks in the file's order. Loads asked for in one
/// frame happen in order, each announced.

#include "engine/core/event.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class World;

/// A load that may be held back: it completes only once `allowActivation` is true.
struct SceneLoad {
    std::string name;
    bool allowActivation = true;
    bool done = false;
    /// 0.9 while held back, as far as a held load can get; 1 when done.
    float Progress() const { return done ? 1.0f : 0.9f; }
};

class SceneManager {
public:
    explicit SceneManager(World& world) : _world(world) {}

    void Load(std::string name);
    std::shared_ptr<SceneLoad> LoadAsync(std::string name);
    bool Exists(std::string_view name) const;
    /// The scene that is loaded now ("" before the first).
    const std::string& ActiveName() const { return _active; }
    /// Raised with the scene's name after its objects woke and before they start.
    Event<const std::string&> loaded;

    /// Frame phase: performs the loads that are due, in order.
    void ProcessPending();
    bool HasPending() const { return !_pending.empty(); }

private:
    void Perform(const std::string& name);
    World& _world;
    std::string _active;
    std::deque<std::shared_ptr<SceneLoad>> _pending;
};

/// The facade that game code uses.
class Scenes {
public:
    static void Load(std::string name);
    static std::shared_ptr<SceneLoad> LoadAsync(std::string name);
    static const std::string& ActiveName();
    /// Whether a scene of that name is among the assets.
    static bool Exists(std::string_view name);
    static Event<const std::string&>& Loaded();
    /// Makes a top object survive scene loads.
    static void Keep(class SceneObject& object);
};

} // namespace engine
