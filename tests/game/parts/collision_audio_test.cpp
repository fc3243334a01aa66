// Collision sounds in a run on the real solver: a part that lands knocks in its material's voice, one
// that only rolls along a plank is quiet, and a clatter of contacts close together sounds once.
#include "../invention/invention_fixture.h"
#include "engine/core/resources.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/parts/props/collision_audio.h"

namespace game {
namespace {

using engine::Vec3;

// Records the name of each sound played, so that tests can tell which collisions are heard and
// which stay silent. SetUp creates the SoundManager and subscribes to its event; Run() starts the
// invention, steps it and returns the names. The list builds up over the whole test, so a test
// clears it wherever a new stretch of listening begins. Two tests skip the recording and question
// CollisionAudio directly, about what counts as rolling and how soon a knock may repeat.
class CollisionAudioTest : public InventionFixture {
protected:
    void SetUp() override {
        InventionFixture::SetUp();
        engine::SceneObject::Create("Sounds").AddComponent<SoundManager>();
        SoundManager::soundPlayed.Subscribe(partsRoot, [this](const std::string& name) { heard.push_back(name); });
        engine.RunFrame();
    }
    /// What the run sounded like over `seconds`.
    std::vector<std::string> Run(double seconds) {
        // Starts a run but does not stop it, so a caller can keep stepping the same run or has to
        // stop it before the next one.
        engine.RunFrame();
        InventionController::StartInvention();
        engine.RunSeconds(seconds);
        return heard;
    }
    std::vector<std::string> heard;
};

TEST_F(CollisionAudioTest, EachLoosePartLandsInItsOwnVoice) {
    const struct {
        const char* part;
        const char* sound;
    } cases[] = {
        {"Parts/BathingBall", "ball_collision"}, {"Parts/Domino", "dominoBrick_collision"},
        {"Parts/CardboardBox", "cloth_soft"},    {"Parts/MetalBox", "metalBox_collision"},
        {"Parts/BuildingBlock", "wood_solid"},   {"Parts/ToyBuildingBlock", "stone_light"},
        {"Parts/Fish", "rubber_light"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        InventionPart& part = Place(c.part, {0, -1.5, 0});
        // Run() returns everything heard since the last clear. Without this, front() would still
        // be the first part's sound.
        heard.clear();
        const std::vector<std::string> sounds = Run(1.5);
        // This has to be an assertion that ends the test, because front() on an empty vector is
        // undefined.
        ASSERT_FALSE(sounds.empty()) << "it knocked when it landed";
        EXPECT_EQ(sounds.front(), c.sound);
        EXPECT_TRUE(SFX::Load(c.sound)) << "and the sound is there to play";
        InventionController::StopInvention();
        engine::SceneObject::Destroy(&part.object());
        engine.RunFrame();
    }
}

TEST_F(CollisionAudioTest, ABallRollingDownButtedPlanksIsQuietOnceItHasLanded) {
    // Two planks end to end, tilted down to the right; the ball dropped onto the upper end of the first.
    const double tilt = -12, c = std::cos(glm::radians(tilt)), s = std::sin(glm::radians(tilt));
    Place("Parts/PlatformHorizontalLong", {0, 0, 0}, tilt);
    // The second plank's centre lies 3 units further along the slope, at about (2.93, -0.62), so
    // the planks meet halfway, at 1.5 * c, about 1.47.
    Place("Parts/PlatformHorizontalLong", {3 * c, 3 * s, 0}, tilt);
    InventionPart& ball = Place("Parts/BathingBall", {-1.2, 1.2, 0});
    ASSERT_FALSE(Run(1).empty()) << "the drop onto the plank, and its little hops";
    EXPECT_EQ(heard.front(), "ball_collision");
    // Separates the noisy landing from the rolling: from here on, one single sound fails the test.
    heard.clear();
    engine.RunSeconds(1.5);
    // The ball must be past about 1.97, half a unit beyond the joint, or the silence would say
    // nothing about crossing it.
    EXPECT_GT(ball.transform().Position().x, 1.5 * c + 0.5) << "it has rolled over the joint onto the second";
    EXPECT_TRUE(heard.empty()) << "rolling on, over the joint too, makes no sound";
}

TEST_F(CollisionAudioTest, RollingMeansTravellingAlongAPlatform) {
    InventionPart& plank = Place("Parts/PlatformHorizontalLong", {0, 0, 0}, 30);
    InventionPart& box = Place("Parts/MetalBox", {5, 0, 0});
    InventionPart& ball = Place("Parts/BathingBall", {0, 1, 0});
    engine.RunFrame();
    InventionController::StartInvention();
    auto& body = *ball.GetComponent<engine::Rigidbody>();
    const engine::Collider& ballCollider = *ball.GetComponent<engine::SphereCollider>();
    const engine::Collider& plankCollider = *plank.GetComponent<engine::BoxCollider>();
    const engine::Collider& boxCollider = *box.GetComponent<engine::BoxCollider>();
    // With the plank at 30 degrees, `along` is about (0.87, 0.5), so the test follows the
    // surface's own direction and not the world's x axis.
    const Vec3 along = plank.transform().Right(), across = plank.transform().Up();
    // The limit lies between 7 and 10 degrees off the surface. The speeds vary between 1 and 3,
    // while a body at rest has no direction and does not roll.
    const struct {
        const char* why;
        Vec3 velocity;
        const engine::Collider& surface;
        bool rolling;
    } cases[] = {
        {"along the plank", along * 3.0, plankCollider, true},
        {"along it, 7 degrees off", engine::math::FromEuler({0, 0, 7}) * along, plankCollider, true},
        {"10 degrees off: a glancing hit", engine::math::FromEuler({0, 0, 10}) * along, plankCollider, false},
        {"straight down onto it", -across * 3.0, plankCollider, false},
        {"at rest", Vec3(0), plankCollider, false},
        {"along a box, which is no platform", Vec3(3, 0, 0), boxCollider, false},
    };
    for (const auto& c : cases) {
        // The question follows at once, with no step in between, so gravity and contacts cannot
        // bend the velocity first.
        body.SetVelocity(c.velocity);
        EXPECT_EQ(CollisionAudio::RollingOnSurface(ballCollider, c.surface), c.rolling) << c.why;
    }
}

TEST_F(CollisionAudioTest, TwoKnocksCloserThanTheReplayTimeSoundOnce) {
    CollisionAudio& audio = *Place("Parts/Domino", {0, 0, 0}).GetComponent<CollisionAudio>();
    // A call that returns true also starts the wait, so asking is not free of effect. Here the
    // wait starts at 0, refuses at 0.05 s and has passed by 0.15 s.
    EXPECT_TRUE(audio.CheckReplayTime());
    engine.RunSeconds(0.05);
    EXPECT_FALSE(audio.CheckReplayTime()) << "0.05 s later";
    engine.RunSeconds(0.1);
    EXPECT_TRUE(audio.CheckReplayTime()) << "once the replay time has passed";
}

} // namespace
} // namespace game
