#pragma once
/// Everything that game code can hold a reference to: scene objects, components, and a few engine objects.
///
/// Game code never keeps a raw pointer across frames. It keeps a `Ref<T>`, a weak handle that reads as
/// none once its target is gone:
///
///     Ref<Rigidbody> _body = GetComponent<Rigidbody>();
///     ...
///     if (_body) _body->WakeUp();
///
/// A handle is a slot index and a generation in one table, so a stale handle can never reach a new
/// object that reuses the slot, and looking one up costs an array read.

#include <cstdint>
#include <functional>
#include <type_traits>

namespace engine {

struct Handle {
    uint32_t index = 0; // 0 is never used: a default handle is none
    uint32_t generation = 0;

    explicit operator bool() const { return index != 0; }
    friend bool operator==(const Handle&, const Handle&) = default;
    friend auto operator<=>(const Handle&, const Handle&) = default;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Handle GetHandle() const { return _handle; }
    /// Looks a handle up; null once the object is gone.
    static Object* Find(Handle handle);
    /// Objects alive now, for leak checks.
    static size_t LiveCount();

    /// From the moment the world begins its destroy hooks until it is deleted; events no longer call it.
    bool IsBeingDestroyed() const { return _beingDestroyed; }

protected:
    void MarkBeingDestroyed() { _beingDestroyed = true; }

private:
    Handle _handle;
    bool _beingDestroyed = false;
};

/// A weak reference to an `Object` of type `T`. Reads as none (false, null) once the object is destroyed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _handle(object ? static_cast<const Object*>(object)->GetHandle() : Handle{}) {}
    Ref(T& object) : Ref(&object) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return static_cast<T*>(Object::Find(_handle)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }

    /// The same object as another type, or none if it is not one.
    template <typename U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    Handle GetHandle() const { return _handle; }
    void Reset() { _handle = {}; }

    template <typename U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    Handle _handle;
};

} // namespace engine

template <typename T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& ref) const noexcept {
        const engine::Handle h = ref.GetHandle();
        return std::hash<uint64_t>{}((uint64_t(h.index) << 32) | h.generation);
    }
};
