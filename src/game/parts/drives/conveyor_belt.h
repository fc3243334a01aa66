#pragma once
/// A conveyor belt: its belt wheel, turned by an engine, a piston or a belt, drives the band. Every physics
/// step of a run the wheel's spin is copied to the rollers, scrolls the band's picture and becomes the
/// speed of the bands (`ConveyorBand`), which carry what touches them. A running hero works the other way
/// round: running on a band, it drives the conveyor's wheel itself (`SetSpeedDistributionFromHeroRunner`).
///
/// From the template: `conveyorBeltGraphics` (the object whose picture scrolls) and `physicsTransform`
/// (the root of the roller bodies). The bands and the wheel are in the conveyor's tree.

#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {
class Material;
class SceneObject;
} // namespace engine

namespace game {

class BeltConnector;
class ConveyorBand;

class ConveyorBelt : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// The band picture scrolls by at most this much a step, in whole pictures.
    static constexpr double MAX_SCROLL = 0.1;
    /// Picture scroll per rad/s of the wheel, per step of 1/50 s.
    static constexpr double SCROLL_PER_SPIN = 0.02;
    /// The scroll offset jumps back to the other end here, so that it never grows large.
    static constexpr double SCROLL_WRAP = 100;
    /// A running hero's speed turns the wheel this much faster, rad/s per unit/s.
    static constexpr double HERO_SPIN = 50;
    /// A wheel driven by a running hero wins against belted wheels.
    static constexpr int HERO_STRENGTH = 2;
    /// The reach the conveyor gives its wheel's belts, units.
    static constexpr float BELT_LENGTH_MAX = 4;

    engine::Ref<engine::SceneObject> conveyorBeltGraphics;
    engine::Ref<engine::SceneObject> physicsTransform;

    /// The hero runs on a band facing `direction` (+1 or -1) at `runSpeed`: it drives the wheel.
    void SetSpeedDistributionFromHeroRunner(float direction, float runSpeed);
    /// The hero has left: during a run the wheel keeps only the way it turned, at 1 rad/s.
    void UnSetSpeedDistributionFromHeroRunner();

    BeltConnector* MasterBeltConnection() const;
    const std::vector<engine::Ref<ConveyorBand>>& Bands() const { return conveyorBands; }
    /// The band picture's scroll, in whole pictures.
    double ScrollOffset() const;
    /// One step of the picture's scroll from `offset` for a wheel spinning at `spin` rad/s.
    static double NextScrollOffset(double offset, double spin);

protected:
    void Start() override;
    void Step() override;

private:
    engine::Material* conveyorBelt = nullptr;
    bool conveyorDirRight = false;
    std::vector<engine::Ref<ConveyorBand>> conveyorBands;
    engine::Ref<BeltConnector> masterBeltConnetion;
    bool suspensionLock = false;
};

} // namespace game
