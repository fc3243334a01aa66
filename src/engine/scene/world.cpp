/*
 * Runs the life of scene objects and components: entering the world, waking, starting, the frame
 * passes and destruction. Entering or re-parenting a tree leads to RefreshActivation, which fires
 * the wake and enable hooks and queues starts for RunStarts. Destruction marks targets first and
 * later frees them in DestroyBatch, after their hooks have run. Hooks are free to change the tree,
 * so objects are often held as handles and looked up again. Components keep their slot in one
 * list, in creation order, until Compact closes the gaps.
 */
#include "engine/scene/world.h"

#include "engine/core/current_chain.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/templates.h"

#include <algorithm>

namespace engine {
namespace {
World* g_current = nullptr;

// Lists a tree depth first, each parent before its children, as a snapshot taken before flags or
// hooks touch it.
void CollectTree(SceneObject& object, std::vector<SceneObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.transform().Children()) CollectTree(child->object(), out);
}
} // namespace

// Worlds stack up: the new one becomes current and remembers the one before it. It is current
// before its scene manager and template library are built.
World::World() : _previous(g_current) {
    g_current = this;
    _scenes = std::make_unique<SceneManager>(*this);
    _templates = std::make_unique<TemplateLibrary>();
}

// Objects go first, so their hooks still find the templates, the routines and this world in the
// chain.
World::~World() {
    DestroyAll();
    _templates.reset();
    _routines.Clear();
    LeaveCurrentChain(g_current, this, &World::_previous);
}

World& World::Current() {
    if (!g_current) {
        Log::Error("No world exists yet");
        std::abort();
    }
    return *g_current;
}

World* World::CurrentOrNull() { return g_current; }

void World::Keep(SceneObject& object) {
    if (object.Parent()) {
        Log::Warn("Only a top object can be kept across scene loads: '{}'", object.Name());
        return;
    }
    object._kept = true;
}

bool World::IsKept(const SceneObject& object) const { return !object.Parent() && object._kept; }

void World::AddRoot(SceneObject& object) { _roots.push_back(&object); }

// Also drops the kept mark, so an object moved under a parent does not carry it along.
void World::RemoveRoot(SceneObject& object) {
    auto it = std::find(_roots.begin(), _roots.end(), &object);
    if (it != _roots.end()) _roots.erase(it);
    object._kept = false;
}

// The slot index lets Unregister find the entry without a search. Sequence numbers start at 1 and
// follow creation order.
void World::Register(Component& component) {
    component._sequence = ++_sequence;
    component._worldIndex = _components.size();
    _components.push_back(&component);
    ++_liveComponents;
}

// Empties the slot instead of erasing it, so a pass over the list in progress keeps its indices.
// The slot must really hold this component, which makes a second call harmless.
void World::Unregister(Component& component) {
    if (component._worldIndex < _components.size() && _components[component._worldIndex] == &component) {
        _components[component._worldIndex] = nullptr;
        --_liveComponents;
        ++_holes;
    }
    component._worldIndex = SIZE_MAX;
}

// Clears the active flags of the whole tree, so that the RefreshActivation that follows sees a
// change and runs the hooks.
void World::Enlist(SceneObject& tree) {
    tree._world = this;
    tree._activeInHierarchy = false;
    for (const auto& component : tree._components) Register(*component);
    for (Transform* child : tree.transform().Children()) Enlist(child->object());
}

// A tree that is already in a world is only moved, keeping its local pose. A new one is enlisted
// and linked before its activation, so hooks see it in place.
void World::Adopt(SceneObject& tree, Transform* parent) {
    if (tree._world) {
        tree.transform().SetParent(parent, false);
        return;
    }
    Enlist(tree);
    if (parent) {
        tree._transform._parent = parent;
        parent->_children.push_back(&tree._transform);
    } else {
        AddRoot(tree);
    }
    // Pretends to be clean so that MarkDirty does not return early and gives the node a new
    // version under its new parent.
    tree._transform._dirty = false;
    tree._transform.MarkDirty();
    RefreshActivation(tree);
}

void World::AdoptAll(const std::vector<SceneObject*>& trees) {
    for (SceneObject* tree : trees) {
        Enlist(*tree);
        AddRoot(*tree);
        tree->_transform._dirty = false;
        tree->_transform.MarkDirty();
    }
    // The hooks of one tree may destroy another, so each is looked up again before its turn.
    std::vector<Handle> handles;
    handles.reserve(trees.size());
    for (SceneObject* tree : trees) handles.push_back(tree->GetHandle());
    for (Handle h : handles)
        if (auto* tree = static_cast<SceneObject*>(Object::Find(h))) RefreshActivation(*tree);
}

// Wakes a component once, even if it is disabled itself, then enables it if it and its object are
// active. Each flag is set before its hook, so a nested call cannot run the hook twice.
void World::ActivateComponent(Component& c) {
    if (c._destroyed && !c._awoken) return;
    if (!c._awoken) {
        c._awoken = true;
        c.Awake();
    }
    // Read after Awake, which may have disabled the component or its object.
    if (c._enabled && !c._enableHooked && c._object->_activeInHierarchy) {
        c._enableHooked = true;
        c.OnEnable();
        // A component switched off and on before its start is queued twice; RunStarts skips the
        // second entry.
        if (!c._started) _pendingStart.push_back(c.GetHandle());
    }
}

