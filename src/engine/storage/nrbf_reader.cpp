/*
 * Reads a binary stream in two passes. The first walks the bytes once and files each object, array
 * and text under its id, with links between them kept as bare ids. The second starts at the root
 * id and turns those records into shared `NrbfValue` nodes, which is why a record may refer to one
 * that comes later in the stream. Any fault throws from wherever it is found and ends the whole
 * read, so no partial graph gets out. One parser serves one stream, since its position, tables and
 * totals are never reset.
 */
#include "engine/storage/nrbf_reader.h"

#include "engine/core/log.h"
#include "engine/storage/nrbf_records.h"

#include <fmt/format.h>

#include <unordered_map>
#include <unordered_set>

namespace engine {
namespace {

using namespace nrbf_records;

/// Why a stream was refused; thrown inside the reader only, and caught where it starts.
struct Fault {
    std::string reason;
};

/// A record met before the graph is put together: an object or array refers to others by id.
struct Ref {
    // A record written in place is filed under its own id as well, so its holder keeps a `Ref` to
    // it just like an explicit reference.
    int32_t id;
};
using Parsed = std::variant<std::monostate, NrbfValue::Primitive, Ref>;

// What one class record declares. Later objects of the class share it through a pointer instead of
// repeating the names.
struct ClassInfo {
    std::string name;
    // Stays empty for the two system class records, which carry no library id.
    std::string library;
    std::vector<std::string> memberNames;
    std::vector<NrbfType> memberTypes; // empty when the record gave no types: each value is a record then
};

struct ParsedObject {
    std::shared_ptr<const ClassInfo> info;
    // One for each of `info->memberNames`, in the same order.
    std::vector<Parsed> values;
    bool isValueType = false;
};

// Only one of the two stores is filled: `packed` holds the raw bytes of primitive items, `items`
// holds everything else.
struct ParsedArray {
    NrbfType itemType;
    std::vector<Parsed> items;
    std::string packed;
};

using Entry = std::variant<std::string, ParsedObject, ParsedArray>;

class StreamParser {
public:
    explicit StreamParser(std::string_view bytes) : _bytes(bytes) {}

    // Checks the header, files records up to the end mark, and only then builds. A stream without
    // the end mark runs out of bytes and is refused.
    NrbfValue Run() {
        if (Byte() != SERIALIZED_STREAM_HEADER) throw Fault{"it does not start with a header"};
        const int32_t rootId = Int();
        Int(); // the header id, which nothing uses
        if (const int32_t major = Int(); major != MAJOR_VERSION) throw Fault{fmt::format("version {}", major)};
        Int(); // minor version
        for (;;) {
            const uint8_t type = Byte();
            if (type == MESSAGE_END) break;
            ReadRecord(type, 0);
        }
        return Build(rootId, 0);
    }

private:
    // ---- bytes
    size_t Left() const { return _bytes.size() - _at; }
    // Must come before every access to `_bytes`, since nothing after it checks the range again.
    void Need(size_t count) const {
        if (Left() < count) throw Fault{"it ends early"};
    }
    uint8_t Byte() {
        Need(1);
        return uint8_t(_bytes[_at++]);
    }
    // Copies `size` bytes, 8 at most, into the low end of a zeroed word. The bytes FF FF FF FF
    // give 0xFFFFFFFF, which `Int` then turns into -1.
    uint64_t Bits(size_t size) {
        Need(size);
        uint64_t bits = 0;
        std::memcpy(&bits, _bytes.data() + _at, size);
        _at += size;
        return bits;
    }
    int32_t Int() { return int32_t(uint32_t(Bits(4))); }
    // The length comes in groups of 7 bits, lowest first, and a set top bit means another follows.
    // The bytes 0x96 0x01 give 22 + (1 << 7) = 150.
    std::string String() {
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            // Five bytes use the shifts 0 to 28, so a sixth is refused before it is read.
            if (shift > 28) throw Fault{"a text's length is too long to be one"};
            const uint8_t part = Byte();
            length |= uint32_t(part & 0x7f) << shift;
            if (!(part & 0x80)) break;
        }
        Need(length);
        std::string text(_bytes.substr(_at, length));
        _at += length;
        return text;
    }
    int32_t Count() {
        const int32_t count = Int();
        // Callers cast the count to `size_t`, where a negative one would become enormous.
        if (count < 0) throw Fault{fmt::format("a count of {}", count)};
        return count;
    }

