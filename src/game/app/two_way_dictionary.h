#pragma once
/// A one-to-one map that can be read from either side:
///
///     TwoWayDictionary<std::string, int> levels;
///     levels.Add("Level01_04", 4);
///     levels[4];            // "Level01_04"
///     levels["Level01_04"]; // 4
///
/// Both sides are unique: a pair is refused (with a warning) when either of its keys is already stored.
/// The side is chosen by the argument's type, so the two key types must differ. Reading a key that is
/// not stored throws `std::out_of_range`, as a map's `at` does.

#include "engine/core/log.h"

#include <concepts>
#include <type_traits>
#include <unordered_map>

namespace game {

template <typename T1, typename T2>
requires(!std::same_as<T1, T2>) class TwoWayDictionary {
public:
    int Count() const { return static_cast<int>(_forward.size()); }

    /// Adds the pair; false, changing nothing, when either key is none (a null pointer) or already stored.
    bool Add(const T1& key1, const T2& key2) {
        if (IsNone(key1) || IsNone(key2)) {
            engine::Log::Warn("TwoWayDictionary failed to add values! One or both are null!");
            return false;
        }
        if (Contains(key1) || Contains(key2)) {
            engine::Log::Warn("TwoWayDictionary failed to add values! One or both already appears in collection");
            return false;
        }
        _forward.emplace(key1, key2);
        _reverse.emplace(key2, key1);
        return true;
    }

    /// Removes the key's pair from both sides; nothing when the key is not stored.
    void Remove(const T1& key) {
        if (auto it = _forward.find(key); it != _forward.end()) {
            _reverse.erase(it->second);
            _forward.erase(it);
        }
    }
    void Remove(const T2& key) {
        if (auto it = _reverse.find(key); it != _reverse.end()) {
            _forward.erase(it->second);
            _reverse.erase(it);
        }
    }

    bool Contains(const T1& key) const { return _forward.contains(key); }
    bool Contains(const T2& key) const { return _reverse.contains(key); }

    const T2& operator[](const T1& key) const { return _forward.at(key); }
    const T1& operator[](const T2& key) const { return _reverse.at(key); }

    /// Pairs the stored `key` with a new partner. Refused (with a warning) when `value` is already stored.
    void Set(const T1& key, const T2& value) { Repair(_forward, _reverse, key, value); }
    void Set(const T2& key, const T1& value) { Repair(_reverse, _forward, key, value); }

private:
    template <typename T>
    static bool IsNone(const T& key) {
        if constexpr (std::is_pointer_v<T>)
            return key == nullptr;
        else
            return false;
    }

    template <typename Map, typename Back, typename Key, typename Value>
    static void Repair(Map& map, Back& back, const Key& key, const Value& value) {
        if (back.contains(value)) {
            engine::Log::Warn("TwoWayDictionary failed to set value {}! This value already appears in collection",
                              value);
            return;
        }
        auto& partner = map.at(key);
        back.erase(partner);
        back.emplace(value, key);
        partner = value;
    }

    std::unordered_map<T1, T2> _forward;
    std::unordered_map<T2, T1> _reverse;
};

} // namespace game
