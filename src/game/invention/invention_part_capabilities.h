#pragma once
/// What a part can do and what may be done to it: flags that a part's template sets beside its
/// `InventionPart`. A part without one gets one with the defaults.

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class SceneObject;
}

namespace game {

class InventionPartCapabilities : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// One of the power heroes: it flips by mirroring its x scale.
    bool isHero = false;
    /// A level character.
    bool isObjectCharacter = false;
    /// Has a normal and a flipped variant, `normalParent` and `flippedParent`; exactly one is active.
    bool isFlippable = false;
    engine::Ref<engine::SceneObject> normalParent;
    engine::Ref<engine::SceneObject> flippedParent;
    /// Wind and horns turn it.
    bool isRotatedByWind = false;
    bool isDestroyedBySharpThings = false;
    /// The magnet pulls it.
    bool isFerroMagnetic = false;
    /// Keeps its own drawing order while dragged (it stays down among the ground's things).
    bool snappToGround = false;
    /// Characters look frightened when they see it.
    bool isConsideredDangerous = false;
    /// May be picked as what a consequence character sets off.
    bool isConsequenceObject = false;
    /// Snaps end to end to parts of its own kind.
    bool hasObjectToObjectSnap = false;
    /// Wind and horns push it.
    bool isAffectedByWind = true;
    /// Wind takes its flip into account.
    bool flipDecidesRotation = false;
    /// The freeze beam freezes it.
    bool isFreezable = false;
    /// Portals move it, and its speed is held to its part's `maxVelocity`.
    bool isTeleportable = false;
};

} // namespace game