    NrbfValue::Primitive Primitive(uint8_t code) {
        const auto type = NrbfPrimitive(code);
        const size_t size = NrbfPrimitiveSize(type);
        // Refused here because a size of 0 would read no bytes and leave the position wrong for
        // all that follows.
        if (size == 0) throw Fault{fmt::format("primitive type {} is not one it reads", code)};
        return {type, Bits(size)};
    }

    // Reads what follows a kind code: a primitive code, a class name, a class name with a library
    // id, or nothing. Having refused primitives of size 0, it lets later code read and divide by
    // that size unchecked.
    NrbfType TypeInfo(uint8_t code) {
        if (code > uint8_t(NrbfKind::PrimitiveArray)) throw Fault{fmt::format("member type {}", code)};
        NrbfType type;
        type.kind = NrbfKind(code);
        switch (type.kind) {
        case NrbfKind::Primitive:
        case NrbfKind::PrimitiveArray:
            type.primitive = NrbfPrimitive(Byte());
            if (!NrbfPrimitiveSize(type.primitive)) throw Fault{"a member of a primitive type it does not read"};
            break;
        case NrbfKind::SystemClass:
            type.className = String();
            break;
        case NrbfKind::Class:
            type.className = String();
            type.library = Library(Int());
            break;
        default:
            break;
        }
        return type;
    }

    // A library must come before the first record that names it, as this looks only at those
    // already read.
    const std::string& Library(int32_t id) const {
        const auto library = _libraries.find(id);
        if (library == _libraries.end()) throw Fault{fmt::format("library {} is not there", id)};
        return library->second;
    }

    // 0 is kept out because `ReadRecord` returns it for a library, which is not a value.
    void Register(int32_t id, Entry entry) {
        if (id == 0 || !_records.emplace(id, std::move(entry)).second)
            throw Fault{fmt::format("the id {} is used twice or is 0", id)};
    }

    // ---- records

    /// Reads a record that stands for itself: a library, a text, an object or an array. Its id.
    int32_t ReadRecord(uint8_t type, int depth) {
        // Records nest by recursion, so this limit also bounds the use of the call stack.
        if (depth > NrbfReader::MAX_DEPTH) throw Fault{"records nest too deeply"};
        switch (type) {
        case BINARY_LIBRARY: {
            const int32_t id = Int();
            if (!_libraries.emplace(id, String()).second) throw Fault{fmt::format("library {} is there twice", id)};
            return 0;
        }
        case BINARY_OBJECT_STRING: {
            const int32_t id = Int();
            Register(id, String());
            return id;
        }
        case CLASS_WITH_ID:
        case SYSTEM_CLASS_WITH_MEMBERS:
        case CLASS_WITH_MEMBERS:
        case SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES:
        case CLASS_WITH_MEMBERS_AND_TYPES:
            return ReadObject(type, depth);
        case BINARY_ARRAY:
        case ARRAY_SINGLE_PRIMITIVE:
        case ARRAY_SINGLE_OBJECT:
        case ARRAY_SINGLE_STRING:
            return ReadArray(type, depth);
        default:
            // Also met when an end mark or a run of nulls stands where a single value is due.
            throw Fault{fmt::format("record type {} is not one it reads here", type)};
        }
    }

    /// Reads the value of a member or an array item that has no primitive type of its own.
    Parsed ReadValue(int depth) {
        for (;;) {
            const uint8_t type = Byte();
            switch (type) {
            case OBJECT_NULL:
                return std::monostate{};
            case MEMBER_PRIMITIVE_TYPED:
                return Primitive(Byte());
            case MEMBER_REFERENCE:
                return Ref{Int()};
            case BINARY_LIBRARY:
                ReadRecord(type, depth);
                // The library is filed, but the value itself is still to come.
                continue; // a library may come before its first user
            default:
                // Only this step goes one level deeper; the enclosing object or array passes its
                // own depth.
                return Ref{ReadRecord(type, depth + 1)};
            }
        }
    }

