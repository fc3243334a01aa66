#pragma once
/// How the game's values become the object graph of an MS-NRBF stream and back (see `PreferencesHelper`).
///
/// A record names its class and its fields once, in the order they are stored:
///
///     struct SerializableColor {
///         static constexpr std::string_view NRBF_CLASS = "SerializableColor";
///         float r = 0, g = 0, b = 0, a = 0;
///         template <typename Fields> void DescribeNrbf(Fields& fields) { fields("r", r)("g", g)("b", b)("a", a); }
///     };
///
/// A field may be a `bool`, a sized integer, `float`, `double`, `std::string`, a moment
/// (`std::chrono::system_clock::time_point`), another record, a `std::vector` of any of these (an
/// array), an `NrbfList` (the class library's generic list) or a `std::map` (its generic dictionary). The game's
/// classes are recorded under `GAME_LIBRARY`, the class library's under its own name, exactly as the format's usual
/// writer names them. A reader matches records by class name and member names and ignores library names; a null text,
/// list, array or map reads as an empty one, a member that is missing or of another type makes the whole value
/// unreadable.

#include "engine/storage/nrbf_value.h"
#include "game/app/nrbf_list.h"

#include <chrono>
#include <concepts>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The library under which the game's own classes are recorded.
inline constexpr std::string_view GAME_LIBRARY = "Cogwrights, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
/// The class library's own, which records name inside generic type names but never declare.
inline constexpr std::string_view SYSTEM_LIBRARY =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

template <typename T>
concept NrbfRecord = requires {
    { T::NRBF_CLASS } -> std::convertible_to<std::string_view>;
};

template <typename T>
struct NrbfCodec;

// ---- primitives and texts

template <typename T>
constexpr std::string_view NrbfSystemName() {
    using engine::NrbfPrimitive;
    switch (engine::NrbfPrimitiveOf<T>()) {
    case NrbfPrimitive::Boolean:
        return "System.Boolean";
    case NrbfPrimitive::Byte:
        return "System.Byte";
    case NrbfPrimitive::SByte:
        return "System.SByte";
    case NrbfPrimitive::Int16:
        return "System.Int16";
    case NrbfPrimitive::UInt16:
        return "System.UInt16";
    case NrbfPrimitive::Int32:
        return "System.Int32";
    case NrbfPrimitive::UInt32:
        return "System.UInt32";
    case NrbfPrimitive::Int64:
        return "System.Int64";
    case NrbfPrimitive::UInt64:
        return "System.UInt64";
    case NrbfPrimitive::Single:
        return "System.Single";
    case NrbfPrimitive::Double:
        return "System.Double";
    default:
        return "";
    }
}

template <typename T>
requires std::is_arithmetic_v<T>
struct NrbfCodec<T> {
    static engine::NrbfType Type() { return engine::NrbfType::Primitive(engine::NrbfPrimitiveOf<T>()); }
    static std::string TypeName() { return std::string(NrbfSystemName<T>()); }
    static std::string QualifiedName() { return TypeName() + ", " + std::string(SYSTEM_LIBRARY); }
    static engine::NrbfValue Write(const T& value) { return engine::NrbfValue::Of(value); }
    static bool Read(const engine::NrbfValue& value, T& out) {
        const auto primitive = value.As<T>();
        if (primitive) out = *primitive;
        return primitive.has_value();
    }
};

template <>
struct NrbfCodec<std::string> {
    static engine::NrbfType Type() { return engine::NrbfType::String(); }
    static std::string TypeName() { return "System.String"; }
    static std::string QualifiedName() { return TypeName() + ", " + std::string(SYSTEM_LIBRARY); }
    static engine::NrbfValue Write(const std::string& text) { return engine::NrbfValue(text); }
    static bool Read(const engine::NrbfValue& value, std::string& out) {
        if (value.IsNull()) return out.clear(), true;
        const std::string* text = value.AsString();
        if (text) out = *text;
        return text != nullptr;
    }
};