// OnDisable runs only as the partner of an earlier OnEnable.
void World::DeactivateComponent(Component& c) {
    if (!c._enableHooked) return;
    c._enableHooked = false;
    c.OnDisable();
}

namespace {
/// Sets the active-in-tree flag of `object` and of everything below it whose flag changes with it, and
/// lists them in tree order.
void MarkActivation(SceneObject& object, bool parentActive, std::vector<SceneObject*>& changed,
                    bool (*get)(const SceneObject&), void (*set)(SceneObject&, bool)) {
    const bool active = parentActive && object.IsActiveSelf();
    if (active == get(object)) return; // nothing below changes either
    set(object, active);
    changed.push_back(&object);
    for (Transform* child : object.transform().Children()) MarkActivation(child->object(), active, changed, get, set);
}
} // namespace

void World::RefreshActivation(SceneObject& object) {
    // The whole tree is marked first, so that every hook sees the tree as it now is (a root's wake
    // finds its children's components); then the hooks run in tree order.
    const bool parentActive = object.Parent() ? object.Parent()->_activeInHierarchy : object._world == this;
    std::vector<SceneObject*> changed;
    MarkActivation(
        object, parentActive, changed, [](const SceneObject& o) { return o._activeInHierarchy; },
        [](SceneObject& o, bool active) { o._activeInHierarchy = active; });
    if (changed.empty()) return;
    // All changed objects went the same way, since a child can only follow its parent, so the
    // first one tells the direction for the list.
    const bool active = changed.front()->_activeInHierarchy;
    std::vector<Handle> handles;
    handles.reserve(changed.size());
    for (SceneObject* o : changed) handles.push_back(o->GetHandle());
    for (Handle h : handles) {
        auto* o = static_cast<SceneObject*>(Object::Find(h));
        // The size is read each time and the object looked up after each component, because a hook
        // may add components or destroy the object.
        for (size_t i = 0; o && i < o->_components.size(); ++i) {
            if (o->_activeInHierarchy != active) break; // a hook turned it back
            Component& component = *o->_components[i];
            if (active) {
                ActivateComponent(component);
            } else {
                DeactivateComponent(component);
                _routines.StopAll(component);
            }
            o = static_cast<SceneObject*>(Object::Find(h));
        }
    }
}

// Marks the whole tree at once but queues only its top. The mark also stops a second request for
// the same target, or for anything below it, from being queued. Objects that are neither scene
// objects nor components are ignored.
void World::DestroyLater(Object& target) {
    if (auto* object = dynamic_cast<SceneObject*>(&target)) {
        if (object->_destroyed) return;
        std::vector<SceneObject*> tree;
        CollectTree(*object, tree);
        for (SceneObject* o : tree) o->_destroyed = true;
    } else if (auto* component = dynamic_cast<Component*>(&target)) {
        if (component->_destroyed) return;
        component->_destroyed = true;
    } else {
        return;
    }
    _pendingDestroy.push_back(target.GetHandle());
}

// Does not wait for the flush, except that a target below an object already marked destroyed is
// left to go with that object.
void World::DestroyNow(Object& target) {
    if (auto* object = dynamic_cast<SceneObject*>(&target)) {
        std::vector<SceneObject*> tree;
        CollectTree(*object, tree);
        for (SceneObject* o : tree) o->_destroyed = true;
    } else if (auto* component = dynamic_cast<Component*>(&target)) {
        component->_destroyed = true;
    }
    DestroyBatch({&target});
}

void World::FlushDestroyed() {
    // The queue is emptied before the batch runs, so whatever the hooks add lands in a fresh queue
    // and is handled by the next turn of the loop.
    while (!_pendingDestroy.empty()) {
        std::vector<Object*> batch;
        for (Handle handle : std::exchange(_pendingDestroy, {}))
            if (Object* object = Object::Find(handle)) batch.push_back(object);
        DestroyBatch(batch);
    }
    Compact();
}

