#pragma once
/// Dictionaries to lists of pairs and back (see `SerializeableKeyValuePair`).

#include "game/app/serializeable_key_value_pair.h"

#include <map>
#include <vector>

namespace game {

class Extensions {
public:
    /// One pair per entry, in the dictionary's order; empty for no dictionary.
    template <typename K, typename V>
    static std::vector<SerializeableKeyValuePair<K, V>>
    GetAsSerializableKeyValuePairList(const std::map<K, V>* dictionary) {
        std::vector<SerializeableKeyValuePair<K, V>> list;
        if (dictionary)
            for (const auto& [key, value] : *dictionary) list.emplace_back(key, value);
        return list;
    }

    /// Adds every pair of the list, in order; nothing for no list. A key the dictionary holds already
    /// throws `std::invalid_argument`.
    template <typename K, typename V>
    static void Populate(std::map<K, V>& dictionary, const std::vector<SerializeableKeyValuePair<K, V>>* list) {
        if (list)
            for (const auto& pair : *list) SerializeableKeyValuePair<K, V>::Add(dictionary, pair);
    }
};

} // namespace game
