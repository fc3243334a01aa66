#pragma once
/// Reads an MS-NRBF binary serialization stream into its object graph (see `nrbf_value.h`).
///
///     if (auto root = NrbfReader::Read(bytes)) if (const NrbfObject* object = root->AsObject()) ...
///
/// Bytes may come from anywhere, so the reader trusts none of them: every length is checked against
/// what is left, arrays and nesting have limits, ids must be unique and refer to records that exist, and
/// a graph that refers to itself, or that shares parts so often that it would be huge written out,
/// is refused. It builds only the records of plain data (classes with
/// members, texts, primitives, one-dimensional arrays, references and nulls); a stream with any other
/// record, or with a fault, gives nothing and one warning that names the fault. Whatever follows the
/// end record, such as the zeros of a buffer, is never looked at.

#include "engine/storage/nrbf_value.h"

#include <optional>
#include <string_view>

namespace engine {

class NrbfReader {
public:
    /// The items that all arrays of one stream may hold together, and the values that its graph may
    /// hold with every shared part counted wherever it is held (so that copying it out stays bounded):
    /// far more than any record of the game, far less than a hostile stream could ask for.
    static constexpr size_t MAX_ITEMS = 1 << 20;
    /// How deeply records may nest in place.
    static constexpr int MAX_DEPTH = 64;

    static std::optional<NrbfValue> Read(std::string_view bytes);
};

} // namespace engine
