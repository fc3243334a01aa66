#pragma once
/// The base of every behaviour: something attached to a scene object that the engine calls back.
///
/// Override only the hooks you need. The engine calls them in creation order:
///  - `Awake` once, when the component first exists on an active object (at once, also when added at run
///    time; for an instantiated tree, after the whole tree is built);
///  - `OnEnable` / `OnDisable` whenever it starts or stops being enabled on an active object;
///  - `Start` once, at the start of the next frame after it was first enabled;
///  - `Step` every physics step (0.008 s), `Update` and `LateUpdate` every frame (1/60 s);
///  - `OnDestroy` at the end of the frame in which it or its object was destroyed, if it ever woke.
/// Contacts arrive at every component of the object that owns the rigid body; trigger reports arrive at
/// the object of the trigger collider.
///
/// Register each concrete component in its own .cpp with `REGISTER_COMPONENT(Type)` so that data files
/// can name it.

#include "engine/core/object.h"
#include "engine/scene/fields.h"
#include "engine/scene/routine.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

class SceneObject;
class Transform;
class Collider;
struct Contact;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    SceneObject& object() const { return *_object; }
    Transform& transform() const;
    /// The registered type name ("Rigidbody").
    const std::string& TypeName() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, and its object is active in the tree.
    bool IsActiveAndEnabled() const;
    bool HasStarted() const { return _started; }

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    /// Names each field that data files set and clones copy.
    virtual void Describe(Fields& fields) {}

    // ---- routines and delayed calls; all end when this component's object is deactivated or destroyed

    /// Starts a routine; it runs to its first wait inside this call.
    RoutineHandle StartRoutine(std::string name, Routine routine);
    RoutineHandle StartRoutine(Routine routine) { return StartRoutine({}, std::move(routine)); }
    /// Stops every routine of this component with that name; one that is running now stops at its next wait.
    void StopRoutine(std::string_view name);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRoutineRunning(std::string_view name) const;
    /// Calls `action` after `seconds` of game time, unless this component is gone or inactive by then.
    void Invoke(double seconds, std::function<void()> action, std::string name = {});
    void CancelInvoke(std::string_view name = {});

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Step() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}

public:
    // Called by the physics engine; public so that it can reach them.
    virtual void OnContactBegan(const Contact& contact) {}
    virtual void OnContactStayed(const Contact& contact) {}
    virtual void OnContactEnded(const Contact& contact) {}
    virtual void OnTriggerEntered(Collider& other) {}
    virtual void OnTriggerStayed(Collider& other) {}
    virtual void OnTriggerExited(Collider& other) {}

private:
    friend class SceneObject;
    friend class World;
    friend struct ComponentRegistry;

    SceneObject* _object = nullptr;
    const struct ComponentType* _type = nullptr;
    uint64_t _sequence = 0; // creation order in the world
    size_t _worldIndex = SIZE_MAX;
    bool _enabled = true;
    bool _awoken = false;
    bool _enableHooked = false; // OnEnable ran and OnDisable has not
    bool _started = false;
    bool _destroyed = false;
};

/// What the registry knows of one component type.
struct ComponentType {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
};

struct ComponentRegistry {
    template <typename T>
    static bool Register(const char* name) {
        Slot<T>() = Add(name, [] { return std::unique_ptr<Component>(new T()); });
        return true;
    }
    /// The entry of `T`; a type that never registered gets one under its C++ name (tests do this).
    template <typename T>
    static const ComponentType& TypeFor() {
        if (!Slot<T>()) Slot<T>() = AddUnnamed(typeid(T).name(), [] { return std::unique_ptr<Component>(new T()); });
        return *Slot<T>();
    }
    static const ComponentType* Add(const char* name, std::function<std::unique_ptr<Component>()> create);
    static const ComponentType* AddUnnamed(const char* mangled, std::function<std::unique_ptr<Component>()> create);
    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Of(const Component& component) { return component._type; }
    static std::vector<std::string> Names();
    /// Gives a component created by hand its type entry.
    static void Stamp(Component& component, const ComponentType& type) { component._type = &type; }

private:
    template <typename T>
    static const ComponentType*& Slot() {
        static const ComponentType* type = nullptr;
        return type;
    }
};

} // namespace engine

#define REGISTER_COMPONENT(Type)                                                                                       \
    [[maybe_unused]] static const bool registered_##Type = ::engine::ComponentRegistry::Register<Type>(#Type)

#include "engine/scene/scene_object.h" // the template members need the whole object

namespace engine {

template <typename T>
T* Component::GetComponent() const {
    return _object->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _object->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _object->GetComponentsInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return _object->GetComponentInParent<T>();
}

template <typename T>
T& SceneObject::AddComponent() {
    auto component = std::make_unique<T>();
    T& added = *component;
    ComponentRegistry::Stamp(added, ComponentRegistry::TypeFor<T>());
    AttachComponent(std::move(component));
    return added;
}

} // namespace engine
