// The small widgets of the menus: the music button, the back button, a panned view and a pulsing colour.
#include "chapter_screen_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "engine/storage/preferences.h"
#include "game/app/settings.h"
#include "game/app/touch_listener.h"
#include "game/screens/color_pulsator.h"
#include "game/screens/language.h"
#include "game/screens/menu_strip_config.h"
#include "game/screens/parental_gate.h"
#include "game/screens/parental_gate_message_box.h"
#include "game/screens/parental_gate_test.h"
#include "game/screens/parental_gate_unlock_action.h"
#include "game/screens/view_pan.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace game;
using engine::SceneObject;

namespace {

// Works small menu widgets by mouse and reads the result from the scene, the settings and the
// sounds played. The tests on MusicButtonTest run on the booted chapter screen, where the strip,
// the scene flow and the language setting are live; those on ViewPanTest have a bare scene with a
// camera and a touch listener. Much of the control flow is time: a click takes two frames, and the
// tests then run the game long enough for a popup, a scene change or a glide to finish before they
// look.
class MusicButtonTest : public testing_support::ChapterScreenTest {
protected:
    // Looked up anew on each call, because a second boot replaces the whole scene and a kept
    // reference would point into the old one.
    SceneObject& Button() { return *SceneObject::Find("MusicButton"); }
    bool OffShows() { return Button().transform().Find("Off")->object().IsActiveSelf(); }
};

TEST_F(MusicButtonTest, StopsTheMusicShowsOffAndIsRememberedAfterARestart) {
    ASSERT_TRUE(Settings::allowMusic);
    EXPECT_FALSE(OffShows());
    Click(Button());
    EXPECT_FALSE(Settings::allowMusic);
    EXPECT_TRUE(OffShows());
    EXPECT_EQ(Played("button_click"), 1);

    // The data folder belongs to the fixture and outlives the engine, so this boot finds what the
    // first one stored.
    BootToChapterScreen();
    EXPECT_FALSE(Settings::allowMusic) << "after a restart";
    EXPECT_TRUE(OffShows());
    Click(Button());
    // Starting from off, both taps have to count: if one were swallowed, the music would end up
    // on.
    Click(Button()); // two quick taps: on and off again
    EXPECT_FALSE(Settings::allowMusic);
    EXPECT_TRUE(OffShows());
}

TEST_F(MusicButtonTest, CannotBeHitUnderTheOpenSideMenu) {
    OpenStrip();
    Click(Button());
    EXPECT_TRUE(Settings::allowMusic);
    // The same click works once the menu has slid away, which shows that the open menu blocked the
    // first one and that the aim was right.
    Strip().CloseMenu();
    Game().RunSeconds(0.6);
    Click(Button());
    EXPECT_FALSE(Settings::allowMusic);
}

TEST_F(MusicButtonTest, TheMapsBackButtonLeadsToTheChapters) {
    SceneTransitionManager::Instance().GoToMap(1);
    Game().RunSeconds(2);
    ASSERT_EQ(engine::Scenes::ActiveName(), "Map1");
    SceneObject* back = SceneObject::Find("MenuBackButton");
    ASSERT_NE(back, nullptr);
    Click(*back);
    // Read before the game runs on, since `back` belongs to the map scene and goes with it.
    EXPECT_NEAR(back->transform().LocalScale().x, 1.1, 1e-9) << "it grows as it goes";
    Game().RunSeconds(2);
    EXPECT_EQ(engine::Scenes::ActiveName(), "ChapterSelectMenu");
}

/// The words on the Create! sign that show, each with its language's picture child.
std::vector<std::string> ShownWords(SceneObject& sign) {
    // Gathered in a list so that a comparison with one word fails when no word shows as well as
    // when two languages show at once.
    std::vector<std::string> shown;
    for (engine::Transform* child : sign.transform().Find("Localizations")->Children())
        if (child->object().IsActiveSelf()) shown.push_back(child->object().GetComponent<engine::TextMesh>()->text);
    return shown;
}

TEST_F(MusicButtonTest, TheCreateSignShowsTheWordOfTheLanguageAndFollowsAChange) {
    SceneObject* sign = engine::Templates::Instantiate("GUI/CreateIconRewardPopup");
    ASSERT_NE(sign, nullptr);
    Game().RunFrame();
    EXPECT_EQ(sign->Name(), "CreateIconRewardPopup");
    EXPECT_EQ(ShownWords(*sign), std::vector<std::string>{"Create!"});
    MenuStripConfig::Instance().UpdateGlobalLanguageSetting(Language::Japanese);
    // No frame runs between the change of language and this check, so the sign has to answer
    // within the call itself.
    EXPECT_EQ(ShownWords(*sign), std::vector<std::string>{"つくる！"});
    MenuStripConfig::Instance().UpdateGlobalLanguageSetting(Language::Korean);
    EXPECT_EQ(ShownWords(*sign), std::vector<std::string>{"만들기!"});
    EXPECT_EQ(LanguagePictureCode(Language::Dutch), "EN") << "a language without texts reads the English word";
    SceneObject::Destroy(sign);
    // The destroyed sign is gone after this frame. The language change that follows has no
    // expectation of its own: it must simply get through without calling the sign.
    Game().RunFrame();
    MenuStripConfig::Instance().UpdateGlobalLanguageSetting(Language::German); // nobody left to answer
}

TEST_F(MusicButtonTest, TheGateBenchAsksOnATouchAndLocksAgainAfterEachAttempt) {
    SceneObject* made = engine::Templates::Instantiate("GUI/ParentalGateTest");
    ASSERT_NE(made, nullptr);
    SceneObject& bench = *made;
    SceneObject& button = bench.transform().Find("Button")->object();
    Game().RunFrame();
    ParentalGate* gate = bench.GetComponent<ParentalGateTest>()->Gate();
    ASSERT_NE(gate, nullptr);
    ASSERT_TRUE(gate->IsLocked());

    Click(button);
    Game().RunSeconds(0.6);
    ASSERT_NE(gate->MessageBox(), nullptr) << "a touch on the button asks";
    // Read once the box is up, as the drag has to match the action that this attempt asks for.
    const UnlockActionType asked = bench.GetComponent<ParentalGateUnlockAction>()->actionType;
    DragForGate(asked);
    Game().RunSeconds(1.2);
    EXPECT_EQ(Played("scales_eject"), 1) << "passed";
    EXPECT_TRUE(gate->IsLocked()) << "and locked again for the next try";

    Click(button);
    Game().RunSeconds(0.6);
    ASSERT_NE(gate->MessageBox(), nullptr) << "the next touch asks anew";
    // The second attempt is given up instead of solved. It must leave the gate locked and also end
    // the entry routine, not just take the box away.
    Click(*gate->MessageBox()->CloseButton());
    Game().RunSeconds(1.2);
    EXPECT_TRUE(gate->IsLocked());
    EXPECT_FALSE(gate->EntryRoutineInProgress());
}

/// A panned object over the menu camera, dragged with the mouse.
class ViewPanTest : public testing_support::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        AddMainCamera();
        SceneObject::Create("Touches").AddComponent<TouchListener>();
        pan = &SceneObject::Create("Pan").AddComponent<ViewPan>();
        // The upper corner comes first, then the lower one.
        pan->SetLimits({400, 400}, {-400, -400});
        Game().RunFrame();
    }
    /// A drag from the middle of the screen by `dx` pixels in six moves, let go where it ends.
    void Drag(double dx, bool outsideTheWindow = false) {
        Pointer().PointerDown(640, 360);
        Game().RunFrame();
        // One frame per move spreads the drag over time, which gives it a speed to glide on with:
        // 120 pixels become six steps of 20.
        for (int i = 1; i <= 6; ++i) {
            Pointer().PointerMove(640 + dx * i / 6, 360);
            Game().RunFrame();
        }
        if (outsideTheWindow) {
            Pointer().PointerMove(-20, 360);
            Game().RunFrame();
        }
        // Let go exactly where the last move ended, so the release adds no distance of its own.
        Pointer().PointerUp(outsideTheWindow ? -20 : 640 + dx, 360);
        Game().RunFrame();
    }
    double X() const { return pan->transform().Position().x; }

    ViewPan* pan = nullptr;
};