/// Any value at all, as the class library's object: the graph is stored and read back as it is.
template <>
struct NrbfCodec<engine::NrbfValue> {
    static engine::NrbfType Type() { return engine::NrbfType::Object(); }
    static std::string TypeName() { return "System.Object"; }
    static std::string QualifiedName() { return TypeName() + ", " + std::string(SYSTEM_LIBRARY); }
    static engine::NrbfValue Write(const engine::NrbfValue& value) { return value; }
    static bool Read(const engine::NrbfValue& value, engine::NrbfValue& out) {
        out = value;
        return true;
    }
};

/// A moment, as the class library's date and time: ticks of 100 ns since the start of the year 1,
/// marked as universal time. A moment beyond what the clock can hold is unreadable.
template <>
struct NrbfCodec<std::chrono::system_clock::time_point> {
    using TimePoint = std::chrono::system_clock::time_point;
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
    static constexpr int64_t TICKS_AT_1970 = 621355968000000000;
    static constexpr uint64_t TICKS_MASK = (uint64_t(1) << 62) - 1; // the top two bits tell the kind
    static constexpr uint64_t KIND_UTC = uint64_t(1) << 62;

    static engine::NrbfType Type() { return engine::NrbfType::Primitive(engine::NrbfPrimitive::DateTime); }
    static std::string TypeName() { return "System.DateTime"; }
    static std::string QualifiedName() { return TypeName() + ", " + std::string(SYSTEM_LIBRARY); }
    static engine::NrbfValue Write(const TimePoint& moment) {
        const int64_t ticks = TICKS_AT_1970 + std::chrono::duration_cast<Ticks>(moment.time_since_epoch()).count();
        return engine::NrbfValue::Primitive{engine::NrbfPrimitive::DateTime, (uint64_t(ticks) & TICKS_MASK) | KIND_UTC};
    }
    static bool Read(const engine::NrbfValue& value, TimePoint& out) {
        const auto* primitive = value.AsPrimitive();
        if (!primitive || primitive->type != engine::NrbfPrimitive::DateTime) return false;
        const Ticks sinceEpoch(int64_t(primitive->bits & TICKS_MASK) - TICKS_AT_1970);
        using Clock = std::chrono::system_clock::duration;
        if (sinceEpoch > std::chrono::duration_cast<Ticks>(Clock::max()) ||
            sinceEpoch < std::chrono::duration_cast<Ticks>(Clock::min()))
            return false;
        out = TimePoint(std::chrono::duration_cast<Clock>(sinceEpoch));
        return true;
    }
};

// ---- records of the game

/// Turns a record's fields into members.
class NrbfMemberWriter {
public:
    explicit NrbfMemberWriter(engine::NrbfObject& object) : _object(object) {}
    template <typename T>
    NrbfMemberWriter& operator()(const char* name, T& field) {
        _object.members.push_back({name, NrbfCodec<T>::Type(), NrbfCodec<T>::Write(field)});
        return *this;
    }

private:
    engine::NrbfObject& _object;
};

/// Fills a record's fields from members found by name; remembers whether all were there and fit.
class NrbfMemberReader {
public:
    explicit NrbfMemberReader(const engine::NrbfObject& object) : _object(object) {}
    template <typename T>
    NrbfMemberReader& operator()(const char* name, T& field) {
        const engine::NrbfMember* member = _object.Find(name);
        _ok = _ok && member && NrbfCodec<T>::Read(member->value, field);
        return *this;
    }
    bool Ok() const { return _ok; }

private:
    const engine::NrbfObject& _object;
    bool _ok = true;
};

