// The squeeze horn in real physics with its shipped template: a ball landing on its bulb honks it once,
// the blast blows a light part in front of its mouth away (the other way when flipped), the bulb stays
// squeezed while the ball lies on it, and a stop makes it ready again.
#include "../../invention/invention_fixture.h"
#include "engine/physics/rigidbody.h"
#include "game/app/sound_manager.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_part_capabilities.h"
#include "game/parts/devices/horn.h"
#include "game/parts/devices/man_in_a_box.h"

namespace game {
namespace {

using engine::Vec3;

/// The horn standing on the ground.
const Vec3 HORN_AT{0, -2.88, 0};

class HornRun : public InventionFixture {
protected:
    void SetUp() override {
        InventionFixture::SetUp();
        engine::SceneObject::Create("Sounds").AddComponent<SoundManager>();
        SoundManager::soundPlayed.Subscribe(partsRoot, [this](const std::string& name) { heard.push_back(name); });
        GameEventManager::hornBlownEvent.Subscribe(partsRoot, [this](engine::Vec2 at, bool flipped) {
            honks.push_back({at, flipped});
        });
    }
    void Build(bool flipped) {
        part = &Place("Parts/Horn", HORN_AT);
        if (flipped) part->SetFlip(-1);
        horn = part->object().GetComponentInChildren<Horn>();
        const double side = flipped ? -1 : 1;
        // A bath ball on the ground a unit in front of the bell.
        light = &Place("Parts/BathingBall", HORN_AT + Vec3(side * 2.0, -0.12, 0));
        engine.RunFrame();
    }
    /// A ball dropped onto the bulb; in a run it falls at once.
    InventionPart& DropOnBulb() {
        InventionPart& ball = Place("Parts/BathingBall", HORN_AT + Vec3(-0.2, 1.9, 0));
        if (InventionController::isInventionRunning) ball.ActivateRigidbody();
        return ball;
    }
    int Honks() const { return int(std::count(heard.begin(), heard.end(), "horn_honk")); }

    InventionPart* part = nullptr;
    Horn* horn = nullptr;
    InventionPart* light = nullptr;
    std::vector<std::string> heard;
    std::vector<std::pair<engine::Vec2, bool>> honks;
};

TEST_F(HornRun, ABallOnTheBulbHonksOnceAndBlowsTheLightPartInFrontAway) {
    for (const bool flipped : {false, true}) {
        SCOPED_TRACE(flipped);
        honks.clear();
        for (engine::Transform* t : partsRoot->transform().Children()) engine::SceneObject::Destroy(&t->object());
        engine.RunFrame();
        Build(flipped);
        const double side = flipped ? -1 : 1;
        DropOnBulb();
        const double before = light->transform().Position().x;
        InventionController::StartInvention();
        engine.RunSeconds(0.5);
        ASSERT_EQ(honks.size(), 1u);
        EXPECT_EQ(honks[0].first, engine::Vec2(HORN_AT.x, HORN_AT.y));
        EXPECT_EQ(honks[0].second, flipped);
        EXPECT_TRUE(horn->IsSqueezed());
        EXPECT_NE(horn->HonkEffect(), nullptr) << "rings of sound";
        engine.RunSeconds(1);
        EXPECT_GT(side * (light->transform().Position().x - before), 3) << "blown away from the mouth";
        EXPECT_EQ(horn->HonkEffect(), nullptr) << "the rings are gone after a second";
        EXPECT_EQ(honks.size(), 1u) << "the ball resting on the bulb keeps it squeezed";
        EXPECT_TRUE(horn->IsSqueezed());
        InventionController::StopInvention();
        EXPECT_FALSE(horn->IsSqueezed());
    }
}

TEST_F(HornRun, TheBulbIsReleasedOnceNothingPressesItAndTheNextBumpHonksAgain) {
    Build(false);
    InventionPart& first = DropOnBulb();
    InventionController::StartInvention();
    engine.RunSeconds(1);
    ASSERT_EQ(Honks(), 1);
    engine::SceneObject::Destroy(&first.object());
    engine.RunSeconds(0.2);
    EXPECT_FALSE(horn->IsSqueezed()) << "free for one check";
    DropOnBulb();
    engine.RunSeconds(1);
    EXPECT_EQ(Honks(), 2);
}

TEST_F(HornRun, APartThatIsNotBlownByWindStaysWhereItIs) {
    Build(false);
    light->GetInventionPartCapabilitys()->isAffectedByWind = false;
    const Vec3 before = light->transform().Position();
    DropOnBulb();
    InventionController::StartInvention();
    engine.RunSeconds(1.5);
    ASSERT_EQ(Honks(), 1);
    EXPECT_NEAR(light->transform().Position().x, before.x, 0.05);
}

TEST_F(HornRun, TheBallItBlowsAwayBumpsAManInABoxWhoSpringsUp) {
    const std::vector<InventionPart*> parts = Open("horn_wakes_the_jester.txt");
    ASSERT_EQ(parts.size(), 4u);
    ManInABox* box = parts[3]->object().GetComponentInChildren<ManInABox>();
    InventionController::StartInvention();
    engine.RunSeconds(3);
    EXPECT_EQ(Honks(), 1);
    EXPECT_TRUE(box->HasScared());
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "maninbox_laugh"), 1);
}

} // namespace
} // namespace game