    // Reads items until `count` is reached, where one record may stand for a whole run of nulls.
    // For 5 items, a text, a run of 3 nulls and a reference fill the array.
    std::vector<Parsed> ReadItems(int32_t count, int depth) {
        TakeItems(count);
        std::vector<Parsed> items;
        // The claimed count alone does not decide how much is reserved: a short stream that claims
        // a million items reserves no more slots than it has bytes left.
        items.reserve(std::min<size_t>(size_t(count), Left()));
        while (items.size() < size_t(count)) {
            const uint8_t type = Byte();
            int32_t nulls = 0;
            if (type == OBJECT_NULL_MULTIPLE_256)
                nulls = Byte();
            else if (type == OBJECT_NULL_MULTIPLE)
                nulls = Count();
            if (type == OBJECT_NULL_MULTIPLE_256 || type == OBJECT_NULL_MULTIPLE) {
                // Compared with the room left, so a run cannot push the array past `count`.
                if (size_t(nulls) > size_t(count) - items.size()) throw Fault{"more nulls than the array holds"};
                items.resize(items.size() + size_t(nulls));
                continue;
            }
            // `ReadValue` reads the type byte itself, so the one looked at here is put back.
            --_at; // the record belongs to the item
            items.push_back(ReadValue(depth));
        }
        return items;
    }

    // The total runs over the whole stream, so many middling arrays hit the limit just as one huge
    // one does. `_items` never passes `MAX_ITEMS`, so the subtraction cannot wrap. Packed arrays
    // are not counted here; the bytes left bound them.
    void TakeItems(int32_t count) {
        if (size_t(count) > NrbfReader::MAX_ITEMS - _items) throw Fault{fmt::format("an array of {} items", count)};
        _items += size_t(count);
    }

    int32_t ReadObject(uint8_t type, int depth) {
        const int32_t id = Int();
        std::shared_ptr<ClassInfo> declared;
        std::shared_ptr<const ClassInfo> info;
        if (type == CLASS_WITH_ID) {
            // Must name the object that declared the class. If 5 declares it and 6 reuses it, 7
            // has to name 5, since 6 is not filed in `_classes`.
            const auto known = _classes.find(Int());
            if (known == _classes.end()) throw Fault{"an object refers to a class that is not there"};
            info = known->second;
        } else {
            declared = std::make_shared<ClassInfo>();
            declared->name = String();
            const int32_t count = Count();
            // Stops an absurd count before the loop starts.
            Need(size_t(count)); // every name takes a byte at least
            for (int32_t i = 0; i < count; ++i) declared->memberNames.push_back(String());
            if (type == SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES || type == CLASS_WITH_MEMBERS_AND_TYPES) {
                std::vector<uint8_t> kinds;
                for (int32_t i = 0; i < count; ++i) kinds.push_back(Byte());
                // All the kind codes come first and their details after them, so this cannot be
                // merged with the loop above. For Primitive, String, Class the details are one
                // byte, nothing, then a name and a library id.
                for (uint8_t kind : kinds) declared->memberTypes.push_back(TypeInfo(kind));
            }
            if (type == CLASS_WITH_MEMBERS || type == CLASS_WITH_MEMBERS_AND_TYPES) declared->library = Library(Int());
            info = declared;
            // Filed before the members are read, because an object nested in them may already
            // reuse this class.
            _classes.emplace(id, info);
        }

        // A negative id marks a value type.
        ParsedObject object{info, {}, id < 0};
        for (size_t i = 0; i < info->memberNames.size(); ++i) {
            const bool typed = !info->memberTypes.empty();
            // A member declared as primitive is bare bytes with no record type in front; any other
            // member starts with a type byte.
            if (typed && info->memberTypes[i].kind == NrbfKind::Primitive) {
                const auto primitive = info->memberTypes[i].primitive;
                object.values.emplace_back(NrbfValue::Primitive{primitive, Bits(NrbfPrimitiveSize(primitive))});
            } else {
                object.values.push_back(ReadValue(depth));
            }
        }
        // Comes last, so nested records are filed before their holder. A repeated id is caught
        // here too.
        Register(id, std::move(object));
        return id;
    }

    int32_t ReadArray(uint8_t type, int depth) {
        const int32_t id = Int();
        ParsedArray array;
        int32_t count = 0;
        if (type == BINARY_ARRAY) {
            if (Byte() != SINGLE_ARRAY) throw Fault{"an array of a shape it does not read"};
            if (Int() != 1) throw Fault{"an array of more than one dimension"};
            count = Count();
            // The item type follows the length here, while the `ARRAY_SINGLE_PRIMITIVE` record has
            // only a primitive code after it, which `TypeInfo` reads below.
            array.itemType = TypeInfo(Byte());
        } else {
            count = Count();
            if (type == ARRAY_SINGLE_PRIMITIVE)
                array.itemType = TypeInfo(uint8_t(NrbfKind::Primitive));
            else if (type == ARRAY_SINGLE_STRING)
                array.itemType = NrbfType::String();
            else
                array.itemType = NrbfType::Object();
        }
        if (array.itemType.kind == NrbfKind::Primitive) {
            const size_t size = NrbfPrimitiveSize(array.itemType.primitive);
            // Dividing avoids an overflow in `count * size`. With 10 bytes left and 4 byte items,
            // 10 / 4 = 2, so a count of 3 is refused.
            if (size_t(count) > Left() / size) throw Fault{fmt::format("an array of {} items", count)};
            array.packed = std::string(_bytes.substr(_at, size_t(count) * size));
            _at += array.packed.size();
        } else {
            array.items = ReadItems(count, depth);
        }
        Register(id, std::move(array));
        return id;
    }

