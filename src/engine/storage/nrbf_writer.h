#pragma once
/// Writes an object graph (see `nrbf_value.h`) as an MS-NRBF binary serialization stream.
///
/// The records come in the order and with the ids that the format's usual writer gives them: the root
/// is object 1; ids are handed out as objects are met; a text is written where it is met; an object or
/// array held by a member is referred to there and written after the record that holds it, in the order
/// they were met; a value type is written in place; a class written once is named by the id of its
/// first object; a library is written just before the first record that needs it; runs of nulls in an
/// array are written as one record.

#include "engine/storage/nrbf_value.h"

#include <string>

namespace engine {

class NrbfWriter {
public:
    /// The stream alone: header, records, end record.
    static std::string Write(const NrbfValue& root);

    /// The stream followed by zero bytes up to the capacity of the growable buffer it was written
    /// into, piece by piece: the buffer starts empty, and a piece that does not fit makes it the largest
    /// of the length needed, `FIRST_CAPACITY` and twice its size.
    static std::string WriteBuffer(const NrbfValue& root);

    static constexpr size_t FIRST_CAPACITY = 256; // bytes
};

} // namespace engine
