// The rotation ring in the first story level: a plank drawn from the tray shows its ring, and dragging
// the ring's handle around the plank turns it in steps, through the real pointer.
#include "consequence_level_fixture.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/editor/invention_start_stop_button.h"
#include "game/editor/item_rotation.h"
#include "game/invention/invention_part_capabilities.h"
#include "tray_fixture.h"

#include <cmath>

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr const char* PLANK = "PlatformHorizontalLong";
/// A finger on the ring's band: between its inner and outer edge, world units from the centre.
constexpr double ON_BAND = 1.7;
/// Empty sky over the middle of the level, where an upright plank touches nothing.
const Vec3 OPEN_SKY{0.5, 3.2, 0};

class RotationRing : public ConsequenceLevelFixture {
protected:
    /// Draws the level's plank from the tray and drops it at `at`.
    InventionPart& DropPlank(const Vec3& at) {
        Drag(IconOnScreen(PLANK), OnScreen(at));
        InventionPart* plank = Part(PLANK, InventionPartType::placeable);
        EXPECT_NE(plank, nullptr);
        return *plank;
    }
    static ItemRotation& Ring(const InventionPart& plank) { return *plank.GetItemRotator(); }
    static bool Shown(const ItemRotation& ring) {
        return ring.graphicsObject &&
               ring.graphicsObject->GetComponentInChildren<engine::SpriteRenderer>()->IsEnabled();
    }
    static engine::Color Tint(const ItemRotation& ring) {
        return ring.graphicsObject->GetComponentInChildren<engine::SpriteRenderer>()->color;
    }
    /// Where a finger at `degrees` around `centre` on the band is, on the screen.
    Vec2 OnBand(const Vec3& centre, double degrees, double radius = ON_BAND) const {
        const double a = glm::radians(degrees);
        return OnScreen(centre + Vec3(std::cos(a), std::sin(a), 0) * radius);
    }
    /// A finger put on the band at `from` degrees and dragged along it to `to`; `check` runs before it lifts.
    template <typename Check>
    void TurnAlongBand(const Vec3& centre, double from, double to, Check check) {
        const Vec2 start = OnBand(centre, from);
        pointer->PointerDown(start.x, start.y);
        engine->RunFrame();
        constexpr int STEPS = 12;
        for (int i = 1; i <= STEPS; ++i) {
            const Vec2 at = OnBand(centre, from + (to - from) * i / STEPS);
            pointer->PointerMove(at.x, at.y);
            engine->RunFrame();
        }
        check();
        const Vec2 end = OnBand(centre, to);
        pointer->PointerUp(end.x, end.y);
        engine->RunFrames(2);
    }
    void TurnAlongBand(const Vec3& centre, double from, double to) {
        TurnAlongBand(centre, from, to, [] {});
    }
    static double Angle(const InventionPart& part) { return part.transform().Euler().z; }
    void PressStartStop() {
        Click(OnScreen(InventionStartStopButton::instance->transform().Find("Looks/F0")->Position()));
    }
};

TEST(RotationRingSteps, AnglesRoundDownToTheStepBelowAndTheFingerAngleIsSignedByHeight) {
    // A value exactly on a step above 0 falls to the step below it.
    const struct {
        float raw, stepped;
    } rounding[] = {{30, 22.5f}, {22.5f, 0}, {0, 0}, {337.5f, 315}, {350, 337.5f}, {359.9f, 337.5f}, {90, 67.5f}};
    for (const auto& c : rounding) EXPECT_FLOAT_EQ(ItemRotation::RoundToClosestAngle(c.raw, 16), c.stepped) << c.raw;

    // The angle of the vector from the finger to the centre: positive while the finger is not above it.
    const Vec3 centre{100, 100, 0};
    EXPECT_DOUBLE_EQ(ItemRotation::FingerAngle(centre, {150, 100, 0}), 180);
    EXPECT_DOUBLE_EQ(ItemRotation::FingerAngle(centre, {50, 100, 0}), 0);
    EXPECT_NEAR(ItemRotation::FingerAngle(centre, {100, 50, 0}), 90, 1e-9);
    EXPECT_NEAR(ItemRotation::FingerAngle(centre, {100, 150, 0}), -90, 1e-9);
    EXPECT_DOUBLE_EQ(ItemRotation::FingerAngle(centre, centre), 0);
}

