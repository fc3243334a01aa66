// A hero brought in from the tray with the mouse, as a child does it: its face watches the next part the
// child drags near it and lets it go when it is put down, and a finger still picks up what lies within
// the hero's sight, and the hero itself.
#include "../editor/tray_fixture.h"
#include "game/heroes/eye_handler.h"
#include "game/heroes/hero_fire.h"

namespace game {
namespace {

using engine::Vec3;

const Vec3 HERO_AT{0.5, 1.5, 0};

class HeroInTheTray : public TrayFixture {
protected:
    void SetUp() override {
        BootWithMouse("[W]:HeroFire,1:[W][W]:BathingBall,1:[W]");
        Drag(IconOnScreen("HeroFire"), OnScreen(HERO_AT));
        ASSERT_EQ(Parts("HeroFire").size(), 1u);
        hero = Parts("HeroFire").front()->GetComponent<HeroFire>();
        engine->RunSeconds(0.2);
        ASSERT_NE(hero->Eyes(), nullptr);
    }
    void Tap(const Vec3& world) {
        const engine::Vec2 at = OnScreen(world);
        mouse->PointerDown(at.x, at.y);
        mouse->PointerUp(at.x, at.y);
        engine->RunFrames(2);
    }
    HeroFire* hero = nullptr;
};

TEST_F(HeroInTheTray, ItsEyesFollowTheBallTheChildHoldsAndLetItGoWhenItIsPutDown) {
    const engine::Vec2 from = IconOnScreen("BathingBall"), to = OnScreen(HERO_AT + Vec3(2.5, 0.5, 0));
    mouse->PointerDown(from.x, from.y);
    engine->RunFrame();
    for (int i = 1; i <= 12; ++i) {
        const engine::Vec2 at = from + (to - from) * (i / 12.0);
        mouse->PointerMove(at.x, at.y);
        engine->RunFrame();
    }
    ASSERT_EQ(Parts("BathingBall").size(), 1u);
    EXPECT_EQ(hero->Eyes()->Target(), Parts("BathingBall").front()) << "watching the ball in the child's hand";
    mouse->PointerUp(to.x, to.y);
    engine->RunFrames(2);
    EXPECT_EQ(hero->Eyes()->Target(), nullptr) << "put down, it is let go";
}

TEST_F(HeroInTheTray, PartsWithinItsSightCanStillBePickedUpAndMoved) {
    const Vec3 ballAt = HERO_AT + Vec3(2, 0, 0); // well inside what the hero's face notices
    Drag(IconOnScreen("BathingBall"), OnScreen(ballAt));
    ASSERT_EQ(Parts("BathingBall").size(), 1u);
    InventionPart& ball = *Parts("BathingBall").front();
    const Vec3 placed = ball.transform().Position();
    Drag(OnScreen(placed), OnScreen(placed + Vec3(0, 2, 0)));
    EXPECT_NEAR(ball.transform().Position().y, placed.y + 2, 0.3) << "the finger reached the ball";
    const Vec3 heroAt = hero->transform().Position();
    Drag(OnScreen(heroAt), OnScreen(heroAt + Vec3(-3, 0, 0)));
    EXPECT_NEAR(hero->transform().Position().x, heroAt.x - 3, 0.3) << "and the hero itself";
}

} // namespace
} // namespace game
