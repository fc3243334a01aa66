/*
 * Copies a material; the copy still shares its textures, and the suffix never doubles.
 */
#include "engine/render/material.h"

namespace engine {

std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(*this);
    if (!name.ends_with(" (Instance)")) copy->name = name + " (Instance)";
    return copy;
}

} // namespace engine