TEST_F(RotationRing, TheRingShowsAfterTheDropAndItsHandleTurnsThePlankInSteps) {
    OpenLevel(2);
    InventionPart& plank = DropPlank(OPEN_SKY);
    const Vec3 centre = plank.transform().Position();
    ASSERT_NEAR(centre.y, OPEN_SKY.y, 0.05) << "the plank stayed where it was dropped";
    ItemRotation& ring = Ring(plank);
    EXPECT_TRUE(Shown(ring));
    EXPECT_TRUE(ring.IsActivated());
    EXPECT_EQ(Tint(ring).g, 1) << "white: the plank lies where it may";
    // The handles a child sees are where a finger turns the plank: the drawing's rim lies on the band.
    const double drawnRadius =
        ring.graphicsObject->GetComponentInChildren<engine::SpriteRenderer>()->WorldBounds().Extents().x;
    EXPECT_GT(drawnRadius, ItemRotation::ROTATOR_GUI_MIN_RADIUS);
    EXPECT_LE(drawnRadius, ItemRotation::ROTATOR_GUI_MAX_RADIUS);

    // Each turn adds the finger's sweep to the plank's angle and rounds down to a step of 22.5 degrees.
    const struct { double from, to, angle; } turns[] = {{0, 30, 22.5}, {10, 110, 112.5}, {200, 50, 315}};
    for (const auto& t : turns) {
        TurnAlongBand(centre, t.from, t.to);
        EXPECT_NEAR(Angle(plank), t.angle, 1e-6) << "sweep " << t.from << " to " << t.to;
        EXPECT_NEAR(glm::length(plank.transform().Position() - centre), 0, 1e-9) << "it turns about its centre";
        EXPECT_TRUE(Shown(ring));
    }
}

TEST_F(RotationRing, ATurnedPlankStartsARunTurnedAndIsTurnedAgainAfterTheStop) {
    OpenLevel(2);
    InventionPart& plank = DropPlank(OPEN_SKY);
    TurnAlongBand(plank.transform().Position(), 0, 100);
    ASSERT_NEAR(Angle(plank), 90, 1e-6);

    engine->RunSeconds(1.2); // the level's start button is locked for its first second
    PressStartStop();
    ASSERT_TRUE(InventionController::isInventionRunning);
    EXPECT_FALSE(Shown(Ring(plank))) << "the ring hides while the invention runs";
    EXPECT_FALSE(Ring(plank).IsActivated());
    engine->RunSeconds(1);
    EXPECT_NEAR(Angle(plank), 90, 1e-6);

    PressStartStop();
    ASSERT_FALSE(InventionController::isInventionRunning);
    EXPECT_NEAR(Angle(plank), 90, 1e-6) << "stop returns the plank to the turned pose";
    EXPECT_FALSE(Shown(Ring(plank)));
}

TEST_F(RotationRing, ATapOnTheBandKeepsTheTurnAndATapElsewhereHidesTheRing) {
    OpenLevel(2);
    InventionPart& plank = DropPlank(OPEN_SKY);
    const Vec3 centre = plank.transform().Position();
    TurnAlongBand(centre, 0, 50);
    ASSERT_NEAR(Angle(plank), 45, 1e-6);

    Click(OnBand(centre, 200));
    EXPECT_NEAR(Angle(plank), 45, 1e-6) << "a tap on the band is no turn";
    EXPECT_TRUE(Shown(Ring(plank)));

    // Just inside and just outside the band nothing turns, and the ring closes.
    for (const double radius : {0.85, 2.55}) {
        ASSERT_TRUE(Ring(plank).IsActivated());
        Click(OnBand(centre, 200, radius));
        EXPECT_NEAR(Angle(plank), 45, 1e-6) << radius;
        EXPECT_FALSE(Shown(Ring(plank))) << radius;
        EXPECT_FALSE(Ring(plank).IsActivated()) << radius;
        EXPECT_EQ(Ring(plank).transform().Parent(), &plank.transform()) << "the ring rides along under its plank";
        // Picked up and dropped where it lies, the plank shows its ring again.
        Drag(OnScreen(centre), OnScreen(centre), 2);
        ASSERT_TRUE(Shown(Ring(plank)));
    }
}

TEST_F(RotationRing, ATurnIntoAnotherPartShowsRedAndEndsAtTheLastValidStep) {
    OpenLevel(2);
    // Over the level's tilted plank, clear of it while level, on it once upright.
    const Vec3 over{-4.3, 3.9, 0};
    InventionPart& plank = DropPlank(over);
    ASSERT_NEAR(plank.transform().Position().y, over.y, 0.05) << "the plank stayed where it was dropped";
    ItemRotation& ring = Ring(plank);
    TurnAlongBand(plank.transform().Position(), 0, 95, [&] {
        EXPECT_EQ(Tint(ring).g, 0) << "red while the plank cuts into the one below";
        EXPECT_EQ(Tint(ring).r, 1);
    });
    EXPECT_LT(Angle(plank), 67.5) << "back to a step where it was clear";
    EXPECT_EQ(Tint(ring).g, 1) << "white again";
}

} // namespace
} // namespace game

