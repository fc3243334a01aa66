#pragma once
/// The base of everything that draws: a material, a sorting order and world bounds.
///
/// Renderers share their material until `material()` is asked for, which gives this renderer its own
/// copy: tinting one popup then leaves its siblings alone, while changing `sharedMaterial` changes all.
/// Bounds are computed from the live transform, so they are right straight after any change, before any
/// frame, and on hidden objects too.

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

#include <memory>

namespace engine {

class DrawList;

class Renderer : public Component {
public:
    void Describe(Fields& fields) override;

    /// Lower orders draw first; within one order, far before near.
    int sortingOrder = 0;
    /// The material this renderer draws with; none draws with the renderer's default.
    std::shared_ptr<Material> sharedMaterial;
    /// This renderer's own material, copied from the shared one on first use.
    Material& material();
    bool HasOwnMaterial() const { return _ownsMaterial; }

    /// The box around what this renderer draws, in its object's space.
    virtual Bounds LocalBounds() const = 0;
    /// The box around what this renderer draws, in the world.
    virtual Bounds WorldBounds() const;

    /// Whether every pixel it draws lies inside its world bounds, so that a camera may leave it out when
    /// they are out of its sight (and its pictures are not decoded until they come into view). Renderers
    /// whose drawing spills past their bounds (glyph overhang, mitred joins, spinning particles) say no.
    virtual bool DrawsWithinBounds() const { return false; }
    /// Adds what it draws to a camera's list. Called only while enabled on an active object.
    virtual void Draw(DrawList& list) = 0;
    /// Creation order, which breaks ties in drawing order.
    uint64_t Order() const { return _order; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// The shader used when no material is set.
    virtual const char* DefaultShader() const { return "Sprite"; }
    const Material& DrawingMaterial();

private:
    std::shared_ptr<Material> _default;
    bool _ownsMaterial = false;
    bool _listed = false;
    uint64_t _order = 0;
};

/// The world box around a local box under a transform matrix.
Bounds TransformBounds(const Bounds& local, const Mat4& localToWorld);

} // namespace engine