template <NrbfRecord T>
struct NrbfCodec<T> {
    static engine::NrbfType Type() { return engine::NrbfType::Class(TypeName(), std::string(GAME_LIBRARY)); }
    static std::string TypeName() { return std::string(T::NRBF_CLASS); }
    static std::string QualifiedName() { return TypeName() + ", " + std::string(GAME_LIBRARY); }
    static engine::NrbfValue Write(const T& record) {
        auto object = std::make_shared<engine::NrbfObject>();
        object->className = TypeName();
        object->library = GAME_LIBRARY;
        T copy = record; // the description names fields that it could also fill
        NrbfMemberWriter writer(*object);
        copy.DescribeNrbf(writer);
        return object;
    }
    static bool Read(const engine::NrbfValue& value, T& out) {
        const engine::NrbfObject* object = value.AsObject();
        if (!object) return value.IsNull() ? (out = T(), true) : false;
        if (object->className != T::NRBF_CLASS) return false;
        T record;
        NrbfMemberReader reader(*object);
        record.DescribeNrbf(reader);
        if (reader.Ok()) out = std::move(record);
        return reader.Ok();
    }
};

// ---- arrays, lists and dictionaries

template <typename T>
struct NrbfCodec<std::vector<T>> {
    static engine::NrbfType Type() {
        const engine::NrbfType item = NrbfCodec<T>::Type();
        switch (item.kind) {
        case engine::NrbfKind::Primitive:
            return engine::NrbfType::PrimitiveArray(item.primitive);
        case engine::NrbfKind::String:
            return engine::NrbfType::StringArray();
        case engine::NrbfKind::Class:
            return engine::NrbfType::Class(TypeName(), item.library);
        default:
            return engine::NrbfType::SystemClass(TypeName());
        }
    }
    static std::string TypeName() {
        // Appended in place: GCC 12 warns falsely on the operator+ form for some item names.
        std::string name = NrbfCodec<T>::TypeName();
        name.append("[]");
        return name;
    }
    static std::string QualifiedName() {
        const engine::NrbfType item = NrbfCodec<T>::Type();
        return TypeName() + ", " + std::string(item.kind == engine::NrbfKind::Class ? GAME_LIBRARY : SYSTEM_LIBRARY);
    }

    /// The array of the items, as long as `length` (at least as many as there are items): the rest is
    /// null or zero.
    static engine::NrbfValue Write(const std::vector<T>& items, size_t length) {
        auto array = std::make_shared<engine::NrbfArray>();
        array->itemType = NrbfCodec<T>::Type();
        if constexpr (std::is_arithmetic_v<T>) {
            for (const T& item : items) {
                const auto bits = engine::NrbfValue::Of(item).AsPrimitive()->bits;
                array->packed.append(reinterpret_cast<const char*>(&bits), sizeof(T));
            }
            array->packed.resize(length * sizeof(T), '\0');
        } else {
            for (const T& item : items) array->items.push_back(NrbfCodec<T>::Write(item));
            array->items.resize(length);
        }
        return array;
    }
    static engine::NrbfValue Write(const std::vector<T>& items) { return Write(items, items.size()); }

    /// The first `count` items of the array (all of them when `count` is -1).
    static bool Read(const engine::NrbfValue& value, std::vector<T>& out, long count = -1) {
        if (value.IsNull()) return out.clear(), count <= 0;
        const engine::NrbfArray* array = value.AsArray();
        if (!array || (count >= 0 && size_t(count) > array->Count())) return false;
        const size_t length = count >= 0 ? size_t(count) : array->Count();
        std::vector<T> items(length);
        for (size_t i = 0; i < length; ++i) {
            engine::NrbfValue item;
            if constexpr (std::is_arithmetic_v<T>) {
                if (array->itemType.kind != engine::NrbfKind::Primitive) return false;
                const size_t size = engine::NrbfPrimitiveSize(array->itemType.primitive);
                uint64_t bits = 0;
                std::memcpy(&bits, array->packed.data() + i * size, size);
                item = engine::NrbfValue::Primitive{array->itemType.primitive, bits};
            } else {
                item = array->items[i];
            }
            if (!NrbfCodec<T>::Read(item, items[i])) return false;
        }
        out = std::move(items);
        return true;
    }
};