namespace game {
namespace {

/// Two fingers in a level scene: a ring's turn and a touch on the interface at once.
class RotationRingFingers : public TrayFixture {};

TEST_F(RotationRingFingers, ASecondFingerOnTheInterfaceEndsTheTurnAndTheLiftKeepsTheLastValidStep) {
    BootWithFingers("[W]:PlatformHorizontalLong,1:[W]");
    const Vec2 icon = IconOnScreen(PLANK);
    const Vec2 drop = OnScreen(OPEN_SKY);
    fingers->Down(0, icon);
    engine->RunFrame();
    for (int i = 1; i <= 10; ++i) {
        fingers->Move(0, icon + (drop - icon) * (i / 10.0));
        engine->RunFrame();
    }
    fingers->Up(0, drop);
    engine->RunFrames(2);
    ASSERT_EQ(Parts(PLANK).size(), 1u);
    InventionPart& plank = *Parts(PLANK).front();
    ItemRotation& ring = *plank.GetItemRotator();
    ASSERT_TRUE(ring.IsActivated());
    const Vec3 centre = plank.transform().Position();
    auto onBand = [&](double degrees) {
        const double a = glm::radians(degrees);
        return OnScreen(centre + Vec3(std::cos(a), std::sin(a), 0) * ON_BAND);
    };

    fingers->Down(0, onBand(0));
    engine->RunFrame();
    for (int d = 5; d <= 30; d += 5) {
        fingers->Move(0, onBand(d));
        engine->RunFrame();
    }
    ASSERT_NEAR(plank.transform().Euler().z, 22.5, 1e-6);

    engine::SceneObject* zoom = engine::SceneObject::Find("ZoomButton");
    ASSERT_NE(zoom, nullptr);
    const Vec2 button = OnScreen(zoom->GetComponentInChildren<engine::Collider>()->WorldBounds().Center());
    fingers->Down(1, button);
    engine->RunFrame();
    EXPECT_FALSE(ring.IsActivated()) << "the interface takes the second finger, and the ring steps aside";

    for (int d = 40; d <= 100; d += 10) {
        fingers->Move(0, onBand(d));
        engine->RunFrame();
    }
    EXPECT_NEAR(plank.transform().Euler().z, 22.5, 1e-6) << "the first finger no longer turns the plank";
    fingers->Up(0, onBand(100));
    fingers->Up(1, button);
    engine->RunFrames(2);
    EXPECT_NEAR(plank.transform().Euler().z, 22.5, 1e-6) << "its lift keeps the last valid step";
    EXPECT_FALSE(ring.IsTurning());
    EXPECT_FALSE(ring.IsActivated()) << "the closed ring stays closed";
    EXPECT_EQ(ring.transform().Parent(), &plank.transform()) << "and rides along under its plank";
}

} // namespace
} // namespace game

namespace game {
namespace {

/// A two-sided part that turns only within a quarter circle, built in place: no shipped part is one yet.
class ClampedRotationRing : public TrayFixture {
protected:
    void SetUp() override {
        BootWithMouse("[W]:PlatformHorizontalLong,1:[W]");
        engine::SceneObject& root =
            engine::SceneObject::Create("TwoSided", InventionController::inventionPartsParent());
        root.transform().SetPosition(OPEN_SKY);
        normal = &engine::SceneObject::Create("CenterpiecePivot",
                                              &engine::SceneObject::Create("Normal", &root.transform()).transform());
        flipped = &engine::SceneObject::Create("CenterpiecePivot",
                                               &engine::SceneObject::Create("Flipped", &root.transform()).transform());
        auto& caps = root.AddComponent<InventionPartCapabilities>();
        caps.isFlippable = true;
        caps.normalParent = normal->Parent();
        caps.flippedParent = flipped->Parent();
        ring = &engine::SceneObject::Create("Ring", &root.transform()).AddComponent<ItemRotation>();
        ring->isToClampRotationFlip = true;
        part = &root.AddComponent<InventionPart>();
        engine->RunFrame();
        ring->Init(*part);
        ring->SetActive(true);
        engine->RunFrame();
    }
    /// Sweeps a finger along the band from 0 to `to` degrees, then holds it there for half a second.
    void Sweep(double to) {
        const Vec3 centre = part->transform().Position();
        auto at = [&](double degrees) {
            const double a = glm::radians(degrees);
            return OnScreen(centre + Vec3(std::cos(a), std::sin(a), 0) * ON_BAND);
        };
        mouse->PointerDown(at(0).x, at(0).y);
        engine->RunFrame();
        for (int i = 1; i <= 40; ++i) {
            const Vec2 p = at(to * std::min(1.0, i / 12.0));
            mouse->PointerMove(p.x, p.y);
            engine->RunFrame();
        }
        mouse->PointerUp(at(to).x, at(to).y);
        engine->RunFrames(2);
    }
    static double Z(const engine::SceneObject* pivot) { return pivot->transform().Euler().z; }

    InventionPart* part = nullptr;
    ItemRotation* ring = nullptr;
    engine::SceneObject *normal = nullptr, *flipped = nullptr;
};

TEST_F(ClampedRotationRing, TheShownSideTurnsInFineStepsUpToAQuarterAndTheHiddenSideMirrorsIt) {
    ASSERT_TRUE(ring->IsActivated());
    Sweep(50);
    EXPECT_NEAR(Z(normal), 45, 1e-6) << "steps of 11.25 degrees";
    EXPECT_NEAR(Z(flipped), 317, 1e-6) << "the hidden side mirrors it, two degrees off";
    EXPECT_NEAR(glm::length(part->transform().Position() - OPEN_SKY), 0, 1e-9) << "the part itself stays put";

    Sweep(75); // from 45 on to 120
    EXPECT_NEAR(Z(normal), 90, 1e-3) << "no further than a quarter circle";
    EXPECT_NEAR(Z(flipped), 272, 1e-3);
}

} // namespace
} // namespace game