TEST_F(ViewPanTest, AFlingGlidesAsFarEitherWayAndStaysInsideTheLimits) {
    Drag(120);
    const double dragged = X();
    EXPECT_GT(dragged, 100);
    Game().RunSeconds(3);
    const double right = X();
    EXPECT_GT(right, dragged) << "it glides on";
    EXPECT_TRUE(pan->ScrollSlowed());

    pan->transform().SetPosition({0, 0, 0});
    Drag(-120);
    Game().RunSeconds(3);
    EXPECT_NEAR(X(), -right, 1e-6);

    pan->transform().SetPosition({0, 0, 0});
    // The camera shows 768 units on 720 pixels, so a drag of 300 pixels is 320 units. Four of them
    // would reach 1280 without the limit, and the view has to stop at exactly 400.
    for (int i = 0; i < 4; ++i) Drag(300);
    Game().RunSeconds(3);
    EXPECT_EQ(X(), 400);
}

TEST_F(ViewPanTest, ADragLetGoOutsideTheWindowEndsLikeALift) {
    Drag(-120, true);
    EXPECT_FALSE(pan->IsScrolling());
    Game().RunSeconds(3);
    const double before = X();
    Drag(60); // a new drag, moving from where this press began, and its first step of glide
    // 60 pixels are 64 units, so the view may move between 64 and 76.8. Measured from the last
    // release at x = -20 instead of the new press at 640, the drag would be 660 pixels longer.
    const double moved = 60 * 768.0 / 720;
    EXPECT_GT(X() - before, moved);
    EXPECT_LT(X() - before, moved * 1.2) << "no jump from where the last drag was let go";
}

TEST_F(ViewPanTest, AColourPulsesBetweenStrongAndPaleRed) {
    auto& sprite = SceneObject::Create("Glow").AddComponent<engine::SpriteRenderer>();
    sprite.object().AddComponent<ColorPulsator>();
    // The extra 0.02 s stays in all three readings, which fall just past one, two and three pulse
    // times; the tolerance of 0.01 allows for that small step into the next pulse.
    Game().RunSeconds(ColorPulsator::PULSE_TIME + 0.02);
    EXPECT_NEAR(sprite.color.r, 1, 0.01);
    EXPECT_NEAR(sprite.color.a, 0.65, 0.01);
    Game().RunSeconds(ColorPulsator::PULSE_TIME);
    EXPECT_NEAR(sprite.color.g, 0.2, 0.01);
    EXPECT_NEAR(sprite.color.a, 0.45, 0.01);
    Game().RunSeconds(ColorPulsator::PULSE_TIME);
    EXPECT_NEAR(sprite.color.r, 1, 0.01) << "and back";
}

} // namespace
