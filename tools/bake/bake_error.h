#pragma once

#include <stdexcept>
#include <string>

namespace bake {

/// A bake that cannot go on. The message is written for the person who wrote the asset:
/// it starts with the file (and line, where there is one) that needs fixing.
class BakeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace bake
