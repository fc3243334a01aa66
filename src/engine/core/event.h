#pragma once
/// A typed list of subscribers, called in the order they subscribed.
///
///     static Event<> stopInventionEvent;
///     stopInventionEvent.Subscribe(this, &Bell::Reset);   // ends when this component is destroyed
///     stopInventionEvent.Raise();
///
/// A raise walks a snapshot taken when it begins: a handler that unsubscribes, or is unsubscribed, during
/// the raise is still called in it, and one that subscribes during it is first called by the next raise.
/// A handler whose owner has been destroyed is dropped and never called. That holds from the moment the
/// world begins the owner's destroy hooks, so a hook that raises an event is not heard by anything else
/// destroyed in the same batch, and a component need not unsubscribe its own handlers in `OnDestroy`.
///
/// The same member function of the same owner may be subscribed more than once; it is then called once per
/// subscription, and unsubscribing that pair removes only its latest subscription.

#include "engine/core/object.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Identifies one subscription, for unsubscribing without an owner.
using SubscriptionId = uint64_t;

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// Subscribes a member function of `owner`; the subscription ends when `owner` is destroyed.
    template <typename C>
    requires std::is_base_of_v<Object, C> SubscriptionId Subscribe(C* owner, void (C::*method)(Args...)) {
        Ref<C> ref(owner);
        const SubscriptionId id = Add(owner->GetHandle(), [ref, method](Args... args) {
            if (C* target = ref.Get()) (target->*method)(args...);
        });
        _entries.back().method = KeyOf(method);
        return id;
    }

    /// Subscribes a function that lives as long as `owner`.
    SubscriptionId Subscribe(const Object* owner, Handler handler) {
        return Add(owner->GetHandle(), std::move(handler));
    }

    /// Subscribes a function with no owner; it lives until unsubscribed by id.
    SubscriptionId Subscribe(Handler handler) { return Add({}, std::move(handler)); }

    /// Ends every subscription of `owner`.
    void Unsubscribe(const Object* owner) {
        if (!owner) return;
        Handle h = owner->GetHandle();
        std::erase_if(_entries, [h](const Entry& e) { return e.owner == h; });
    }
    /// Ends the latest subscription of that member function of `owner`; nothing if there is none.
    template <typename C>
    void Unsubscribe(C* owner, void (C::*method)(Args...)) {
        if (!owner) return;
        const Handle h = static_cast<const Object*>(owner)->GetHandle();
        const MethodKey key = KeyOf(method);
        for (auto it = _entries.rbegin(); it != _entries.rend(); ++it)
            if (it->owner == h && it->method == key) {
                _entries.erase(std::next(it).base());
                return;
            }
    }
    void Unsubscribe(SubscriptionId id) {
        std::erase_if(_entries, [id](const Entry& e) { return e.id == id; });
    }
    void Clear() { _entries.clear(); }

    /// Calls every subscriber; does nothing without subscribers.
    void Raise(Args... args) {
        if (_entries.empty()) return;
        std::vector<Entry> snapshot = _entries;
        bool anyGone = false;
        for (const Entry& entry : snapshot) {
            if (Hears(entry))
                (*entry.handler)(args...);
            else
                anyGone = true;
        }
        if (anyGone) Prune();
    }

    /// Subscribers whose owners are alive and not being destroyed.
    size_t Count() const {
        size_t n = 0;
        for (const Entry& e : _entries) n += Hears(e) ? 1 : 0;
        return n;
    }
    bool HasSubscribers() const { return Count() != 0; }

private:
    // A member function pointer's bytes: equal for the same function, also a virtual one.
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;
    template <typename M>
    static MethodKey KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    struct Entry {
        SubscriptionId id;
        Handle owner;
        std::shared_ptr<Handler> handler;
        MethodKey method{}; // zero for a subscription that is not a member function
    };

    static bool Hears(const Entry& e) {
        if (!e.owner) return true;
        const Object* owner = Object::Find(e.owner);
        return owner && !owner->IsBeingDestroyed();
    }
    SubscriptionId Add(Handle owner, Handler handler) {
        Prune();
        const SubscriptionId id = NextId();
        _entries.push_back({id, owner, std::make_shared<Handler>(std::move(handler))});
        return id;
    }
    void Prune() {
        std::erase_if(_entries, [](const Entry& e) { return e.owner && !Object::Find(e.owner); });
    }
    static SubscriptionId NextId() {
        static SubscriptionId next = 0;
        return ++next;
    }

    std::vector<Entry> _entries;
};

} // namespace engine
