// The coffee pot on the real solver with the shipped part: over a lit candle it boils over after a
// second and puffs a balloon away, puffs again every 4 s while the fire lasts, and goes cold when the fire
// stays away, when it leaves play, and at the stop.
#include "../../invention/invention_fixture.h"
#include "engine/physics/rigidbody.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/invention/game_event_manager.h"
#include "game/parts/devices/coffe_pot.h"

namespace game {
namespace {

using engine::Vec3;

class CoffeePotRun : public InventionFixture {
protected:
    void SetUp() override {
        InventionFixture::SetUp();
        sounds = &engine::SceneObject::Create("Sounds").AddComponent<SoundManager>();
        engine.RunFrame();
    }
    CoffePot& PlacePot(const Vec3& at) {
        part = &Place("Parts/CoffeePot", at);
        engine.RunFrame();
        return *part->GetComponentInChildren<CoffePot>();
    }
    /// A flame under the pot, for one frame.
    void Heat() const {
        GameEventManager::ThrowIgniteFireEvent(part->transform().Find("Pot/IgnitionArea"), IgnitionType::fire);
    }
    /// A body that the puffs reach: no gravity, and so much drag that it stops again between two puffs.
    engine::Rigidbody& Feather(const Vec3& at) {
        engine::SceneObject& object = engine::SceneObject::Create("Feather", &partsRoot->transform());
        object.transform().SetPosition(at);
        engine::Rigidbody& body = object.AddComponent<engine::Rigidbody>();
        body.useGravity = false;
        body.drag = 30;
        body.constraints = 28;
        object.AddComponent<engine::BoxCollider>().size = {0.3, 0.3, 1};
        return body;
    }

    SoundManager* sounds = nullptr;
    InventionPart* part = nullptr;
};

TEST_F(CoffeePotRun, OverACandleItBoilsAfterASecondAndBlowsABalloonAway) {
    Place("Parts/CandleLit", {0, -3.13, 0});
    CoffePot& pot = PlacePot({0, -1.9, 0});
    InventionPart& balloon = Place("Parts/Balloon", {1.2, -1.6, 0});
    engine.RunFrame();
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const Vec3 balloonPlaced = balloon.transform().Position();
        InventionController::StartInvention();
        engine.RunSeconds(0.9);
        EXPECT_FALSE(pot.IsBoiling()) << "still heating";
        engine.RunSeconds(0.3);
        EXPECT_TRUE(pot.IsBoiling());
        EXPECT_TRUE(sounds->IsPlayingThisSound(SFX::coffeePot_overboil));
        engine.RunSeconds(0.5);
        EXPECT_GT(balloon.transform().Position().x - balloonPlaced.x, 0.5) << "the puff blows it to the right";
        InventionController::StopInvention();
        engine.RunFrame();
        EXPECT_FALSE(pot.IsBoiling());
        EXPECT_FALSE(pot.firewasIgnited);
        EXPECT_FALSE(sounds->IsPlayingThisSound(SFX::coffeePot_overboil));
    }
}

TEST_F(CoffeePotRun, FireKeptOnItPuffsAtOneFiveAndNineSecondsAndItCoolsFourSecondsAfter) {
    PlacePot({0, 0, 0});
    engine::Rigidbody& feather = Feather({1.5, 0, 0});
    InventionController::StartInvention();
    std::vector<double> puffs;
    bool moving = false;
    for (int frame = 1; frame <= 60 * 10; ++frame) {
        Heat();
        engine.RunFrame();
        const bool now = glm::length(feather.Velocity()) > 0.2;
        if (now && !moving) puffs.push_back(frame / 60.0);
        moving = now;
    }
    ASSERT_EQ(puffs.size(), 3u);
    EXPECT_NEAR(puffs[0], 1, 0.1);
    EXPECT_NEAR(puffs[1], 5, 0.1);
    EXPECT_NEAR(puffs[2], 9, 0.1);
    CoffePot& pot = *part->GetComponentInChildren<CoffePot>();
    engine.RunSeconds(3.8);
    EXPECT_TRUE(pot.IsBoiling()) << "the last flame keeps it boiling a while";
    engine.RunSeconds(0.4);
    EXPECT_FALSE(pot.IsBoiling()) << "and then it goes quiet";
}

TEST_F(CoffeePotRun, APotTakenOutOfPlayStopsBoilingAtOnceAndStaysCold) {
    CoffePot& pot = PlacePot({0, 0, 0});
    InventionController::StartInvention();
    for (int frame = 0; frame < 80; ++frame) {
        Heat();
        engine.RunFrame();
    }
    ASSERT_TRUE(pot.IsBoiling());
    part->RemoveObject(false);
    EXPECT_FALSE(pot.IsBoiling());
    for (int frame = 0; frame < 120; ++frame) {
        Heat();
        engine.RunFrame();
    }
    EXPECT_FALSE(pot.IsBoiling());
}

} // namespace
} // namespace game
