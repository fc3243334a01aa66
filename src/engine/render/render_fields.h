#pragma once
/// The render module's field types, so that templates can name pictures, materials, fonts and sprites:
///
///     - SpriteRenderer: {sprite: Parts/Cog/Wheel, sortingOrder: 2}
///     - SpriteRenderer: {sprite: {texture: GUI/Sheet, rect: [0, 0, 64, 64], pixelsPerUnit: 64}}
///     - MeshRenderer: {material: Materials/Belt}                     # a shared material asset
///     - MeshRenderer: {material: {shader: Unlit, color: "#3b2a24"}}  # a material of its own
///     - TextMesh: {font: Comfortaa, anchor: MiddleCenter, alignment: Center}
///
/// An unknown picture, material or font in a data file is an error naming the file and the line.

#include "engine/render/camera.h"
#include "engine/render/camera_view.h"
#include "engine/render/font.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite.h"
#include "engine/render/text_layout.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"

#include <memory>
#include <string_view>

namespace engine {

/// The material asset of that name ("Materials/Belt"), shared by everyone who asks; null, with one
/// warning, for an unknown or broken one.
std::shared_ptr<Material> LoadMaterial(std::string_view name);

template <>
struct FieldTraits<std::shared_ptr<Texture>> {
    static void Load(const DataNode& node, std::shared_ptr<Texture>& value);
};
template <>
struct FieldTraits<std::shared_ptr<Material>> {
    static void Load(const DataNode& node, std::shared_ptr<Material>& value);
};
template <>
struct FieldTraits<std::shared_ptr<Font>> {
    static void Load(const DataNode& node, std::shared_ptr<Font>& value);
};
template <>
struct FieldTraits<Sprite> {
    static void Load(const DataNode& node, Sprite& value);
};
/// Meshes are made at run time, not written in data files; a copied object gets its own copy.
template <>
struct FieldTraits<std::shared_ptr<Mesh>> {
    static void Load(const DataNode& node, std::shared_ptr<Mesh>& value);
    static void Copy(const std::shared_ptr<Mesh>& from, std::shared_ptr<Mesh>& to, const CloneMap&) {
        to = from ? std::make_shared<Mesh>(*from) : nullptr;
    }
};
/// Written [x, y, width, height].
template <>
struct FieldTraits<Rect> {
    static void Load(const DataNode& node, Rect& value);
};
/// Written by name ("MiddleCenter") or number.
template <>
struct FieldTraits<TextAnchor> {
    static void Load(const DataNode& node, TextAnchor& value);
};
template <>
struct FieldTraits<TextAlignment> {
    static void Load(const DataNode& node, TextAlignment& value);
};
template <>
struct FieldTraits<ProjectionKind> {
    static void Load(const DataNode& node, ProjectionKind& value);
};
template <>
struct FieldTraits<CameraClear> {
    static void Load(const DataNode& node, CameraClear& value);
};

/// A number, or [min, max].
template <>
struct FieldTraits<RandomRange> {
    static void Load(const DataNode& node, RandomRange& value);
};
/// [time, count] or {time: t, count: n}.
template <>
struct FieldTraits<ParticleBurst> {
    static void Load(const DataNode& node, ParticleBurst& value);
};
template <>
struct FieldTraits<EmitterShape> {
    static void Load(const DataNode& node, EmitterShape& value);
};
template <>
struct FieldTraits<SimulationSpace> {
    static void Load(const DataNode& node, SimulationSpace& value);
};

} // namespace engine
