#pragma once
/// Templates: object trees written as data, parsed once and instantiated as often as needed.
///
/// A template is a YAML file under assets/ ("Parts/BathingBall" is assets/Parts/BathingBall.yaml):
///
///     extends: Parts/_Part            # optional: start from another template and change it
///     name: BathingBall
///     layer: Parts                    # a name from the layer table, or a number
///     position: [0, 0, 0]             # local pose; rotation is Euler degrees; scale a number or [x, y, z]
///     components:
///       - Rigidbody: {mass: 0.4}      # one map per component: its type, then its fields
///       - SphereCollider: {radius: 0.5}
///     children:
///       - name: Normal                # a child of the same name in the base is changed, not added
///         components: [...]
///       - template: Parts/_Outline    # a child that is a whole other template, changed the same way
///         position: [0, 0.1, 0]
///
/// A component entry that names a type the object already has (from `extends` or a nested template)
/// changes that component's fields. Reference fields are paths from the file's root. Any unknown key,
/// component type, field or resource is an error that names the file and the line; such a template
/// cannot be instantiated, and instantiating it logs that error once.
///
/// Data assets are YAML files whose top-level keys are the fields of a `Describable`.

#include "engine/core/math.h"

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DataNode;
class SceneObject;
class Transform;
struct Describable;

class TemplateLibrary {
public:
    TemplateLibrary();
    ~TemplateLibrary();

    /// The hidden, never-active original of a template; null (with the error logged once) if broken.
    const SceneObject* Prototype(std::string_view name);
    /// Parses side by side those of `names` that have not been met yet, so that building them next
    /// costs only the building (see `DataNode::Preload`).
    void Preload(const std::vector<std::string>& names);
    /// Queues templates to be built a few at a time at the end of the coming frames (`BuildQueued`), for a
    /// screen that is on its way while another plays: when it comes, it finds them built and pays only for
    /// the copies. Templates that are unknown, met already or queued already are left out.
    void BuildLater(const std::vector<std::string>& names);
    /// Builds up to `count` of the queued templates, in the order they were queued.
    void BuildQueued(size_t count);
    size_t QueuedCount() const { return _queued.size(); }
    /// Parses a template now and returns its error, if any; for tests and tools.
    std::optional<std::string> Check(std::string_view name);
    /// Builds the world-less trees that a list of object entries describes (a scene file's "objects").
    std::vector<SceneObject*> BuildAll(const DataNode& objects);
    void Clear();
    /// Templates parsed so far, broken ones included: the cache only grows until every template used
    /// has been met once, which a leak check must tell apart from a leak.
    size_t Count() const { return _entries.size(); }

private:
    struct Entry;
    SceneObject* Build(const DataNode& node, SceneObject* target, class TreeContext& context);
    void Fill(const DataNode& node, SceneObject& target, class TreeContext& context);
    SceneObject* CloneBase(std::string_view name, const DataNode& where);
    std::map<std::string, std::unique_ptr<Entry>, std::less<>> _entries;
    std::vector<std::string> _building; // for catching templates that include themselves
    std::deque<std::string> _queued;    // to build in the coming frames
};

/// The facade that game code uses.
class Templates {
public:
    /// A live copy of template `name`, named "<name>(Clone)", under `parent` or at the top of the scene.
    /// Null, with an error logged, if the template is unknown or broken.
    static SceneObject* Instantiate(std::string_view name, Transform* parent = nullptr);
    static SceneObject* Instantiate(std::string_view name, const Vec3& position, const Quat& rotation,
                                    Transform* parent = nullptr);
    static bool Exists(std::string_view name);
    /// Readies the templates that are about to be instantiated together (see `TemplateLibrary::Preload`).
    static void Preload(const std::vector<std::string>& names);
    /// Has templates built in the spare time of the coming frames (see `TemplateLibrary::BuildLater`).
    static void BuildLater(const std::vector<std::string>& names);
    /// Loads a data asset into `target`; false (with an error logged) if it is unknown or broken.
    static bool LoadData(std::string_view name, Describable& target);
};

} // namespace engine