// Works in passes: collect the targets, disable all their components, run OnDestroy on all, then
// free. A hook can therefore still reach other members of the batch.
void World::DestroyBatch(const std::vector<Object*>& batch) {
    std::vector<SceneObject*> trees; // tops of whole trees to free
    std::vector<Component*> loose;   // components destroyed on their own
    std::vector<Handle> components;  // every component whose hooks run
    for (Object* target : batch) {
        if (auto* object = dynamic_cast<SceneObject*>(target)) {
            // An object below another destroyed one goes with that one.
            const SceneObject* p = object->Parent();
            while (p && !p->_destroyed) p = p->Parent();
            if (p) continue;
            trees.push_back(object);
            std::vector<SceneObject*> tree;
            CollectTree(*object, tree);
            for (SceneObject* o : tree) {
                o->MarkBeingDestroyed();
                for (const auto& c : o->_components) {
                    c->MarkBeingDestroyed();
                    components.push_back(c->GetHandle());
                }
            }
        } else if (auto* component = dynamic_cast<Component*>(target)) {
            if (component->_object->_destroyed) continue;
            component->MarkBeingDestroyed();
            loose.push_back(component);
            components.push_back(component->GetHandle());
        }
    }

    // Every hook of the batch runs before any of it reads as none.
    for (Handle h : components) {
        auto* c = static_cast<Component*>(Object::Find(h));
        if (!c) continue;
        // Marking a tree flags only its objects, so the components get their own flag here.
        // RunStarts then passes over them.
        c->_destroyed = true;
        DeactivateComponent(*c);
        _routines.StopAll(*c);
    }
    for (Handle h : components) {
        auto* c = static_cast<Component*>(Object::Find(h));
        // Components that never woke get no OnDestroy. Clearing the flag first makes the hook run
        // once, and together with the destroyed mark it keeps ActivateComponent from waking the
        // component again.
        if (c && c->_awoken) {
            c->_awoken = false;
            c->OnDestroy();
        }
    }

    const std::vector<Handle> treeHandles = [&] {
        std::vector<Handle> handles;
        handles.reserve(trees.size());
        for (SceneObject* o : trees) handles.push_back(o->GetHandle());
        return handles;
    }();
    for (Component* c : loose) {
        if (!Object::Find(c->GetHandle())) continue;
        auto& owned = c->_object->_components;
        auto it = std::find_if(owned.begin(), owned.end(), [c](const auto& p) { return p.get() == c; });
        if (it != owned.end()) owned.erase(it);
    }
    for (Handle h : treeHandles) {
        auto* object = static_cast<SceneObject*>(Object::Find(h));
        if (!object) continue;
        // Unlinked before the delete, or the parent or the top list would keep a dangling pointer.
        object->_transform.DetachFromParent();
        std::vector<SceneObject*> tree;
        CollectTree(*object, tree);
        for (SceneObject* o : tree)
            for (const auto& c : o->_components) Unregister(*c);
        // The world frees the tree with delete, so the top object of an adopted tree must have
        // been made with new.
        delete object;
    }
}

// The targets are copied out first, because freeing a top object removes it from the list being
// read.
void World::DestroyScene() {
    std::vector<Object*> scene;
    for (SceneObject* root : _roots)
        if (!root->_kept) scene.push_back(root);
    for (Object* o : scene) {
        std::vector<SceneObject*> tree;
        CollectTree(*static_cast<SceneObject*>(o), tree);
        for (SceneObject* t : tree) t->_destroyed = true;
    }
    DestroyBatch(scene);
}

void World::DestroyAll() {
    std::vector<Object*> all(_roots.begin(), _roots.end());
    for (Object* o : all) {
        std::vector<SceneObject*> tree;
        CollectTree(*static_cast<SceneObject*>(o), tree);
        for (SceneObject* t : tree) t->_destroyed = true;
    }
    DestroyBatch(all);
    // Clears what the hooks have queued for destruction in the meantime.
    FlushDestroyed();
}

void World::RunStarts() {
    // A start may create objects whose own start belongs to this frame too; bounded against loops.
    for (int pass = 0; pass < 64 && !_pendingStart.empty(); ++pass) {
        // Starts queued during this pass go into a new list for the next one. Whatever is left
        // after 64 passes waits for the next call.
        for (Handle h : std::exchange(_pendingStart, {})) {
            auto* c = static_cast<Component*>(Object::Find(h));
            // A component disabled since it was queued is dropped here; enabling it again puts it
            // back in the queue.
            if (!c || c->_started || !c->_enableHooked || c->_destroyed) continue;
            c->_started = true;
            c->Start();
        }
    }
}

template <typename Hook>
void World::ForEachStarted(Hook hook) {
    const size_t count = _components.size(); // components made during the pass wait for their start
    for (size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        if (c && c->_started && c->_enableHooked) hook(*c);
    }
}

void World::RunSteps() {
    ForEachStarted([](Component& c) { c.Step(); });
}
void World::RunUpdates() {
    ForEachStarted([](Component& c) { c.Update(); });
}
void World::RunLateUpdates() {
    ForEachStarted([](Component& c) { c.LateUpdate(); });
}

void World::Compact() {
    // Compacts only with at least 64 holes that make up half the list or more: 64 of 128 slots
    // qualify, 64 of 200 do not. The cost of renumbering is thus spread over many removals.
    if (_holes < 64 || _holes * 2 < _components.size()) return;
    std::erase(_components, nullptr);
    for (size_t i = 0; i < _components.size(); ++i) _components[i]->_worldIndex = i;
    _holes = 0;
}

// Counts inactive objects too, and those marked destroyed but not yet freed.
size_t World::ObjectCount() const {
    size_t count = 0;
    std::vector<const SceneObject*> stack(_roots.begin(), _roots.end());
    while (!stack.empty()) {
        const SceneObject* o = stack.back();
        stack.pop_back();
        ++count;
        for (Transform* child : o->transform().Children()) stack.push_back(&child->object());
    }
    return count;
}

} // namespace engine
