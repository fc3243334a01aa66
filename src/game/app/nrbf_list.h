#pragma once
/// A list as the preferences keep it: the class library's generic list, which a stream records with its
/// item array (as long as the list's capacity), its size and its version. A plain `std::vector` member
/// is an array instead.
///
///     PreferencesHelper::SaveObject(NrbfList<std::string>{{"anna@example.org"}}, "Addresses");

#include <vector>

namespace game {

template <typename T>
struct NrbfList {
    std::vector<T> items;

    bool operator==(const NrbfList&) const = default;
};

} // namespace game
