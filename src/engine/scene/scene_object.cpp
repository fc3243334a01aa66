/*
 * Creates scene tree nodes, takes them apart, and searches the live tree by name, path or tag.
 * Creation, destruction and activation go through `World`; the node itself owns its components
 * and, through its transform's child list, its children. A node without a world just stores what
 * it is given, which is how trees are put together before they go live.
 */
#include "engine/scene/scene_object.h"

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() {
    // Children first, then our own components; the world has already run every hook.
    for (Transform* child : std::vector<Transform*>(_transform._children)) {
        // The loop walks a copy of the child list, so a change to `_children` during a delete
        // cannot upset it. Once unlinked, the child has no way back to this half-destroyed object.
        child->_parent = nullptr;
        delete &child->object();
    }
    _transform._children.clear();
    _components.clear();
}

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    auto* object = new SceneObject(std::move(name));
    World::Current().Adopt(*object, parent);
    return *object;
}

void SceneObject::Destroy(Object* target) {
    if (target) World::Current().DestroyLater(*target);
}

void SceneObject::DestroyImmediate(Object* target) {
    if (target) World::Current().DestroyNow(*target);
}

std::string SceneObject::WithoutCloneSuffix(std::string_view name) {
    std::string plain(name);
    // Each search starts again from the front, so a suffix in the middle goes too: "Fish(Clone) 2"
    // becomes "Fish 2".
    for (size_t at; (at = plain.find(CLONE_SUFFIX)) != std::string::npos;) plain.erase(at, CLONE_SUFFIX.size());
    return plain;
}

SceneObject* SceneObject::Find(std::string_view nameOrPath) {
    World* world = World::CurrentOrNull();
    if (!world || nameOrPath.empty()) return nullptr;
    if (nameOrPath.front() == '/') {
        std::string_view path = nameOrPath.substr(1);
        const size_t slash = path.find('/');
        const std::string_view top = path.substr(0, slash);
        for (SceneObject* root : world->Roots()) {
            // For "/A/B/C", `top` is "A" and the rest is "B/C". Several top objects may be called
            // "A": if one lacks an active "B/C", the next is tried.
            if (root->Name() != top || !root->IsActiveInHierarchy()) continue;
            if (slash == std::string_view::npos) return root;
            Transform* found = root->transform().Find(path.substr(slash + 1));
            if (found && found->object().IsActiveInHierarchy()) return &found->object();
        }
        return nullptr;
    }
    // Depth first through each top object in turn; only active objects count.
    std::vector<SceneObject*> stack(world->Roots().rbegin(), world->Roots().rend());
    while (!stack.empty()) {
        SceneObject* object = stack.back();
        stack.pop_back();
        if (!object->IsActiveInHierarchy()) continue;
        if (object->Name() == nameOrPath) return object;
        const auto& children = object->transform().Children();
        // Pushed in reverse so that the first child is popped next: with A (children C and D) and
        // B at the top, the order is A, C, D, B.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&(*it)->object());
    }
    return nullptr;
}

std::vector<SceneObject*> SceneObject::FindAllWithTag(std::string_view tag) {
    std::vector<SceneObject*> found;
    World* world = World::CurrentOrNull();
    if (!world) return found;
    std::vector<SceneObject*> stack(world->Roots().rbegin(), world->Roots().rend());
    while (!stack.empty()) {
        SceneObject* object = stack.back();
        stack.pop_back();
        if (!object->IsActiveInHierarchy()) continue;
        if (object->CompareTag(tag)) found.push_back(object);
        const auto& children = object->transform().Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&(*it)->object());
    }
    return found;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    // Only the object's own flag is stored here; what follows for the tree below is left to the
    // world.
    if (_world) _world->RefreshActivation(*this);
}

Component* SceneObject::AddComponent(std::string_view typeName) {
    const ComponentType* type = ComponentRegistry::Find(typeName);
    if (!type) {
        Log::Error("Unknown component type '{}'", typeName);
        return nullptr;
    }
    std::unique_ptr<Component> component = type->create();
    Component* added = component.get();
    ComponentRegistry::Stamp(*added, *type);
    AttachComponent(std::move(component));
    return added;
}

void SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& added = *component;
    // Owner and list entry are set before the world hears of the component, so code run by
    // `Register` or `ActivateComponent` finds it in place.
    added._object = this;
    _components.push_back(std::move(component));
    if (!_world) return;
    _world->Register(added);
    if (_activeInHierarchy) _world->ActivateComponent(added);
}

} // namespace engine