    // ---- the graph

    NrbfValue Build(const Parsed& parsed, int depth, size_t& size) {
        if (const auto* ref = std::get_if<Ref>(&parsed)) {
            NrbfValue value = Build(ref->id, depth + 1);
            // Present by now, because the call above either found the record built or has just
            // stored its size.
            size += _sizes.at(ref->id);
            // Stops graphs that are small in memory but vast when written out. Take a text of size
            // 1 and twenty arrays, each holding the one before twice: the nineteenth weighs 2^20 -
            // 1, and the twentieth passes the limit at its second item.
            if (size > NrbfReader::MAX_ITEMS) throw Fault{"it holds too much once its shared parts are counted"};
            return value;
        }
        ++size;
        if (const auto* primitive = std::get_if<NrbfValue::Primitive>(&parsed)) return *primitive;
        return {};
    }

    // Each record is built once, and later references get the same shared node.
    NrbfValue Build(int32_t id, int depth) {
        if (depth > NrbfReader::MAX_DEPTH) throw Fault{"objects nest too deeply"};
        if (auto built = _built.find(id); built != _built.end()) return built->second;
        const auto entry = _records.find(id);
        if (entry == _records.end()) throw Fault{fmt::format("it refers to record {}, which is not there", id)};
        // An id stays in `_building` while its parts are built, so meeting it again means a cycle.
        // Without this the recursion would go on until the depth limit, with a less telling
        // reason.
        if (!_building.insert(id).second) throw Fault{"an object holds itself"};

        NrbfValue value;
        // An object with two numbers has size 3. An array holding it three times has 1 + 3 * 3 =
        // 10.
        size_t size = 1; // values in the tree below this record, each shared part counted where it is held
        if (const auto* text = std::get_if<std::string>(&entry->second)) {
            value = *text;
        } else if (const auto* parsed = std::get_if<ParsedObject>(&entry->second)) {
            auto object = std::make_shared<NrbfObject>();
            object->className = parsed->info->name;
            object->library = parsed->info->library;
            object->isValueType = parsed->isValueType;
            for (size_t i = 0; i < parsed->values.size(); ++i)
                object->members.push_back(
                    {parsed->info->memberNames[i],
                     parsed->info->memberTypes.empty() ? NrbfType::Object() : parsed->info->memberTypes[i],
                     Build(parsed->values[i], depth, size)});
            value = std::move(object);
        } else {
            const auto& parsedArray = std::get<ParsedArray>(entry->second);
            auto array = std::make_shared<NrbfArray>();
            array->itemType = parsedArray.itemType;
            array->packed = parsedArray.packed;
            // Adds the packed items only. For other arrays `items` is still empty here, so this
            // adds 0 and the loop below counts each one.
            size += array->Count();
            for (const Parsed& item : parsedArray.items) array->items.push_back(Build(item, depth, size));
            value = std::move(array);
        }
        _building.erase(id);
        _built.emplace(id, value);
        // Stored together with the value, as the `Ref` case relies on finding both.
        _sizes.emplace(id, size);
        return value;
    }

    std::string_view _bytes;
    // Position of the next unread byte, never past the end of `_bytes`.
    size_t _at = 0;
    size_t _items = 0;
    std::unordered_map<int32_t, Entry> _records;
    std::unordered_map<int32_t, std::string> _libraries;
    std::unordered_map<int32_t, std::shared_ptr<const ClassInfo>> _classes;
    std::unordered_map<int32_t, NrbfValue> _built;
    std::unordered_map<int32_t, size_t> _sizes; // of the trees below built records
    std::unordered_set<int32_t> _building;
};

} // namespace

// Only `Fault` is caught, so something like a failed allocation still reaches the caller.
std::optional<NrbfValue> NrbfReader::Read(std::string_view bytes) {
    try {
        return StreamParser(bytes).Run();
    } catch (const Fault& fault) {
        Log::Warn("A binary stream was not read: {}", fault.reason);
        return std::nullopt;
    }
}

} // namespace engine
