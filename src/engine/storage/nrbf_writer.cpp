/*
 * Turns a graph of values into a stream of binary records. `GraphWriter` decides which records
 * come and with which ids, while `Output` appends their bytes and tracks the capacity of an
 * imagined growing buffer. `Run` writes the header, queues the root and drains the queue; writing
 * one object or array may queue more through `ReferenceId`, so the graph is walked breadth first
 * and cycles end at the id map. Objects, arrays, texts and libraries draw on one id counter, so
 * changing the order of calls changes the output.
 */
#include "engine/storage/nrbf_writer.h"

#include "engine/core/log.h"
#include "engine/storage/nrbf_records.h"

#include <algorithm>
#include <deque>
#include <map>
#include <unordered_map>

namespace engine {

// Gives both the stride of an element in an array's packed data and the number of bytes written
// for one value; a type not listed counts as 0 bytes, so nothing is written for it.
size_t NrbfPrimitiveSize(NrbfPrimitive type) {
    switch (type) {
    case NrbfPrimitive::Boolean:
    case NrbfPrimitive::Byte:
    case NrbfPrimitive::SByte:
        return 1;
    case NrbfPrimitive::Int16:
    case NrbfPrimitive::UInt16:
        return 2;
    case NrbfPrimitive::Int32:
    case NrbfPrimitive::UInt32:
    case NrbfPrimitive::Single:
        return 4;
    case NrbfPrimitive::Double:
    case NrbfPrimitive::Int64:
    case NrbfPrimitive::UInt64:
    case NrbfPrimitive::TimeSpan:
    case NrbfPrimitive::DateTime:
        return 8;
    }
    return 0;
}

namespace {

using namespace nrbf_records;

/// The bytes written so far, and the capacity a growable buffer would have after the same writes.
class Output {
public:
    void Byte(uint8_t value) { Piece(&value, 1); }
    void Int(int32_t value) { Piece(&value, 4); }
    // Copies the first `size` bytes of `bits` as they lie in memory, which on a little-endian
    // machine is lowest byte first. `size` must not exceed 8.
    void Bits(uint64_t bits, size_t size) { Piece(&bits, size); }
    void Bytes(std::string_view bytes) { Piece(bytes.data(), bytes.size()); }
    /// Its length in 7-bit groups, low first, then its UTF-8 bytes in small pieces, as a text writer
    /// hands them on.
    void String(std::string_view text) {
        // A length of 300 becomes 0xAC 0x02: the low seven bits (44) with the "more follows" bit,
        // then 300 >> 7 = 2. An empty text still writes one zero byte.
        for (size_t length = text.size();; length >>= 7) {
            Byte(uint8_t((length & 0x7f) | (length > 0x7f ? 0x80 : 0)));
            if (length <= 0x7f) break;
        }
        // The split leaves the bytes alone but changes the capacity. With 250 bytes in a buffer of
        // 256, a text of 600 goes to 512 and then 1024 in pieces; in one piece it would go
        // straight to 850.
        for (size_t at = 0; at < text.size(); at += TEXT_PIECE) Bytes(text.substr(at, TEXT_PIECE));
    }

    std::string Stream() const { return _bytes; }
    std::string Buffer() const {
        std::string buffer = _bytes;
        // This only ever pads, because `Piece` keeps the capacity at or above the length.
        buffer.resize(_capacity, '\0');
        return buffer;
    }

private:
    static constexpr size_t TEXT_PIECE = 85; // UTF-8 bytes a text writer passes on at a time

    void Piece(const void* data, size_t size) {
        const size_t needed = _bytes.size() + size;
        // From a capacity of 256, a piece that needs 257 bytes gives 512, and one that needs 1000
        // gives exactly 1000.
        if (needed > _capacity) _capacity = std::max({needed, NrbfWriter::FIRST_CAPACITY, _capacity * 2});
        _bytes.append(static_cast<const char*>(data), size);
    }

