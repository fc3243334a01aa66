#pragma once
/// The object graph that an MS-NRBF binary serialization stream holds, as `NrbfReader` builds it and
/// `NrbfWriter` lays it out again.
///
///     auto color = std::make_shared<NrbfObject>();
///     color->className = "SerializableColor";
///     color->library = "Cogwrights, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
///     color->members.push_back({"r", NrbfType::Primitive(NrbfPrimitive::Single), NrbfValue::Of(0.25f)});
///     std::string bytes = NrbfWriter::Write(NrbfValue(color));
///
/// A value is null, a primitive, a text, an object (a class name and named members, each with the type
/// it was declared with) or a one-dimensional array. An object or array held in two places is written
/// once and referred to from the second.

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// The primitive types, by their codes in the stream.
enum class NrbfPrimitive : uint8_t {
    Boolean = 1,
    Byte = 2,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12, // ticks of 100 ns, as a 64-bit integer
    DateTime = 13, // ticks, with the kind in the top two bits
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

/// Bytes of a primitive in the stream; 0 for a code that is not one of the above.
size_t NrbfPrimitiveSize(NrbfPrimitive type);

/// How a member or an array's items are declared, by their codes in the stream.
enum class NrbfKind : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,      // anything: the value says what it is
    SystemClass = 3, // a class of the system library, by name
    Class = 4,       // a class of a named library
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

struct NrbfType {
    NrbfKind kind = NrbfKind::Object;
    NrbfPrimitive primitive = NrbfPrimitive::Int32; // of Primitive and PrimitiveArray
    std::string className;                          // of SystemClass and Class
    std::string library;                            // of Class

    static NrbfType Primitive(NrbfPrimitive type) { return {NrbfKind::Primitive, type, {}, {}}; }
    static NrbfType PrimitiveArray(NrbfPrimitive type) { return {NrbfKind::PrimitiveArray, type, {}, {}}; }
    static NrbfType String() { return {NrbfKind::String, {}, {}, {}}; }
    static NrbfType StringArray() { return {NrbfKind::StringArray, {}, {}, {}}; }
    static NrbfType Object() { return {NrbfKind::Object, {}, {}, {}}; }
    static NrbfType SystemClass(std::string name) { return {NrbfKind::SystemClass, {}, std::move(name), {}}; }
    static NrbfType Class(std::string name, std::string library) {
        return {NrbfKind::Class, {}, std::move(name), std::move(library)};
    }
};

struct NrbfObject;
struct NrbfArray;

class NrbfValue {
public:
    struct Primitive {
        NrbfPrimitive type;
        uint64_t bits; // the little-endian bytes of the value, in the low bytes
    };

    /// Null.
    NrbfValue() = default;
    NrbfValue(std::string text) : _value(std::move(text)) {}
    NrbfValue(std::shared_ptr<NrbfObject> object) : _value(std::move(object)) {}
    NrbfValue(std::shared_ptr<NrbfArray> array) : _value(std::move(array)) {}
    NrbfValue(Primitive primitive) : _value(primitive) {}

    /// A primitive of the C++ type's own code (`bool` is Boolean, `float` Single, `uint64_t` UInt64...).
    template <typename T>
    static NrbfValue Of(T value);

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    const Primitive* AsPrimitive() const { return std::get_if<Primitive>(&_value); }
    const std::string* AsString() const { return std::get_if<std::string>(&_value); }
    const NrbfObject* AsObject() const;
    const NrbfArray* AsArray() const;
    const std::shared_ptr<NrbfObject>* ObjectHandle() const {
        return std::get_if<std::shared_ptr<NrbfObject>>(&_value);
    }
    const std::shared_ptr<NrbfArray>* ArrayHandle() const { return std::get_if<std::shared_ptr<NrbfArray>>(&_value); }

    /// The primitive as `T`, when it is one of exactly `T`'s code.
    template <typename T>
    std::optional<T> As() const;

private:
    std::variant<std::monostate, Primitive, std::string, std::shared_ptr<NrbfObject>, std::shared_ptr<NrbfArray>>
        _value;
};

struct NrbfMember {
    std::string name;
    NrbfType type;
    NrbfValue value;
};

struct NrbfObject {
    std::string className;
    /// The library's full name; empty for the system library, which the stream never names.
    std::string library;
    /// A value type is written in place where it is held, under a negative id, never referred to.
    bool isValueType = false;
    std::vector<NrbfMember> members;

    const NrbfMember* Find(std::string_view name) const {
        for (const auto& member : members)
            if (member.name == name) return &member;
        return nullptr;
    }
};

struct NrbfArray {
    /// The items' declared type. Items of a primitive type lie packed in `packed`, others in `items`.
    NrbfType itemType;
    std::vector<NrbfValue> items;
    std::string packed;

    size_t Count() const {
        if (itemType.kind != NrbfKind::Primitive) return items.size();
        const size_t size = NrbfPrimitiveSize(itemType.primitive);
        return size ? packed.size() / size : 0;
    }
};

/// The code of a C++ type: `NrbfPrimitiveOf<float>` is Single.
template <typename T>
constexpr NrbfPrimitive NrbfPrimitiveOf() {
    if constexpr (std::is_same_v<T, bool>)
        return NrbfPrimitive::Boolean;
    else if constexpr (std::is_same_v<T, uint8_t>)
        return NrbfPrimitive::Byte;
    else if constexpr (std::is_same_v<T, int8_t>)
        return NrbfPrimitive::SByte;
    else if constexpr (std::is_same_v<T, int16_t>)
        return NrbfPrimitive::Int16;
    else if constexpr (std::is_same_v<T, uint16_t>)
        return NrbfPrimitive::UInt16;
    else if constexpr (std::is_same_v<T, int32_t>)
        return NrbfPrimitive::Int32;
    else if constexpr (std::is_same_v<T, uint32_t>)
        return NrbfPrimitive::UInt32;
    else if constexpr (std::is_same_v<T, int64_t>)
        return NrbfPrimitive::Int64;
    else if constexpr (std::is_same_v<T, uint64_t>)
        return NrbfPrimitive::UInt64;
    else if constexpr (std::is_same_v<T, float>)
        return NrbfPrimitive::Single;
    else if constexpr (std::is_same_v<T, double>)
        return NrbfPrimitive::Double;
    else
        static_assert(sizeof(T) == 0, "not a primitive of the format");
}

inline const NrbfObject* NrbfValue::AsObject() const {
    const auto* object = ObjectHandle();
    return object ? object->get() : nullptr;
}

inline const NrbfArray* NrbfValue::AsArray() const {
    const auto* array = ArrayHandle();
    return array ? array->get() : nullptr;
}

template <typename T>
NrbfValue NrbfValue::Of(T value) {
    static_assert(std::endian::native == std::endian::little, "the stream is little-endian");
    uint64_t bits = 0;
    if constexpr (std::is_same_v<T, bool>)
        bits = value ? 1 : 0;
    else
        std::memcpy(&bits, &value, sizeof(T));
    return NrbfValue(Primitive{NrbfPrimitiveOf<T>(), bits});
}

template <typename T>
std::optional<T> NrbfValue::As() const {
    const Primitive* primitive = AsPrimitive();
    if (!primitive || primitive->type != NrbfPrimitiveOf<T>()) return std::nullopt;
    if constexpr (std::is_same_v<T, bool>) return primitive->bits != 0;
    T value;
    std::memcpy(&value, &primitive->bits, sizeof(T));
    return value;
}

} // namespace engine
