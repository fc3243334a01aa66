#pragma once
// Pieces of the invention text for tests that write one by hand.

#include <string>

namespace testing_support {

/// One saved item: its place among the parts, template name, position "(x,y,z)" and extras, unturned and
/// at scale 1.
inline std::string Item(int index, const std::string& name, const std::string& position, const std::string& extras) {
    return "[I]:[D]:" + std::to_string(index) + ":[D][N]:" + name + ":[N][P]:" + position +
           ":[P][R]:(0.00, 0.00, 0.00):[R][S]:(1,1,1):[S][A]:" + extras + ":[A]:[I]";
}

} // namespace testing_support
