// The egg in real physics: dropped from 5 units onto the ground it breaks into two shells and a yolk;
// dropped onto a cushion it lands whole; a short drop leaves it whole, an iron box falling on it breaks it;
// a rope tied to it lets go; the stop mends it.
#include "../ropes/rope_fixture.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/spring_joint.h"
#include "engine/render/sprite_renderer.h"
#include "game/invention/invention_part_capabilities.h"
#include "game/parts/props/egg.h"
#include "game/parts/ropes/rope.h"

namespace game {
namespace {

using engine::Vec3;

class EggRun : public RopeFixture {
protected:
    Egg& Drop(const Vec3& at) {
        egg = &Place("Parts/Egg", at);
        engine.RunFrame();
        return *egg->GetComponent<Egg>();
    }
    void Clear() {
        for (engine::Transform* t : partsRoot->transform().Children()) engine::SceneObject::Destroy(&t->object());
        engine.RunFrame();
    }
    engine::Transform& Piece(const char* name) const { return *egg->transform().Find(name); }
    InventionPart* egg = nullptr;
};

TEST_F(EggRun, ItBreaksOnAHardLandingButNotOnACushionOrFromLowDown) {
    const struct {
        const char* what;
        double height; // of the egg's bottom above what it lands on
        bool cushion;
        bool breaks;
    } CASES[] = {{"5 units onto the ground", 5, false, true},
                 {"5 units onto a cushion", 5, true, false},
                 {"1 unit onto the ground", 1, false, false}};
    for (const auto& c : CASES) {
        Clear();
        double floor = -3.5;
        if (c.cushion) {
            Place("Parts/Cushion", {0, -3.2, 0});
            floor = -2.9;
        }
        Egg& e = Drop({0, floor + c.height + 0.43, 0});
        const Vec3 yolkPlaced = Piece("3").LocalPosition();
        InventionController::StartInvention();
        engine.RunSeconds(3);
        EXPECT_EQ(e.HasCrashed(), c.breaks) << c.what;
        EXPECT_EQ(Piece("3").object().GetComponent<engine::SpriteRenderer>()->IsEnabled(), c.breaks) << c.what;
        if (c.breaks) {
            EXPECT_GT(glm::distance(Piece("1").Position(), Piece("2").Position()), 0.5) << "the shells fell apart";
            EXPECT_FALSE(egg->GetInventionPartCapabilitys()->isFreezable);
        }
        InventionController::StopInvention();
        EXPECT_FALSE(e.HasCrashed());
        EXPECT_EQ(Piece("3").LocalPosition(), yolkPlaced);
        EXPECT_EQ(Piece("1").object().GetComponent<engine::Rigidbody>(), nullptr) << "whole again: " << c.what;
        EXPECT_FALSE(Piece("3").object().GetComponent<engine::SpriteRenderer>()->IsEnabled());
        EXPECT_TRUE(egg->GetInventionPartCapabilitys()->isFreezable);
    }
}

TEST_F(EggRun, AnIronBoxLandingOnItBreaksItEvenFromLowDown) {
    Egg& e = Drop({0, -3.07, 0});
    Place("Parts/MetalBox", {0, 1, 0}); // lands at about 8 units/s
    engine.RunFrame();
    InventionController::StartInvention();
    engine.RunSeconds(1.5);
    EXPECT_TRUE(e.HasCrashed());
}

TEST_F(EggRun, ABrokenEggLetsGoOfItsRopeAndTheStopTiesItAgain) {
    InventionPart& anchor = Place("Parts/RopeAnchor", {3, 4, 0});
    Egg& e = Drop({0, 3, 0});
    Rope& rope = Tie(anchor, *egg);
    engine.RunFrame();
    InventionController::StartInvention();
    engine.RunFrame();
    e.Crash();
    EXPECT_EQ(rope.ropeSpring.Get(), nullptr) << "the rope lets go";
    EXPECT_FALSE(PointOf(*egg).knotGraphics.front()->IsActiveSelf());
    InventionController::StopInvention();
    EXPECT_TRUE(PointOf(*egg).knotGraphics.front()->IsActiveSelf());
    InventionController::StartInvention();
    EXPECT_NE(rope.ropeSpring.Get(), nullptr) << "tied again";
}

} // namespace
} // namespace game