    std::string _bytes;
    size_t _capacity = 0;
};

// Good for one `Run`: the ids, known classes and known libraries belong to a single stream, and
// the output is moved out at the end.
class GraphWriter {
public:
    Output Run(const NrbfValue& root) {
        _out.Byte(SERIALIZED_STREAM_HEADER);
        // The root's id is announced before the root is written. It holds because `_nextId` starts
        // at the same value and the root takes the first id, ahead of its own library.
        _out.Int(ROOT_ID);
        _out.Int(HEADER_ID);
        _out.Int(MAJOR_VERSION);
        _out.Int(MINOR_VERSION);
        if (const std::string* text = root.AsString()) {
            _out.Byte(BINARY_OBJECT_STRING);
            _out.Int(NewId());
            _out.String(*text);
        } else if (root.AsObject() || root.AsArray()) {
            // Called for its side effect: it queues the root, and the loop below does the writing.
            ReferenceId(root);
        } else {
            Log::Error("A binary stream's root must be an object, an array or a text");
        }
        while (!_pending.empty()) {
            // The entry is copied out first, since the pop destroys it and the write below may
            // append to the same queue.
            const auto [value, id] = _pending.front();
            _pending.pop_front();
            if (const NrbfObject* object = value.AsObject())
                WriteObject(*object, id);
            else
                WriteArray(*value.AsArray(), id);
        }
        _out.Byte(MESSAGE_END);
        return std::move(_out);
    }

private:
    int32_t NewId() { return _nextId++; }

    /// The id of an object or array written later, handed out the first time it is met.
    int32_t ReferenceId(const NrbfValue& value) {
        // Identity is the address: one object met twice gets one id, while two equal but separate
        // objects get two.
        const void* key = value.AsObject() ? static_cast<const void*>(value.AsObject()) : value.AsArray();
        if (auto known = _ids.find(key); known != _ids.end()) return known->second;
        const int32_t id = NewId();
        // Entered before the object is written, so an object that refers back to itself finds its
        // id instead of being queued again.
        _ids.emplace(key, id);
        _pending.emplace_back(value, id);
        return id;
    }

    // The first request for a library writes a whole record on the spot, so it must come between
    // records. Inside a record the library must already be known, so that only the id is looked
    // up.
    int32_t LibraryId(const std::string& library) {
        if (auto known = _libraries.find(library); known != _libraries.end()) return known->second;
        const int32_t id = NewId();
        _libraries.emplace(library, id);
        _out.Byte(BINARY_LIBRARY);
        _out.Int(id);
        _out.String(library);
        return id;
    }

    // Call before the first byte of a record that describes `type`; `WriteTypeInfo` then finds the
    // library already written.
    void NeedLibraryOf(const NrbfType& type) {
        if (type.kind == NrbfKind::Class) LibraryId(type.library);
    }

    void WriteTypeInfo(const NrbfType& type) {
        switch (type.kind) {
        case NrbfKind::Primitive:
        case NrbfKind::PrimitiveArray:
            _out.Byte(uint8_t(type.primitive));
            break;
        case NrbfKind::SystemClass:
            _out.String(type.className);
            break;
        case NrbfKind::Class:
            _out.String(type.className);
            _out.Int(LibraryId(type.library));
            break;
        default:
            break;
        }
    }

    // `id` is negative for a value type written in place, and positive for a queued object.
    void WriteObject(const NrbfObject& object, int32_t id) {
        if (!object.library.empty()) LibraryId(object.library);
        for (const auto& member : object.members) NeedLibraryOf(member.type);

        // Only the class name and library are compared. Objects that share both must have the same
        // members in the same order, because later ones write their values without names or types.
        const auto key = std::pair(object.className, object.library);
        if (auto known = _classes.find(key); known != _classes.end()) {
            _out.Byte(CLASS_WITH_ID);
            _out.Int(id);
            _out.Int(known->second);
        } else {
            // If the first object has id 5 and the next of its class has id 9, the second record
            // starts with 9 and 5. After a value type, the remembered id is the negative one.
            _classes.emplace(key, id);
            _out.Byte(object.library.empty() ? SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES : CLASS_WITH_MEMBERS_AND_TYPES);
            _out.Int(id);
            _out.String(object.className);
            _out.Int(int32_t(object.members.size()));
            // Three passes, because the record lists all names, then all kinds, then the extra
            // type details, not member by member.
            for (const auto& member : object.members) _out.String(member.name);
            for (const auto& member : object.members) _out.Byte(uint8_t(member.type.kind));
            for (const auto& member : object.members) WriteTypeInfo(member.type);
            if (!object.library.empty()) _out.Int(LibraryId(object.library));
        }
        for (const auto& member : object.members) {
            if (member.type.kind == NrbfKind::Primitive) {
                const auto* primitive = member.value.AsPrimitive();
                if (!primitive || primitive->type != member.type.primitive)
                    Log::Error("Binary stream: member {} of {} is not the primitive it is declared as", member.name,
                               object.className);
                // No type byte precedes the value, so its width must follow the declaration even
                // on a mismatch, or everything after it would be read out of step. A Double in a
                // member declared Int32 gives its low 4 bytes; a missing value gives zeros.
                _out.Bits(primitive ? primitive->bits : 0, NrbfPrimitiveSize(member.type.primitive));
            } else {
                WriteValue(member.value);
            }
        }
    }