template <typename T>
struct NrbfCodec<NrbfList<T>> {
    static constexpr std::string_view CLASS = "System.Collections.Generic.List`1";

    static engine::NrbfType Type() { return engine::NrbfType::SystemClass(TypeName()); }
    static std::string TypeName() { return std::string(CLASS) + "[[" + NrbfCodec<T>::QualifiedName() + "]]"; }
    static std::string QualifiedName() { return TypeName() + ", " + std::string(SYSTEM_LIBRARY); }

    /// As a list that had its items added one by one: its capacity grew from 4 by doubling, and each
    /// addition counted as a change.
    static engine::NrbfValue Write(const NrbfList<T>& list) {
        const size_t count = list.items.size();
        size_t capacity = count ? FIRST_CAPACITY : 0;
        while (capacity < count) capacity *= 2;
        auto object = std::make_shared<engine::NrbfObject>();
        object->className = TypeName();
        object->members = {
            {"_items", NrbfCodec<std::vector<T>>::Type(), NrbfCodec<std::vector<T>>::Write(list.items, capacity)},
            {"_size", engine::NrbfType::Primitive(engine::NrbfPrimitive::Int32), engine::NrbfValue::Of(int32_t(count))},
            {"_version", engine::NrbfType::Primitive(engine::NrbfPrimitive::Int32),
             engine::NrbfValue::Of(int32_t(count))},
        };
        return object;
    }
    static bool Read(const engine::NrbfValue& value, NrbfList<T>& out) {
        if (value.IsNull()) return out.items.clear(), true;
        const engine::NrbfObject* object = value.AsObject();
        if (!object || !object->className.starts_with(CLASS)) return false;
        const engine::NrbfMember* items = object->Find("_items");
        const engine::NrbfMember* size = object->Find("_size");
        const auto count = size ? size->value.As<int32_t>() : std::nullopt;
        return items && count && *count >= 0 && NrbfCodec<std::vector<T>>::Read(items->value, out.items, *count);
    }

private:
    static constexpr size_t FIRST_CAPACITY = 4; // items of a list's first array
};

template <typename K, typename V>
struct NrbfCodec<std::map<K, V>> {
    static constexpr std::string_view CLASS = "System.Collections.Generic.Dictionary`2";
    static constexpr std::string_view PAIR_CLASS = "System.Collections.Generic.KeyValuePair`2";

    static engine::NrbfType Type() { return engine::NrbfType::SystemClass(TypeName()); }
    static std::string TypeName() { return std::string(CLASS) + Arguments(); }
    static std::string QualifiedName() { return TypeName() + ", " + std::string(SYSTEM_LIBRARY); }

    /// As a dictionary that had its pairs added one by one, in key order.
    static engine::NrbfValue Write(const std::map<K, V>& map) {
        using engine::NrbfPrimitive;
        using engine::NrbfType;
        using engine::NrbfValue;
        const int32_t count = int32_t(map.size());
        auto comparer = std::make_shared<engine::NrbfObject>();
        comparer->className = NrbfRecord<K> ? OBJECT_COMPARER : VALUE_COMPARER;
        comparer->className.append("[[").append(NrbfCodec<K>::QualifiedName()).append("]]");

        auto object = std::make_shared<engine::NrbfObject>();
        object->className = TypeName();
        object->members = {
            {"Version", NrbfType::Primitive(NrbfPrimitive::Int32), NrbfValue::Of(count)},
            {"Comparer", NrbfType::SystemClass(comparer->className), NrbfValue(comparer)},
            {"HashSize", NrbfType::Primitive(NrbfPrimitive::Int32), NrbfValue::Of(HashSize(map.size()))},
        };
        if (map.empty()) return object;

        auto pairs = std::make_shared<engine::NrbfArray>();
        pairs->itemType = NrbfType::SystemClass(PairName());
        for (const auto& [key, value] : map) {
            auto pair = std::make_shared<engine::NrbfObject>();
            pair->className = PairName();
            pair->isValueType = true;
            pair->members = {{"key", NrbfCodec<K>::Type(), NrbfCodec<K>::Write(key)},
                             {"value", NrbfCodec<V>::Type(), NrbfCodec<V>::Write(value)}};
            pairs->items.emplace_back(pair);
        }
        object->members.push_back({"KeyValuePairs", NrbfType::SystemClass(PairName() + "[]"), NrbfValue(pairs)});
        return object;
    }

