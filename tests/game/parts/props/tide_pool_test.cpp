// The rock pool in real physics: a ball that drops in splashes once, with the splash sound, and stays
// on the pool's bottom under the water; a ball rolling at the pool from the side is stopped by its rim.
#include "../../invention/invention_fixture.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"

#include <algorithm>
#include <string>
#include <vector>

namespace game {
namespace {

using engine::Vec3;

/// Where the pool stands: on the ground, its foot 0.47 below its middle.
const Vec3 POOL_AT{0, -3.03, 0};
/// The water's surface above the pool's middle, and the rims' inner faces either side of it.
constexpr double SURFACE = 0.2, INNER_RIM = 1.22;

class TidePoolRun : public InventionFixture {
protected:
    void SetUp() override {
        InventionFixture::SetUp();
        engine::SceneObject::Create("SoundManager").AddComponent<SoundManager>();
        SoundManager::soundPlayed.Subscribe(partsRoot, [this](const std::string& name) { heard.push_back(name); });
    }
    long Splashes() const { return std::count(heard.begin(), heard.end(), std::string(SFX::water_splash)); }

    std::vector<std::string> heard;
};

TEST_F(TidePoolRun, ABallDroppedInSplashesOnceAndStaysUnderWater) {
    InventionPart& pool = Place("Parts/TidePool", POOL_AT);
    InventionPart& ball = Place("Parts/BathingBall", POOL_AT + Vec3(0.3, 2.5, 0));
    engine.RunFrame();
    InventionController::StartInvention();
    engine.RunSeconds(3);
    EXPECT_EQ(Splashes(), 1);
    const Vec3 at = ball.transform().Position() - POOL_AT;
    EXPECT_LT(std::abs(at.x), INNER_RIM) << "between the rims";
    EXPECT_LT(at.y, SURFACE) << "its middle under the surface";
    InventionController::StopInvention();
    engine.RunFrames(2);
    for (engine::ParticleSystem* splash : pool.object().GetComponentsInChildren<engine::ParticleSystem>(true))
        EXPECT_FALSE(splash->IsPlaying()) << "the stop ends every splash";
}

TEST_F(TidePoolRun, ABallRollingAtItFromTheSideIsStoppedByTheRim) {
    Place("Parts/TidePool", POOL_AT);
    InventionPart& ball = Place("Parts/BathingBall", {-4, -3.0, 0});
    engine.RunFrame();
    InventionController::StartInvention();
    ball.GetComponent<engine::Rigidbody>()->SetVelocity({3, 0, 0});
    engine.RunSeconds(3);
    EXPECT_LT(ball.transform().Position().x, POOL_AT.x - INNER_RIM - 0.3);
    EXPECT_EQ(Splashes(), 0);
}

} // namespace
} // namespace game
