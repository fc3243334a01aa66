/*
 * Passes a component's enabling, routines and delayed calls on to the world and its scheduler, and
 * keeps the registry that maps type names to factories. Registry entries are added by name or, for
 * a type without one, on first request under its demangled C++ name.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

#include <cxxabi.h>
#include <map>

namespace engine {
namespace {

// A function-local static, because `REGISTER_COMPONENT` fills the map during static initialisation
// of other source files, whose order is not fixed. `std::less<>` lets `Find` search by string_view
// without building a string.
std::map<std::string, std::unique_ptr<ComponentType>, std::less<>>& Types() {
    static std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> types;
    return types;
}

RoutineScheduler& Scheduler() { return World::Current().Routines(); }

} // namespace

// The derived part is already gone here, so `Unregister` cannot reach any override of this
// component. One without an object or a world has nothing to unregister.
Component::~Component() {
    if (_object && _object->GetWorld()) _object->GetWorld()->Unregister(*this);
}

Transform& Component::transform() const { return _object->transform(); }

const std::string& Component::TypeName() const {
    static const std::string unknown = "Component";
    return _type ? _type->name : unknown;
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    // Stored before the world is told, so code it calls sees the new value. On an inactive object
    // only this flag changes.
    _enabled = enabled;
    World* world = _object ? _object->GetWorld() : nullptr;
    if (!world || !_object->IsActiveInHierarchy()) return;
    if (enabled)
        world->ActivateComponent(*this);
    else
        world->DeactivateComponent(*this);
}

bool Component::IsActiveAndEnabled() const { return _enabled && _object && _object->IsActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(std::string name, Routine routine) {
    // Only the object's activity is tested: a disabled component on an active object can still
    // start routines. A refusal gives an empty handle.
    if (!_object || !_object->IsActiveInHierarchy()) {
        Log::Warn("Routine '{}' not started: '{}' is inactive", name, _object ? _object->Name() : "");
        return {};
    }
    return Scheduler().Start(*this, std::move(name), std::move(routine));
}

void Component::StopRoutine(std::string_view name) {
    // Without a current world there is nothing to stop, so this does nothing.
    if (World* world = World::CurrentOrNull()) world->Routines().Stop(*this, name);
}
void Component::StopRoutine(RoutineHandle handle) {
    if (World* world = World::CurrentOrNull()) world->Routines().Stop(handle);
}
void Component::StopAllRoutines() {
    if (World* world = World::CurrentOrNull()) world->Routines().StopAll(*this);
}
bool Component::IsRoutineRunning(std::string_view name) const {
    World* world = World::CurrentOrNull();
    return world && world->Routines().IsRunning(*this, name);
}
void Component::Invoke(double seconds, std::function<void()> action, std::string name) {
    Scheduler().Invoke(*this, seconds, std::move(action), std::move(name));
}
void Component::CancelInvoke(std::string_view name) {
    if (World* world = World::CurrentOrNull()) world->Routines().CancelInvoke(*this, name);
}

const ComponentType* ComponentRegistry::Add(const char* name, std::function<std::unique_ptr<Component>()> create) {
    auto& types = Types();
    auto& slot = types[name];
    if (slot) Log::Error("Component type {} registered twice", name);
    slot = std::make_unique<ComponentType>(ComponentType{name, std::move(create)});
    return slot.get();
}

const ComponentType* ComponentRegistry::AddUnnamed(const char* mangled,
                                                   std::function<std::unique_ptr<Component>()> create) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    auto& slot = Types()[name];
    // An entry already under this name is kept and the new factory dropped, so pointers to it stay
    // valid.
    if (!slot) slot = std::make_unique<ComponentType>(ComponentType{name, std::move(create)});
    return slot.get();
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    auto& types = Types();
    auto it = types.find(name);
    return it == types.end() ? nullptr : it->second.get();
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, type] : Types()) names.push_back(name);
    return names;
}

} // namespace engine