    void WriteValue(const NrbfValue& value) {
        if (value.IsNull()) {
            _out.Byte(OBJECT_NULL);
        } else if (const std::string* text = value.AsString()) {
            _out.Byte(BINARY_OBJECT_STRING);
            // Each text takes a fresh id, even when an equal one was written before.
            _out.Int(NewId());
            _out.String(*text);
        } else if (const auto* primitive = value.AsPrimitive()) {
            // Here no declaration tells the reader the type, so it goes in front of the bits.
            _out.Byte(MEMBER_PRIMITIVE_TYPED);
            _out.Byte(uint8_t(primitive->type));
            _out.Bits(primitive->bits, NrbfPrimitiveSize(primitive->type));
        } else if (const NrbfObject* object = value.AsObject(); object && object->isValueType) {
            // Takes the next number from the shared counter and negates it: with 7 next, the
            // object is written as -7 and the following id is 8. Nested value types recurse
            // through here.
            WriteObject(*object, -NewId());
        } else {
            _out.Byte(MEMBER_REFERENCE);
            _out.Int(ReferenceId(value));
        }
    }

    void WriteArray(const NrbfArray& array, int32_t id) {
        const NrbfType& type = array.itemType;
        const int32_t count = int32_t(array.Count());
        switch (type.kind) {
        case NrbfKind::Primitive: {
            _out.Byte(ARRAY_SINGLE_PRIMITIVE);
            _out.Int(id);
            _out.Int(count);
            _out.Byte(uint8_t(type.primitive));
            // Elements lie back to back in `packed`, so the third Int16 is at bytes 4 and 5.
            // One-byte elements go out as a single piece and wider ones singly, which matters for
            // the capacity growth.
            const size_t size = NrbfPrimitiveSize(type.primitive);
            if (size == 1)
                _out.Bytes(array.packed.substr(0, size_t(count)));
            else
                for (int32_t i = 0; i < count; ++i)
                    _out.Bytes(std::string_view(array.packed).substr(size_t(i) * size, size));
            return;
        }
        case NrbfKind::String:
            _out.Byte(ARRAY_SINGLE_STRING);
            break;
        case NrbfKind::Object:
            _out.Byte(ARRAY_SINGLE_OBJECT);
            break;
        default:
            // Must precede the record byte, as it may write a library record of its own.
            NeedLibraryOf(type);
            _out.Byte(BINARY_ARRAY);
            break;
        }
        _out.Int(id);
        if (type.kind != NrbfKind::String && type.kind != NrbfKind::Object) {
            _out.Byte(SINGLE_ARRAY);
            _out.Int(1); // rank
            _out.Int(count);
            _out.Byte(uint8_t(type.kind));
            WriteTypeInfo(type);
        } else {
            _out.Int(count);
        }
        // Nulls are held back until a value or the end follows: [a, null, null, b, null] becomes
        // a, a run of 2, b, and one plain null.
        int32_t nulls = 0;
        for (const NrbfValue& item : array.items) {
            if (item.IsNull()) {
                ++nulls;
                continue;
            }
            WriteNulls(nulls);
            nulls = 0;
            WriteValue(item);
        }
        // Without this last call, nulls at the end would be lost and the array would come out
        // shorter than its count.
        WriteNulls(nulls);
    }

    // Zero writes nothing, 1 takes one byte, 2 to 255 take two, since the count fits in a byte,
    // and from 256 on it takes five.
    void WriteNulls(int32_t count) {
        if (count == 1) {
            _out.Byte(OBJECT_NULL);
        } else if (count > 1 && count < 256) {
            _out.Byte(OBJECT_NULL_MULTIPLE_256);
            _out.Byte(uint8_t(count));
        } else if (count >= 256) {
            _out.Byte(OBJECT_NULL_MULTIPLE);
            _out.Int(count);
        }
    }

    Output _out;
    int32_t _nextId = ROOT_ID;
    std::unordered_map<const void*, int32_t> _ids;
    // Objects and arrays that have an id but no record yet, in the order they were met.
    std::deque<std::pair<NrbfValue, int32_t>> _pending;
    std::map<std::string, int32_t> _libraries;
    std::map<std::pair<std::string, std::string>, int32_t> _classes;
};

} // namespace

std::string NrbfWriter::Write(const NrbfValue& root) { return GraphWriter().Run(root).Stream(); }

std::string NrbfWriter::WriteBuffer(const NrbfValue& root) { return GraphWriter().Run(root).Buffer(); }

} // namespace engine
