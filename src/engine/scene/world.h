#pragma once
/// Everything that lives now: the objects of the loaded scene and the kept objects, the components in
/// creation order, and the routines. The frame loop calls its phases; game code reaches it through
/// `SceneObject`, `Component`, `Scenes` and `Templates`.

#include "engine/scene/routine_scheduler.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class Object;
class SceneObject;
class SceneManager;
class TemplateLibrary;
class Transform;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The world that game code is acting in.
    static World& Current();
    static World* CurrentOrNull();

    RoutineScheduler& Routines() { return _routines; }
    SceneManager& Scenes() { return *_scenes; }
    TemplateLibrary& Templates() { return *_templates; }

    /// Top objects, kept ones included, in order.
    const std::vector<SceneObject*>& Roots() const { return _roots; }
    /// Makes a top object survive scene loads. Ignored for an object that has a parent.
    void Keep(SceneObject& object);
    bool IsKept(const SceneObject& object) const;

    /// Takes a tree that is in no world yet (a fresh clone) and brings it to life: it becomes a child of
    /// `parent` or a top object, and its creation and enable hooks run.
    void Adopt(SceneObject& tree, Transform* parent);
    /// Adopts several trees as top objects: all are in the world before the first hook runs.
    void AdoptAll(const std::vector<SceneObject*>& trees);

    void DestroyLater(Object& target);
    void DestroyNow(Object& target);
    /// Destroys every top object that is not kept, at once, with its hooks.
    void DestroyScene();
    /// Destroys everything, kept objects too.
    void DestroyAll();

    // ---- frame phases, in the order the frame loop calls them
    void RunStarts();
    void RunSteps();
    void RunUpdates();
    void RunLateUpdates();
    void FlushDestroyed();

    /// Live objects and components, for leak checks.
    size_t ObjectCount() const;
    size_t ComponentCount() const { return _liveComponents; }
    /// Every live component in creation order, for systems that need to walk them. May hold nulls.
    const std::vector<Component*>& AllComponents() const { return _components; }

private:
    friend class SceneObject;
    friend class Transform;
    friend class Component;

    void AddRoot(SceneObject& object);
    void RemoveRoot(SceneObject& object);
    void Register(Component& component);
    void Unregister(Component& component);
    void RefreshActivation(SceneObject& object);
    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component);
    void Enlist(SceneObject& tree);
    void DestroyBatch(const std::vector<Object*>& batch);
    void Compact();
    template <typename Hook>
    void ForEachStarted(Hook hook);

    RoutineScheduler _routines;
    std::unique_ptr<SceneManager> _scenes;
    std::unique_ptr<TemplateLibrary> _templates;
    std::vector<SceneObject*> _roots;
    std::vector<Component*> _components; // creation order; null where destroyed
    std::vector<Handle> _pendingStart;
    std::vector<Handle> _pendingDestroy;
    size_t _liveComponents = 0;
    size_t _holes = 0;
    uint64_t _sequence = 0;
    World* _previous = nullptr;
};

} // namespace engine
