/*
 * Converts a whole list of vectors by converting each element through SerializableVector3, whose
 * float precision therefore applies here too. Order and duplicates are kept, and an empty list
 * stays empty.
 */
#pragma once
/// An array of 3D vectors as the preferences keep it: one `SerializableVector3` per vector, in order.

#include "game/app/serializable_vector3.h"

#include <string_view>
#include <vector>

namespace game {

struct SerializableVector3Array {
    static constexpr std::string_view NRBF_CLASS = "SerializableVector3Array";

    std::vector<SerializableVector3> vectors;

    SerializableVector3Array() = default;
    explicit SerializableVector3Array(const std::vector<engine::Vec3>& source) {
        // The final size is known, so one allocation serves the whole loop; the same holds for the
        // way back.
        vectors.reserve(source.size());
        for (const engine::Vec3& vector : source) vectors.emplace_back(vector);
    }

    std::vector<engine::Vec3> ConvertToVector3Array() const {
        std::vector<engine::Vec3> result;
        result.reserve(vectors.size());
        for (const SerializableVector3& vector : vectors) result.push_back(vector.ConvertToVector3());
        return result;
    }

    template <typename Fields>
    void DescribeNrbf(Fields& fields) {
        fields("vectors", vectors);
    }
    bool operator==(const SerializableVector3Array&) const = default;
};

} // namespace game
