#pragma once
/// A read-only view of one node of a data file (a template, scene or data asset), which knows where it
/// came from so that every complaint can name the file and the line.

#include "engine/core/math.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class LoadContext;

/// A fault in a data file. Its message starts with "file:line: ".
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataNode {
public:
    DataNode();
    ~DataNode();
    DataNode(const DataNode&);
    DataNode& operator=(const DataNode&);

    /// Parses a whole document. Throws DataError on a syntax error.
    static DataNode Parse(std::string_view text, std::string file);
    /// Parses the data resource `name` ("Parts/Ball"). Throws DataError if it is unknown or broken.
    static DataNode Load(std::string_view name);
    /// Parses those of the data resources `names` that can be read side by side on the machine's cores,
    /// for the next `Load` of each, which then only takes the result: a screen that builds a hundred
    /// templates at once waits for the longest parse rather than for all of them. A broken one is
    /// left for its `Load`, which reports it as ever.
    static void Preload(const std::vector<std::string>& names);

    bool IsDefined() const; // false for a missing key
    bool IsNull() const;
    bool IsScalar() const;
    bool IsSequence() const;
    bool IsMap() const;

    /// Scalars. Each throws DataError naming the place if the node is not of that form.
    std::string AsString() const;
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    int AsInt() const;
    bool AsBool() const;
    /// [x, y] and [x, y, z]; a missing z reads as 0.
    Vec2 AsVec2() const;
    Vec3 AsVec3() const;
    /// [r, g, b], [r, g, b, a], or "#rrggbb" / "#rrggbbaa".
    Color AsColor() const;

    /// Sequence items.
    size_t Size() const;
    DataNode operator[](size_t index) const;
    /// Map lookup; an undefined node when the key is absent.
    DataNode operator[](std::string_view key) const;
    bool Has(std::string_view key) const { return (*this)[key].IsDefined(); }
    /// Keys of a map in file order.
    std::vector<std::string> Keys() const;

    /// "assets/Parts/Ball.yaml:12".
    std::string Where() const;
    const std::string& File() const;
    int Line() const;
    [[noreturn]] void Fail(std::string_view message) const;

    /// The loader that is reading this node, for fields that need more than the node (references).
    LoadContext* Context() const;
    DataNode WithContext(LoadContext* context) const;

private:
    struct Impl;
    explicit DataNode(std::shared_ptr<Impl> impl);
    std::shared_ptr<Impl> _impl;
};

} // namespace engine
