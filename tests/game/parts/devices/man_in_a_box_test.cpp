// The man in a box in real physics with its shipped template: he stays in his box until something from
// outside bumps it, then springs up, throws the lid open for good, laughs, and sets off each hero near
// him once; a stop shuts him in again, and the next run needs a new bump.
#include "../../invention/invention_fixture.h"
#include "engine/physics/hinge_joint.h"
#include "game/app/sound_manager.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_part_capabilities.h"
#include "game/parts/devices/man_in_a_box.h"

namespace game {
namespace {

using engine::Vec3;

const Vec3 BOX_AT{0, -3, 0};

class ManInABoxRun : public InventionFixture {
protected:
    void SetUp() override {
        InventionFixture::SetUp();
        engine::SceneObject::Create("Sounds").AddComponent<SoundManager>();
        SoundManager::soundPlayed.Subscribe(partsRoot, [this](const std::string& name) { heard.push_back(name); });
        GameEventManager::activateHeroPowerEvent.Subscribe(partsRoot,
                                                           [this](InventionPart* hero) { fired.push_back(hero); });
    }
    void Build(bool flipped) {
        part = &Place("Parts/ManInABox", BOX_AT);
        if (flipped) part->SetFlip(-1);
        engine.RunFrame();
        const char* side = flipped ? "Flipped" : "Normal";
        box = part->transform().Find(side)->object().GetComponent<ManInABox>();
        man = part->transform().Find(std::string(side) + "/Man");
        lid = part->transform().Find(std::string(side) + "/Lid")->object().GetComponent<engine::HingeJoint>();
    }
    /// A ball that falls onto the lid at the run's start, `fromHinge` along it from its hinge.
    InventionPart& Bumper(double fromHinge = 0.9) {
        const double side = part->isFlipped ? -1 : 1;
        return Place("Parts/BathingBall", BOX_AT + Vec3(side * (fromHinge - 0.6), 1.6, 0));
    }
    /// A bath ball that counts as a hero, at `at`.
    InventionPart& Hero(const Vec3& at) {
        InventionPart& hero = Place("Parts/BathingBall", at);
        hero.GetInventionPartCapabilitys()->isHero = true;
        return hero;
    }

    InventionPart* part = nullptr;
    ManInABox* box = nullptr;
    engine::Transform* man = nullptr;
    engine::HingeJoint* lid = nullptr;
    std::vector<std::string> heard;
    std::vector<InventionPart*> fired;
};

TEST_F(ManInABoxRun, ABumpFromOutsideLetsHimSpringUpLaughAndSetOffTheHeroesNearHimOnce) {
    Build(false);
    const double restY = man->Position().y;
    Bumper();
    InventionPart& near = Hero(BOX_AT + Vec3(-2.2, 0, 0));
    Hero(BOX_AT + Vec3(4, 0, 0)); // out of reach
    InventionController::StartInvention();
    engine.RunSeconds(1.5);
    EXPECT_TRUE(box->IsReleased());
    EXPECT_GT(man->Position().y, restY + 0.8) << "he stands up out of his box";
    EXPECT_TRUE(box->HasScared());
    EXPECT_GT(box->LidLimit(), 30) << "the lid is held open at its widest";
    EXPECT_GE(lid->Angle(), box->LidLimit() - 1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "maninbox_laugh"), 1);
    EXPECT_EQ(fired, std::vector<InventionPart*>{&near}) << "only the hero within reach, and only once";

    InventionController::StopInvention();
    engine.RunFrame();
    EXPECT_FALSE(box->IsReleased());
    EXPECT_FALSE(box->HasScared());
    EXPECT_EQ(box->AlarmEffect(), nullptr);
    EXPECT_NEAR(lid->minLimit, 0, 1e-9) << "the lid may shut again";

    // Stopped and started again, with nothing to bump it, he stays in.
    for (engine::Transform* t : partsRoot->transform().Children())
        if (&t->object() != &part->object()) engine::SceneObject::Destroy(&t->object());
    engine.RunFrame();
    fired.clear();
    InventionController::StartInvention();
    engine.RunSeconds(1.5);
    EXPECT_FALSE(box->IsReleased()) << "his own lid and box do not set him off";
    EXPECT_NEAR(man->Position().y, restY, 0.01);
    EXPECT_TRUE(fired.empty());
}

TEST_F(ManInABoxRun, WhereverTheLidIsBumpedItOpensOnItsOwnSideAndStaysOpen) {
    for (const bool flipped : {false, true})
        for (const double fromHinge : {0.15, 0.3, 0.9}) {
            SCOPED_TRACE(testing::Message() << "flipped " << flipped << ", " << fromHinge << " from the hinge");
            for (engine::Transform* t : partsRoot->transform().Children()) engine::SceneObject::Destroy(&t->object());
            engine.RunFrame();
            Build(flipped);
            Bumper(fromHinge);
            InventionController::StartInvention();
            engine.RunSeconds(1.5);
            EXPECT_TRUE(box->HasScared());
            const double side = flipped ? -1 : 1;
            EXPECT_GT(side * box->LidLimit(), 30);
            EXPECT_GE(side * lid->Angle(), side * box->LidLimit() - 1) << "held open";
            InventionController::StopInvention();
        }
}

TEST_F(ManInABoxRun, AHeroThatComesNearAfterTheScareIsSetOffThen) {
    Build(false);
    Bumper();
    InventionPart& late = Hero(BOX_AT + Vec3(6, 0, 0));
    InventionController::StartInvention();
    engine.RunSeconds(1.5);
    ASSERT_TRUE(box->HasScared());
    EXPECT_TRUE(fired.empty());
    late.transform().SetPosition(BOX_AT + Vec3(2, 0, 0));
    engine.RunSeconds(0.5);
    EXPECT_EQ(fired, std::vector<InventionPart*>{&late});
}

} // namespace
} // namespace game
