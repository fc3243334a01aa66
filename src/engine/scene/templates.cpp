/*
 * Turns YAML data into object trees and makes copies of trees, both outside any world until
 * `Adopt` takes them in. `Prototype` loads a file, `Build` and `Fill` turn its nodes into objects,
 * and the finished tree, or the error, is cached by name. References are only noted down while a
 * tree grows and are resolved from its root once it is complete. Copies are made in two passes,
 * structure and then fields, by `CopyTree`, which serves live clones, template instances and
 * templates that start from another template.
 */
#include "engine/scene/templates.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/scene/component.h"
#include "engine/scene/data_node.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <set>

namespace engine {

/// Builds trees that belong to no world: template prototypes and fresh clones before they are adopted.
struct TreeBuilder {
    static SceneObject* NewObject(std::string name) { return new SceneObject(std::move(name)); }
    static void SetActiveSelf(SceneObject& object, bool active) { object._activeSelf = active; }
    static void Attach(SceneObject& object, std::unique_ptr<Component> component) {
        object.AttachComponent(std::move(component));
    }
    // Ties both ends together without telling any world. The child must not have a parent yet,
    // since no old list is updated; from here on, deleting the parent deletes the child.
    static void Link(SceneObject& child, SceneObject& parent) {
        child._transform._parent = &parent._transform;
        parent._transform._children.push_back(&child._transform);
    }
    static void Delete(SceneObject* tree) { delete tree; }
};

namespace {

/// Sets each described field that the map names, and remembers which keys it used.
class FieldLoader final : public Fields {
public:
    explicit FieldLoader(const DataNode& map) : _map(map) {}
    void Visit(const char* name, const FieldType& type, void* value) override {
        const DataNode node = _map[name];
        // A field the map leaves out keeps its value, be it the component's default or one copied
        // from a base template. That is what lets a file state only its changes.
        if (!node.IsDefined()) return;
        _used.insert(name);
        type.load(node, value);
    }
    // Call this after `Describe`, which fills `_used`; before it, every key would look unknown.
    // `extra` names keys that the caller reads itself.
    void RejectUnknown(std::string_view what, std::initializer_list<std::string_view> extra = {}) const {
        for (const std::string& key : _map.Keys()) {
            if (_used.count(key) || std::find(extra.begin(), extra.end(), key) != extra.end()) continue;
            _map[key].Fail(fmt::format("{} has no field '{}'", what, key));
        }
    }

private:
    DataNode _map;
    std::set<std::string, std::less<>> _used;
};

/// The fields of one component in order, for copying them onto another of the same type.
class FieldList final : public Fields {
public:
    struct Item {
        const FieldType* type;
        void* value;
    };
    void Visit(const char*, const FieldType& type, void* value) override { items.push_back({&type, value}); }
    std::vector<Item> items;
};

class FieldCopier final : public Fields {
public:
    FieldCopier(const FieldList& source, const CloneMap& map) : _source(source), _map(map) {}
    void Visit(const char* name, const FieldType& type, void* value) override {
        // Fields are paired by position, and their types are compared by address. If `Describe`
        // listed different fields for the two components, a copy function could be handed a value
        // of another type, so a mismatch is logged and the field is left alone.
        if (_next >= _source.items.size() || _source.items[_next].type != &type) {
            Log::Error("Field '{}' does not line up when cloning: Describe must not depend on state", name);
            return;
        }
        type.copy(_source.items[_next++].value, value, _map);
    }

private:
    const FieldList& _source;
    const CloneMap& _map;
    size_t _next = 0;
};

void LoadComponentFields(const DataNode& map, Component& component) {
    if (map.IsNull()) return;
    if (!map.IsMap()) map.Fail(fmt::format("the fields of {} must be a map", component.TypeName()));
    FieldLoader loader(map);
    component.Describe(loader);
    // "enabled" belongs to every component and is not read through `Describe`, so it must be
    // passed to `RejectUnknown` as an extra key.
    if (const DataNode enabled = map["enabled"]; enabled.IsDefined()) component.SetEnabled(enabled.AsBool());
    loader.RejectUnknown(component.TypeName(), {"enabled"});
}

SceneObject* CopyStructure(const SceneObject& original, CloneMap& map,
                           std::vector<std::pair<Component*, Component*>>& pairs) {
    SceneObject* copy = TreeBuilder::NewObject(original.Name());
    map.Add(&original, copy);
    copy->SetTag(original.Tag());
    copy->SetLayer(original.Layer());
    TreeBuilder::SetActiveSelf(*copy, original.IsActiveSelf());
    const Transform& from = original.transform();
    copy->transform().SetLocalPose(from.LocalPosition(), from.LocalRotation(), from.LocalScale());
    for (const auto& component : original.Components()) {
        const ComponentType* type = ComponentRegistry::Of(*component);
        // A component without a registered type cannot be created again, so the copy goes without
        // it.
        if (!type) continue;
        std::unique_ptr<Component> made = type->create();
        ComponentRegistry::Stamp(*made, *type);
        Component* added = made.get();
        TreeBuilder::Attach(*copy, std::move(made));
        map.Add(component.get(), added);
        pairs.emplace_back(component.get(), added);
    }
    for (Transform* child : original.transform().Children())
        TreeBuilder::Link(*CopyStructure(child->object(), map, pairs), *copy);
    return copy;
}

/// A world-less copy of a tree: structure first, then every field, so that references inside the tree
/// point at the copies.
SceneObject* CopyTree(const SceneObject& original) {
    CloneMap map;
    std::vector<std::pair<Component*, Component*>> pairs;
    SceneObject* copy = CopyStructure(original, map, pairs);
    for (auto [from, to] : pairs) {
        // `Describe` runs twice: on the original it gathers pointers to the fields, then on the
        // copy it hands over each field in turn, and the third field takes its value from the
        // third pointer gathered.
        FieldList source;
        from->Describe(source);
        FieldCopier copier(source, map);
        to->Describe(copier);
        to->SetEnabled(from->IsEnabled());
    }
    return copy;
}

int ParseLayer(const DataNode& node) {
    if (!node.IsScalar()) node.Fail("a layer is a name or a number");
    const std::string text = node.AsString();
    // A leading minus sign counts as a number too, so "-1" is turned down for its range and not as
    // an unknown name. The cast is needed because `isdigit` is undefined for negative `char`
    // values.
    if (!text.empty() && (std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-')) {
        const int layer = node.AsInt();
        if (layer < 0 || layer >= Layers::COUNT) node.Fail("a layer number is 0 to 31");
        return layer;
    }
    const int layer = Layers::NameToLayer(text);
    if (layer < 0) node.Fail(fmt::format("unknown layer '{}'", text));
    return layer;
}

Vec3 ParseScale(const DataNode& node) {
    if (node.IsScalar()) return Vec3(node.AsDouble());
    return node.AsVec3();
}

} // namespace

void LoadFields(const DataNode& map, Describable& target, std::string_view what) {
    if (map.IsNull()) return;
    if (!map.IsMap()) map.Fail(fmt::format("expected the fields of a {} as a map", what));
    FieldLoader loader(map);
    target.Describe(loader);
    // Unknown keys are looked for only after the known fields have been set, so when this throws,
    // `target` may already hold new values.
    loader.RejectUnknown(what);
}

// ---- one file's tree and its references

class TreeContext final : public LoadContext {
public:
    // The object at `path` may not have been built yet, so the assignment waits for `Resolve`.
    // `assign` can point straight into a component's field, so that component has to live until
    // then.
    void DeferReference(std::string path, std::function<void(SceneObject*)> assign, const DataNode& where) override {
        _pending.push_back({std::move(path), std::move(assign), where});
    }
    void Resolve(SceneObject& root) {
        for (Pending& p : _pending) {
            // An empty path or "." means the root itself; any other path is looked up below the
            // root, however deep the field that holds the reference.
            Transform* target = p.path.empty() || p.path == "." ? &root.transform() : root.transform().Find(p.path);
            if (!target) p.where.Fail(fmt::format("no object at '{}' in this file", p.path));
            p.assign(&target->object());
        }
        _pending.clear();
    }

private:
    struct Pending {
        std::string path;
        std::function<void(SceneObject*)> assign;
        DataNode where;
    };
    std::vector<Pending> _pending;
};

struct TemplateLibrary::Entry {
    SceneObject* prototype = nullptr;
    std::string error;
    // The entry owns its prototype; for a broken template the pointer is null, and deleting null
    // does nothing.
    ~Entry() { TreeBuilder::Delete(prototype); }
};

// Defined here and not in the header because destroying the map of `unique_ptr<Entry>` needs the
// complete `Entry`.
TemplateLibrary::TemplateLibrary() = default;
TemplateLibrary::~TemplateLibrary() = default;

void TemplateLibrary::Clear() {
    // Deletes the prototypes, so pointers got from `Prototype` dangle afterwards. Instances are
    // separate trees and live on.
    _entries.clear();
    _queued.clear();
}

SceneObject* TemplateLibrary::CloneBase(std::string_view name, const DataNode& where) {
    // This test must come before `Prototype`, which would return the unfinished entry as null with
    // no error text. If A extends B and B extends A, `_building` holds A and B when B asks for A:
    // B fails as including itself, then A fails because B is broken.
    if (std::find(_building.begin(), _building.end(), name) != _building.end())
        where.Fail(fmt::format("template '{}' includes itself", name));
    // Checked here so that a misspelt name is reported at the node that uses it and gets no cache
    // entry.
    if (!Resources::Exists(name, ResourceKind::Data)) where.Fail(fmt::format("unknown template '{}'", name));
    const SceneObject* base = Prototype(name);
    if (!base) where.Fail(fmt::format("template '{}' is broken: {}", name, _entries.find(name)->second->error));
    return CopyTree(*base);
}

SceneObject* TemplateLibrary::Build(const DataNode& node, SceneObject* target, TreeContext& context) {
    if (!node.IsMap()) node.Fail("an object is written as a map");
    static const std::set<std::string, std::less<>> keys = {"extends", "template",   "name",     "tag",
                                                            "layer",   "active",     "position", "rotation",
                                                            "scale",   "components", "children"};
    for (const std::string& key : node.Keys())
        if (!keys.count(key)) node[key].Fail(fmt::format("unknown key '{}'", key));

    const DataNode base = node.Has("template") ? node["template"] : node["extends"];
    const bool owned = !target;
    // With a `target` the node changes an object that is already in place; without one, a new
    // object is made, from the base if one is named.
    if (owned) target = base.IsDefined() ? CloneBase(base.AsString(), base) : TreeBuilder::NewObject("Object");
    try {
        Fill(node, *target, context);
    } catch (...) {
        // Only a tree made in this call is deleted. A `target` that was passed in still belongs to
        // the caller, and deleting it here too would free it twice.
        if (owned) TreeBuilder::Delete(target);
        throw;
    }
    return target;
}

void TemplateLibrary::Fill(const DataNode& node, SceneObject& object, TreeContext& context) {
    SceneObject* target = &object;
    if (const DataNode n = node["name"]; n.IsDefined()) target->SetName(n.AsString());
    if (const DataNode n = node["tag"]; n.IsDefined()) target->SetTag(n.AsString());
    if (const DataNode n = node["layer"]; n.IsDefined()) target->SetLayer(ParseLayer(n));
    if (const DataNode n = node["active"]; n.IsDefined()) TreeBuilder::SetActiveSelf(*target, n.AsBool());
    Transform& t = target->transform();
    if (const DataNode n = node["position"]; n.IsDefined()) t.SetLocalPosition(n.AsVec3());
    if (const DataNode n = node["rotation"]; n.IsDefined()) t.SetLocalEuler(n.AsVec3());
    if (const DataNode n = node["scale"]; n.IsDefined()) t.SetLocalScale(ParseScale(n));

    if (const DataNode list = node["components"]; list.IsDefined()) {
        if (!list.IsSequence()) list.Fail("components are a list");
        // Say the base has one SphereCollider and the file lists two. The first entry changes the
        // inherited one; the second finds it in `changed` and adds another. New components go into
        // the list as well, so a later entry does not overwrite them.
        std::vector<const Component*> changed; // each existing component is changed at most once per file
        for (size_t i = 0; i < list.Size(); ++i) {
            const DataNode entry = list[i];
            std::string typeName;
            DataNode fields;
            if (entry.IsScalar()) {
                typeName = entry.AsString();
            } else if (entry.IsMap() && entry.Size() == 1) {
                typeName = entry.Keys().front();
                fields = entry[typeName];
            } else {
                entry.Fail("a component is written as 'Type: {fields}'");
            }
            const ComponentType* type = ComponentRegistry::Find(typeName);
            if (!type) entry.Fail(fmt::format("unknown component '{}'", typeName));
            Component* component = nullptr;
            for (const auto& existing : target->Components()) {
                if (ComponentRegistry::Of(*existing) == type &&
                    std::find(changed.begin(), changed.end(), existing.get()) == changed.end()) {
                    component = existing.get();
                    break;
                }
            }
            if (!component) {
                std::unique_ptr<Component> made = type->create();
                ComponentRegistry::Stamp(*made, *type);
                component = made.get();
                TreeBuilder::Attach(*target, std::move(made));
            }
            changed.push_back(component);
            // The context travels with the node because reference fields need it to defer
            // themselves; without one, loading a path fails.
            LoadComponentFields(fields.WithContext(&context), *component);
        }
    }

    if (const DataNode list = node["children"]; list.IsDefined()) {
        if (!list.IsSequence()) list.Fail("children are a list");
        for (size_t i = 0; i < list.Size(); ++i) {
            const DataNode childNode = list[i];
            SceneObject* existing = nullptr;
            if (childNode.IsMap() && !childNode.Has("template") && childNode.Has("name")) {
                // The parent test keeps the match to direct children: a name such as "A/B" could
                // otherwise find a grandchild. An entry with a `template` key never gets here and
                // is added as a new child.
                if (Transform* found = t.Find(childNode["name"].AsString()); found && found->Parent() == &t)
                    existing = &found->object();
            }
            if (existing)
                Build(childNode, existing, context);
            else
                TreeBuilder::Link(*Build(childNode, nullptr, context), *target);
        }
    }
}

const SceneObject* TemplateLibrary::Prototype(std::string_view name) {
    // Broken templates are cached too: asking again gives null without parsing the file or logging
    // the error a second time.
    if (auto it = _entries.find(name); it != _entries.end()) return it->second->prototype;
    auto entry = std::make_unique<Entry>();
    Entry& e = *entry;
    _entries.emplace(std::string(name), std::move(entry));
    _building.emplace_back(name);
    SceneObject* root = nullptr;
    try {
        const DataNode file = DataNode::Load(name);
        TreeContext context;
        const std::string defaultName(name.substr(name.rfind('/') + 1));
        const bool hasBase = file.IsMap() && (file.Has("extends") || file.Has("template"));
        // With a base, `root` stays null so that `Build` clones the base and frees it on failure.
        // Without one, the object made here is still in `root` when `Build` throws, and the
        // handler below deletes it.
        root = hasBase ? nullptr : TreeBuilder::NewObject(defaultName);
        root = Build(file, root, context);
        // Otherwise a template built on another would keep the name of its base. The default is
        // the part after the last slash, "BathingBall" for "Parts/BathingBall"; with no slash,
        // `npos + 1` wraps to 0 and the whole name is used.
        if (!file.Has("name")) root->SetName(defaultName);
        context.Resolve(*root);
        e.prototype = root;
    } catch (const DataError& error) {
        TreeBuilder::Delete(root);
        e.error = error.what();
        Log::Error("{}", e.error);
    }
    _building.pop_back();
    return e.prototype;
}

void TemplateLibrary::Preload(const std::vector<std::string>& names) {
    std::vector<std::string> unmet;
    for (const std::string& name : names)
        if (!_entries.contains(name)) unmet.push_back(name);
    DataNode::Preload(unmet);
}

void TemplateLibrary::BuildLater(const std::vector<std::string>& names) {
    // Testing for existence keeps unknown names out of the queue, so a wrong one logs no error
    // here.
    for (const std::string& name : names)
        if (!_entries.contains(name) && Resources::Exists(name, ResourceKind::Data) &&
            std::find(_queued.begin(), _queued.end(), name) == _queued.end())
            _queued.push_back(name);
}

void TemplateLibrary::BuildQueued(size_t count) {
    // `count` limits the names taken off the queue; one that has been built in the meantime still
    // uses up a turn, though it costs only a lookup.
    for (; count > 0 && !_queued.empty(); --count) {
        const std::string name = std::move(_queued.front());
        _queued.pop_front();
        Prototype(name); // a broken one logs its error here, once, as it would when first used
    }
}

std::optional<std::string> TemplateLibrary::Check(std::string_view name) {
    // The lookup finds an entry because `Prototype` adds one before it starts to build. The result
    // stays cached, as with any other use.
    if (!Prototype(name)) return _entries.find(name)->second->error;
    return std::nullopt;
}

std::vector<SceneObject*> TemplateLibrary::BuildAll(const DataNode& objects) {
    std::vector<SceneObject*> built;
    if (!objects.IsSequence()) objects.Fail("expected a list of objects");
    try {
        for (size_t i = 0; i < objects.Size(); ++i) {
            // A new context for each entry makes its reference paths start at its own root, not at
            // a neighbour's.
            TreeContext context;
            SceneObject* root = nullptr;
            const DataNode node = objects[i];
            root = Build(node, nullptr, context);
            // Stored before `Resolve`, so that a bad reference deletes this tree along with the
            // earlier ones. If `Build` itself throws, it has already freed its own.
            built.push_back(root);
            context.Resolve(*root);
        }
    } catch (...) {
        for (SceneObject* root : built) TreeBuilder::Delete(root);
        throw;
    }
    return built;
}

// ---- live copies

SceneObject& SceneObject::Clone(const SceneObject& original, Transform* parent) {
    SceneObject* copy = CopyTree(original);
    copy->SetName(original.Name() + std::string(CLONE_SUFFIX));
    if (!parent) {
        const Transform& from = original.transform();
        // `CopyTree` has copied the local pose, which is right under a parent. At the top, local
        // and world pose are the same thing, so the world pose is written in: a child at x = 1
        // under a plain parent at x = 5 gives a copy at x = 6.
        copy->transform().SetLocalPose(from.Position(), from.Rotation(), from.LossyScale());
    }
    World::Current().Adopt(*copy, parent);
    return *copy;
}

SceneObject* Templates::Instantiate(std::string_view name, Transform* parent) {
    const SceneObject* prototype = World::Current().Templates().Prototype(name);
    if (!prototype) {
        Log::Error("Cannot instantiate '{}'", name);
        return nullptr;
    }
    SceneObject* copy = CopyTree(*prototype);
    copy->SetName(prototype->Name() + std::string(SceneObject::CLONE_SUFFIX));
    World::Current().Adopt(*copy, parent);
    return copy;
}

SceneObject* Templates::Instantiate(std::string_view name, const Vec3& position, const Quat& rotation,
                                    Transform* parent) {
    const SceneObject* prototype = World::Current().Templates().Prototype(name);
    if (!prototype) {
        Log::Error("Cannot instantiate '{}'", name);
        return nullptr;
    }
    SceneObject* copy = CopyTree(*prototype);
    copy->SetName(prototype->Name() + std::string(SceneObject::CLONE_SUFFIX));
    // The pose is set before the hooks run, so they see where the object really is.
    const Vec3 localPosition = parent ? parent->InverseTransformPoint(position) : position;
    // Takes the parent's turn out of the wanted world rotation: for 120 degrees about Y under a
    // parent turned by 90, the local turn is 30. The scale stays the template's own, so the
    // parent's scale still applies on top.
    const Quat localRotation = parent ? glm::inverse(parent->Rotation()) * rotation : rotation;
    copy->transform().SetLocalPose(localPosition, localRotation, prototype->transform().LocalScale());
    World::Current().Adopt(*copy, parent);
    return copy;
}

void Templates::Preload(const std::vector<std::string>& names) { World::Current().Templates().Preload(names); }

void Templates::BuildLater(const std::vector<std::string>& names) { World::Current().Templates().BuildLater(names); }

bool Templates::Exists(std::string_view name) { return Resources::Exists(name, ResourceKind::Data); }

bool Templates::LoadData(std::string_view name, Describable& target) {
    try {
        // The asset's name doubles as the `what` in error messages. Only a `DataError` becomes
        // false; any other exception passes through to the caller.
        LoadFields(DataNode::Load(name), target, name);
        return true;
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

} // namespace engine
