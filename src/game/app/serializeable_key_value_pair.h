#pragma once
/// One entry of a dictionary, for formats that keep lists but not dictionaries:
///
///     auto pairs = Extensions::GetAsSerializableKeyValuePairList(&scores);
///     std::map<std::string, int> back = SerializeableKeyValuePair<std::string, int>::GetListAsDictionary(&pairs);

#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace game {

template <typename K, typename V>
class SerializeableKeyValuePair {
public:
    SerializeableKeyValuePair() = default;
    SerializeableKeyValuePair(K key, V value) : _key(std::move(key)), _value(std::move(value)) {}

    const K& key() const { return _key; }
    void set_key(K key) { _key = std::move(key); }
    const V& value() const { return _value; }
    void set_value(V value) { _value = std::move(value); }

    /// A dictionary of the pairs, added in order; empty for no list. A key that comes twice throws
    /// `std::invalid_argument`, as adding it to a dictionary does.
    static std::map<K, V> GetListAsDictionary(const std::vector<SerializeableKeyValuePair>* list) {
        std::map<K, V> dictionary;
        if (list)
            for (const auto& pair : *list) Add(dictionary, pair);
        return dictionary;
    }

    /// Adds the pair to a dictionary; a key it holds already throws `std::invalid_argument`.
    static void Add(std::map<K, V>& dictionary, const SerializeableKeyValuePair& pair) {
        if (!dictionary.emplace(pair.key(), pair.value()).second)
            throw std::invalid_argument("An item with the same key has already been added.");
    }

private:
    K _key{};
    V _value{};
};

} // namespace game
