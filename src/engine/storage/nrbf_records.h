#pragma once
// The record types of an MS-NRBF stream and the constants of its header, shared by the reader and the
// writer.

#include <cstdint>

namespace engine::nrbf_records {

enum Record : uint8_t {
    SERIALIZED_STREAM_HEADER = 0,
    CLASS_WITH_ID = 1,
    SYSTEM_CLASS_WITH_MEMBERS = 2,
    CLASS_WITH_MEMBERS = 3,
    SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES = 4,
    CLASS_WITH_MEMBERS_AND_TYPES = 5,
    BINARY_OBJECT_STRING = 6,
    BINARY_ARRAY = 7,
    MEMBER_PRIMITIVE_TYPED = 8,
    MEMBER_REFERENCE = 9,
    OBJECT_NULL = 10,
    MESSAGE_END = 11,
    BINARY_LIBRARY = 12,
    OBJECT_NULL_MULTIPLE_256 = 13,
    OBJECT_NULL_MULTIPLE = 14,
    ARRAY_SINGLE_PRIMITIVE = 15,
    ARRAY_SINGLE_OBJECT = 16,
    ARRAY_SINGLE_STRING = 17,
};

constexpr int32_t ROOT_ID = 1;
constexpr int32_t HEADER_ID = -1;
constexpr int32_t MAJOR_VERSION = 1;
constexpr int32_t MINOR_VERSION = 0;
constexpr uint8_t SINGLE_ARRAY = 0; // the one shape of binary array written and read: one dimension, from 0

} // namespace engine::nrbf_records
