#pragma once
/// How a component names its fields, once, for both loading from data files and cloning live objects.
///
///     void Describe(Fields& fields) override { fields("swingTime", swingTime)("sound", sound); }
///
/// Any type with a `FieldTraits` specialisation can be a field. The engine knows the plain values, enums,
/// vectors and `Ref`s; a module makes its own resource types fields by specialising `FieldTraits` next to
/// them. A specialisation has `static void Load(const DataNode&, T&)` and, when a plain copy is not right,
/// `static void Copy(const T& from, T& to, const CloneMap&)`.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/data_node.h"

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

class SceneObject;

/// While a tree is cloned: each original object mapped to its copy. References into the cloned tree
/// are pointed at the copies; references out of it are kept.
class CloneMap {
public:
    void Add(const Object* original, Object* copy) {
        _map[original->GetHandle().index] = {original->GetHandle(), copy};
    }
    Object* Map(Object* original) const {
        if (!original) return nullptr;
        auto it = _map.find(original->GetHandle().index);
        return it != _map.end() && it->second.first == original->GetHandle() ? it->second.second : original;
    }
    template <typename T>
    T* Map(T* original) const {
        return static_cast<T*>(Map(static_cast<Object*>(original)));
    }

private:
    std::unordered_map<uint32_t, std::pair<Handle, Object*>> _map;
};

/// Where a data file is being turned into objects; fields that refer to other objects of the same file
/// ask it to fill them in once every object exists.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    /// Calls `assign` with the object at `path` below the file's root once the tree is built
    /// ("" or "." is the root itself); a path that leads nowhere is an error naming `where`.
    virtual void DeferReference(std::string path, std::function<void(SceneObject*)> assign, const DataNode& where) = 0;
};

template <typename T, typename Enable = void>
struct FieldTraits;

/// What the loaders and the cloner know about one field type.
struct FieldType {
    void (*load)(const DataNode& node, void* value);
    void (*copy)(const void* from, void* to, const CloneMap& map);
};

namespace detail {
template <typename T>
concept HasCustomCopy = requires(const T& a, T& b, const CloneMap& m) {
    FieldTraits<T>::Copy(a, b, m);
};

template <typename T>
void LoadField(const DataNode& node, void* value) {
    FieldTraits<T>::Load(node, *static_cast<T*>(value));
}
template <typename T>
void CopyField(const void* from, void* to, const CloneMap& map) {
    if constexpr (HasCustomCopy<T>)
        FieldTraits<T>::Copy(*static_cast<const T*>(from), *static_cast<T*>(to), map);
    else
        *static_cast<T*>(to) = *static_cast<const T*>(from);
}
} // namespace detail

template <typename T>
const FieldType& FieldTypeOf() {
    static const FieldType type{&detail::LoadField<T>, &detail::CopyField<T>};
    return type;
}

/// The visitor that `Describe` is given.
class Fields {
public:
    virtual ~Fields() = default;

    template <typename T>
    Fields& operator()(const char* name, T& value) {
        Visit(name, FieldTypeOf<T>(), &value);
        return *this;
    }

    virtual void Visit(const char* name, const FieldType& type, void* value) = 0;
};

// ---- the plain types

template <>
struct FieldTraits<bool> {
    static void Load(const DataNode& n, bool& v) { v = n.AsBool(); }
};
template <>
struct FieldTraits<int> {
    static void Load(const DataNode& n, int& v) { v = n.AsInt(); }
};
template <>
struct FieldTraits<float> {
    static void Load(const DataNode& n, float& v) { v = n.AsFloat(); }
};
template <>
struct FieldTraits<double> {
    static void Load(const DataNode& n, double& v) { v = n.AsDouble(); }
};
template <>
struct FieldTraits<std::string> {
    static void Load(const DataNode& n, std::string& v) { v = n.AsString(); }
};
template <>
struct FieldTraits<Vec2> {
    static void Load(const DataNode& n, Vec2& v) { v = n.AsVec2(); }
};
template <>
struct FieldTraits<Vec3> {
    static void Load(const DataNode& n, Vec3& v) { v = n.AsVec3(); }
};
template <>
struct FieldTraits<Color> {
    static void Load(const DataNode& n, Color& v) { v = n.AsColor(); }
};
/// Rotations are written as Euler angles in degrees.
template <>
struct FieldTraits<Quat> {
    static void Load(const DataNode& n, Quat& v) { v = math::FromEuler(n.AsVec3()); }
};

/// Enums are written as their number.
template <typename E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Load(const DataNode& n, E& v) { v = static_cast<E>(n.AsInt()); }
};

template <typename T>
struct FieldTraits<std::vector<T>> {
    static void Load(const DataNode& n, std::vector<T>& v) {
        if (!n.IsSequence() && !n.IsNull()) n.Fail("expected a list");
        v.assign(n.Size(), T{});
        for (size_t i = 0; i < v.size(); ++i) FieldTraits<T>::Load(n[i], v[i]);
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CloneMap& map) {
        to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i) detail::CopyField<T>(&from[i], &to[i], map);
    }
};

/// A table of named values is a map: `{_Start: 120, _End: 40}`.
template <typename T>
struct FieldTraits<std::map<std::string, T, std::less<>>> {
    static void Load(const DataNode& n, std::map<std::string, T, std::less<>>& v) {
        if (!n.IsMap() && !n.IsNull()) n.Fail("expected a map");
        v.clear();
        if (n.IsNull()) return;
        for (const std::string& key : n.Keys()) FieldTraits<T>::Load(n[key], v[key]);
    }
};

/// Flags are a list of booleans; `std::vector<bool>` packs its items, so it has its own loader.
template <>
struct FieldTraits<std::vector<bool>> {
    static void Load(const DataNode& n, std::vector<bool>& v) {
        if (!n.IsSequence() && !n.IsNull()) n.Fail("expected a list");
        v.assign(n.Size(), false);
        for (size_t i = 0; i < v.size(); ++i) v[i] = n[i].AsBool();
    }
};

} // namespace engine

namespace engine {

/// A plain record whose fields are named like a component's, for lists inside data assets:
///
///     struct LevelEntry : Describable {
///         std::string name; int stars = 0;
///         void Describe(Fields& f) override { f("name", name)("stars", stars); }
///     };
struct Describable {
    virtual ~Describable() = default;
    virtual void Describe(Fields& fields) = 0;
};

/// Loads the fields of `target` from a map node; an unknown key is an error naming its line.
void LoadFields(const DataNode& map, Describable& target, std::string_view what);

template <typename T>
struct FieldTraits<T, std::enable_if_t<std::is_base_of_v<Describable, T>>> {
    static void Load(const DataNode& node, T& value) { LoadFields(node, value, "record"); }
};

} // namespace engine
