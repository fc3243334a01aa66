// The crowning on the chapter screen, once chapters 1 to 6 are complete: the avatar, its crown, the tap
// that ends it, and that it never comes back.
#include "engine/render/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "game/progress/crowning_ceremony.h"
#include "game/progress/progress_manager.h"
#include "game/screens/chapter_screen_fixture.h"

#include <gtest/gtest.h>

using namespace game;
using engine::SceneObject;

namespace {

// Boots the chapter screen with chapters already reported complete and follows the crowning by the
// clock: the avatar grows, loses its helmet to the crown, and leaves at a tap that comes after the
// sparkle. The stored crown index links the parts, since it is set when the ceremony begins and a
// second boot must then stay quiet. The base fixture supplies the booting, the clicks and the
// count of sounds played.
class CrowningCeremonyTest : public testing_support::ChapterScreenTest {
protected:
    static SceneObject* Avatar() { return SceneObject::Find("AvatarBig(Clone)"); }
    void CompleteChapters(int first, int last) {
        // Both ends are included, so 1 and 6 report six chapters.
        for (int id = first; id <= last; ++id) ProgressManager::ReportChapterComplete(id);
    }
};

TEST_F(CrowningCeremonyTest, CrownsOnceWhenTheFirstSixChaptersAreCompleteAndATapEndsIt) {
    EXPECT_FALSE(CrowningCeremony::IsInProgress()) << "nothing to crown yet";
    EXPECT_EQ(Avatar(), nullptr);
    // Reported before the boot, because the ceremony is expected from the arrival on the chapter
    // screen.
    CompleteChapters(1, 6); // chapters 7 and 8 play no part
    BootToChapterScreen();  // a second after the arrival

    ASSERT_TRUE(CrowningCeremony::IsInProgress());
    EXPECT_EQ(ProgressManager::GetCurrentCrownIndex(), 1) << "stored before the crown is seen";
    SceneObject* avatar = Avatar();
    ASSERT_NE(avatar, nullptr);
    const auto* face = avatar->transform().Find("AvatarFace")->object().GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(face->color, engine::Color(0, 1, 1, 1)) << "no colour stored: cyan";
    EXPECT_NE(avatar->transform().Find("AvatarHat"), nullptr) << "the helmet, until the crown comes";

    Game().RunSeconds(2);
    EXPECT_NEAR(avatar->transform().LocalScale().x, CrowningCeremony::AVATAR_BIG_SCALE.x, 1e-6);
    EXPECT_EQ(Played("cannon_shot"), 1);
    EXPECT_EQ(avatar->transform().Find("AvatarHat"), nullptr) << "blown away";
    EXPECT_NE(avatar->transform().Find("AvatarCrownBig(Clone)"), nullptr);
    EXPECT_NE(SceneObject::Find("CrowningStarBurst(Clone)"), nullptr);

    Click(engine::Vec2{640, 360}); // too early: the sparkle is still to come
    // Together with the 2 seconds above, this is 4.6 seconds after the first look. The early click
    // must have left the ceremony running, and only the next one closes it, within 0.7 seconds.
    Game().RunSeconds(2.6);
    EXPECT_EQ(Played("sparkle_tingeling"), 1);
    ASSERT_TRUE(CrowningCeremony::IsInProgress());
    Click(engine::Vec2{640, 360});
    Game().RunSeconds(0.7);
    EXPECT_FALSE(CrowningCeremony::IsInProgress());
    EXPECT_EQ(Avatar(), nullptr);
    EXPECT_EQ(SceneObject::Find("CrowningStarBurst(Clone)"), nullptr);
    EXPECT_FALSE(Strip().IsOpen()) << "the taps on the ceremony's dim leave the side menu shut";

    // The six chapters are still complete here, so what keeps the ceremony away is what was stored
    // the first time.
    BootToChapterScreen();
    EXPECT_FALSE(CrowningCeremony::IsInProgress()) << "never again";
    EXPECT_EQ(Avatar(), nullptr);
    EXPECT_EQ(ProgressManager::GetCurrentCrownIndex(), 1);
}

TEST(CrowningHats, OnlyCrownIndexOneWearsTheSmallCrown) {
    // Index 1 alone gives the crown. Zero, a negative index and one beyond it all fall back to the
    // helmet, while the big crown keeps its name even for index 3.
    const std::pair<int, const char*> cases[] = {
        {1, "AvatarCrown"}, {0, "AvatarHelmet"}, {2, "AvatarHelmet"}, {-1, "AvatarHelmet"}};
    for (const auto& [index, hat] : cases) EXPECT_EQ(CrowningCeremony::GetAvatarCrownTemplateName(index), hat) << index;
    EXPECT_EQ(CrowningCeremony::GetBigAvatarCrownTemplateName(3), "AvatarCrownBig");
}

} // namespace