    static bool Read(const engine::NrbfValue& value, std::map<K, V>& out) {
        if (value.IsNull()) return out.clear(), true;
        const engine::NrbfObject* object = value.AsObject();
        if (!object || !object->className.starts_with(CLASS)) return false;
        std::map<K, V> map;
        if (const engine::NrbfMember* pairs = object->Find("KeyValuePairs")) {
            const engine::NrbfArray* array = pairs->value.AsArray();
            if (!array) return false;
            for (const engine::NrbfValue& item : array->items) {
                const engine::NrbfObject* pair = item.AsObject();
                const engine::NrbfMember* key = pair ? pair->Find("key") : nullptr;
                const engine::NrbfMember* entry = pair ? pair->Find("value") : nullptr;
                K k{};
                V v{};
                if (!key || !entry || !NrbfCodec<K>::Read(key->value, k) || !NrbfCodec<V>::Read(entry->value, v))
                    return false;
                if (!map.emplace(std::move(k), std::move(v)).second) return false; // a key twice
            }
        }
        out = std::move(map);
        return true;
    }

private:
    static constexpr std::string_view VALUE_COMPARER = "System.Collections.Generic.GenericEqualityComparer`1";
    static constexpr std::string_view OBJECT_COMPARER = "System.Collections.Generic.ObjectEqualityComparer`1";

    static std::string Arguments() {
        return "[[" + NrbfCodec<K>::QualifiedName() + "],[" + NrbfCodec<V>::QualifiedName() + "]]";
    }
    static std::string PairName() { return std::string(PAIR_CLASS) + Arguments(); }

    /// The number of buckets of a dictionary that had `count` pairs added: 3 at the first, then, each
    /// time it was full, the first of its primes at or above twice the count.
    static int32_t HashSize(size_t count) {
        if (count == 0) return 0;
        size_t size = NextPrime(0);
        for (size_t added = 0; added < count; ++added)
            if (added == size) size = NextPrime(2 * added);
        return int32_t(size);
    }
    static size_t NextPrime(size_t atLeast) {
        static constexpr size_t PRIMES[] = {
            3,      7,      11,     17,     23,     29,     37,     47,     59,     71,      89,      107,     131,
            163,    197,    239,    293,    353,    431,    521,    631,    761,    919,     1103,    1327,    1597,
            1931,   2333,   2801,   3371,   4049,   4861,   5839,   7013,   8419,   10103,   12143,   14591,   17519,
            21023,  25229,  30293,  36353,  43627,  52361,  62851,  75431,  90523,  108631,  130363,  156437,  187751,
            225307, 270371, 324449, 389357, 467237, 560689, 672827, 807403, 968897, 1162687, 1395263, 1674319, 2009191};
        for (size_t prime : PRIMES)
            if (prime >= atLeast) return prime;
        for (size_t candidate = atLeast | 1;; candidate += 2) { // beyond the table: odd numbers, by trial
            bool prime = true;
            for (size_t divisor = 3; divisor * divisor <= candidate && prime; divisor += 2)
                prime = candidate % divisor != 0;
            if (prime && (candidate - 1) % 101 != 0) return candidate;
        }
    }
};

} // namespace game
