#pragma once
/// A sample record that keys a dictionary in the developer's dictionary test (`TestDictionarySerialize`).

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

struct KeyObject {
    static constexpr std::string_view NRBF_CLASS = "KeyObject";

    std::string name;
    int32_t slotId = 0;

    template <typename Fields>
    void DescribeNrbf(Fields& fields) {
        fields("name", name)("slotId", slotId);
    }
    auto operator<=>(const KeyObject&) const = default;
};

} // namespace game
