#pragma once
/// Small operations on lists with index access.

#include <cstddef>
#include <random>
#include <utility>

namespace game {

class ListExtension {
public:
    template <typename List>
    static void Swap(List& list, size_t i, size_t j) {
        using std::swap;
        swap(list[i], list[j]);
    }

    /// Puts the items in a random order: each position in turn takes the item of a position drawn from
    /// itself to the end.
    template <typename List, typename Random>
    static void Shuffle(List& list, Random& random) {
        const size_t count = list.size();
        for (size_t i = 0; i + 1 < count; ++i) {
            std::uniform_int_distribution<size_t> pick(i, count - 1);
            Swap(list, i, pick(random));
        }
    }

    /// The same with the game's shared generator, for orders that nothing repeatable depends on.
    template <typename List>
    static void Shuffle(List& list) {
        static std::mt19937 shared{std::random_device{}()};
        Shuffle(list, shared);
    }

    /// The item at `index` counted round the list, so that -1 is the last and `size()` the first. The
    /// list must not be empty.
    template <typename List>
    static auto& GetIndexWrapped(List& list, long index) {
        const long count = static_cast<long>(list.size());
        return list[static_cast<size_t>(((index % count) + count) % count)];
    }
};

} // namespace game
