#pragma once
/// A node of the scene tree: a name, a tag, a layer, an active flag, a transform and components.
///
/// Objects are made by `SceneObject::Create`, by instantiating a template (`Templates::Instantiate`) or
/// by cloning a live tree (`SceneObject::Clone`). They are destroyed by `Destroy`, which takes effect at the
/// end of the frame: until then the object can still be found, tested and used.

#include "engine/core/object.h"
#include "engine/scene/fields.h"
#include "engine/scene/transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class World;

class SceneObject final : public Object {
public:
    /// A new, active, empty object in the current world, under `parent` or at the top of the scene.
    static SceneObject& Create(std::string name = "Object", Transform* parent = nullptr);
    /// A deep copy of a live tree, named "<name>(Clone)", under `parent` (keeping the original's local pose
    /// there) or at the top with the original's world pose. References inside the tree point at the copies.
    static SceneObject& Clone(const SceneObject& original, Transform* parent = nullptr);
    /// What a copy's name gains: "<name>(Clone)", once per copy of a copy.
    static constexpr std::string_view CLONE_SUFFIX = "(Clone)";
    /// `name` with every `CLONE_SUFFIX` taken out: "Fish(Clone)(Clone)" is "Fish".
    static std::string WithoutCloneSuffix(std::string_view name);
    /// Destroys an object (with its tree) or a component at the end of this frame.
    static void Destroy(Object* target);
    /// Destroys at once, running the destroy hooks now. Not for use on the object whose hook is running.
    static void DestroyImmediate(Object* target);
    /// The first active object with that name anywhere in the world, kept objects included;
    /// "/A/B" finds B below the top object A.
    static SceneObject* Find(std::string_view nameOrPath);
    static std::vector<SceneObject*> FindAllWithTag(std::string_view tag);

    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    bool IsDestroyed() const { return _destroyed; }

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }
    SceneObject* Parent() const { return _transform.Parent() ? &_transform.Parent()->object() : nullptr; }

    template <typename T>
    T& AddComponent();
    /// Adds a component by its registered type name; null (with an error) if there is no such type.
    Component* AddComponent(std::string_view typeName);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    /// Self first, then the tree depth first; only active objects unless asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// Self first, then each parent up to the top.
    template <typename T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The world this object lives in; null for the hidden prototypes of templates.
    World* GetWorld() const { return _world; }

private:
    friend class World;
    friend class Transform;
    friend struct TreeBuilder;
    explicit SceneObject(std::string name);

    template <typename T>
    void CollectComponents(bool includeInactive, std::vector<T*>& found) const;
    void AttachComponent(std::unique_ptr<Component> component);

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false; // set once it is in a world
    bool _destroyed = false;
    bool _kept = false; // survives scene loads (top objects only)
    World* _world = nullptr;
    Transform _transform{*this};
    std::vector<std::unique_ptr<Component>> _components;
};

// ---- templates

template <typename T>
T* SceneObject::GetComponent() const {
    for (const auto& c : _components)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : _components)
        if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    return found;
}

template <typename T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : _transform.Children())
        if (T* t = child->object().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <typename T>
void SceneObject::CollectComponents(bool includeInactive, std::vector<T*>& found) const {
    if (!includeInactive && !_activeInHierarchy) return;
    for (const auto& c : _components)
        if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    for (Transform* child : _transform.Children()) child->object().CollectComponents<T>(includeInactive, found);
}

template <typename T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectComponents<T>(includeInactive, found);
    return found;
}

template <typename T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->Parent())
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

/// A reference field is written as the path of the object below the file's root ("Normal/Wheel", or "."
/// for the root); a component reference takes the first component of its type on that object.
template <typename T>
struct FieldTraits<Ref<T>> {
    static void Load(const DataNode& node, Ref<T>& value) {
        if (node.IsNull()) {
            value = nullptr;
            return;
        }
        LoadContext* context = node.Context();
        if (!context) node.Fail("a reference can only be set inside a template or scene");
        context->DeferReference(
            node.AsString(),
            [&value, node](SceneObject* target) {
                if constexpr (std::is_same_v<T, SceneObject>) {
                    value = target;
                } else {
                    T* component = target->GetComponent<T>();
                    if (!component) node.Fail("that object has no component of the referenced type");
                    value = component;
                }
            },
            node);
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, const CloneMap& map) { to = map.Map(from.Get()); }
};

} // namespace engine
