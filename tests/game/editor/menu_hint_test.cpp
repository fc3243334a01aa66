// The hint bubble: its line breaks, its place in front of the level camera, and its fades.
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "game/editor/hint_type.h"
#include "game/editor/menu_hint.h"
#include "game/editor/tutorial.h"
#include "game/progress/progress_manager.h"
#include "game/screens/localizations.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

#include <memory>

namespace game {
namespace {

// Checks the hint bubble on three levels: the line breaking by itself, the look and place of a
// bubble in a loaded level scene, and its fades over time. The wrap test needs no engine and
// compares plain text. The others share a fixture that starts an engine, loads a scene and keeps
// its main camera. They make a bubble, run frames so that it sets itself up, then read its
// sprites, texts and position back. Fields that steer a bubble's first frame, such as its type or
// whether it shows at once, are set between making it and running that frame.
TEST(MenuHintWrap, BreaksAtSpacesWithinTwentySevenCharactersAndCutsWhatHasNone) {
    const struct {
        const char* text;
        const char* wrapped;
    } cases[] = {
        {"Select the ball to make the old woman want it!", "Select the ball to make the\nold woman want it!"},
        {"Move the ball to this spot!", "Move the ball to this spot!"}, // exactly 27: one line
        {"abcdefghijklmnopqrstuvwxyza b", "abcdefghijklmnopqrstuvwxyza\nb"},
        {"abcdefghijklmnopqrstuvwxyza ", "abcdefghijklmnopqrstuvwxyza\n"}, // the only space at 27: nothing after
        {"Arraste objetos para cá para criar um quebra-cabeças!",
         "Arraste objetos para cá\npara criar um\nquebra-cabeças!"},
        // No space at all: cut every 27 characters, losing none.
        {"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123",
         "abcdefghijklmnopqrstuvwxyzA\nBCDEFGHIJKLMNOPQRSTUVWXYZ01\n23"},
        {"", ""},
        // Chinese and Japanese count double and break between characters, never before a closing mark.
        {"点这个按钮，让发明动起来！", "点这个按钮，让发明动起来！"},
        {"このボタンをタッチして、はつめいをうごかそう！", "このボタンをタッチして、\nはつめいをうごかそう！"},
        {"选中球，让老奶奶想要它！快点！快点！", "选中球，让老奶奶想要它！\n快点！快点！"},
        // A comma early in the line is the break when the rest then fits on one line; closing marks that
        // are all that is left hang past the end; a small katakana never begins a line.
        {"ボールを、はつめいにドラッグしよう！", "ボールを、\nはつめいにドラッグしよう！"},
        {"ボールをここまでうごかそう！", "ボールをここまでうごかそう！"},
        {"ボールをここまでうごかそう！！", "ボールをここまでうごかそう！！"},
        {"ああああああああああああファン", "ああああああああああああ\nファン"},
        // Else a break where a word most likely begins: after "を", or where kana give way to katakana.
        {"おばあさんをここまでうごかそう！", "おばあさんを\nここまでうごかそう！"},
        {"台を下のどうぐばこへドラッグしよう！", "台を下のどうぐばこへ\nドラッグしよう！"},
        {"ここで、つくるモードにかえられるよ！", "ここで、つくる\nモードにかえられるよ！"},
    };
    // The limit counts characters, not bytes: "Arraste objetos para cá" is 23, and " para" would
    // make 28, so the line ends before it. A wide character counts two: the 13 of the first
    // Chinese case make 26 and fit. "ボールをここまでうごかそう！" makes 28, yet its closing mark may hang over.
    // In the "ファン" case twelve kana make 24 and "フ" would still fit at 26, but then the small "ァ"
    // would begin the next line, so the break moves before "フ".
    for (const auto& c : cases) EXPECT_EQ(MenuHint::RadbrytDennaDjavel(c.text), c.wrapped) << c.text;
}

// Gives each test an engine of its own with the scene loaded, and small readers for what a bubble
// shows.
class MenuHintTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::EngineOptions options = temp.ShippedAssetsOptions();
        engine = std::make_unique<engine::Engine>(std::move(options));
        // The workshop scene, for its camera; no tutorial of its own is wanted here.
        ProgressManager::SetShowCreateInventionTutorial(false);
        // Two frames run before the camera is looked up, so the scene is up by then.
        engine::Scenes::Load("YourLevel_01");
        engine->RunFrames(2);
        camera = engine::Camera::Main();
        // A fatal failure in SetUp keeps the test body from running, so the tests use the camera
        // without checking it again.
        ASSERT_NE(camera, nullptr);
    }
    /// A tutorial bubble of this type and direction, through its first frame.
    MenuHint& Make(HintType type, HintDirectionType direction, const std::string& text = "Select this tab!") {
        // For tests that need nothing changed before the first frame. Those that set a field first
        // call Tutorial::MakeHint themselves and run the frame afterwards. The check is EXPECT_NE
        // because the fatal ASSERT macros cannot be used in a function that returns a value.
        engine::SceneObject* object = Tutorial::MakeHint(text, direction, type);
        EXPECT_NE(object, nullptr);
        engine->RunFrame();
        return *object->GetComponent<MenuHint>();
    }
    // Takes the first sprite's alpha as that of the whole bubble. The bubble must still exist and
    // have at least one sprite.
    static float Alpha(const MenuHint& hint) {
        return hint.GetComponentsInChildren<engine::SpriteRenderer>(true).front()->color.a;
    }
    // Returns the names of all arrows in view, so comparing with a list of one name proves both
    // that the right arrow shows and that the others are hidden.
    static std::vector<std::string> ShownArrows(const MenuHint& hint) {
        std::vector<std::string> shown;
        for (engine::SpriteRenderer* sprite : hint.GetComponentsInChildren<engine::SpriteRenderer>(false))
            if (sprite->object().Name().find("TutorialArrow") != std::string::npos)
                shown.push_back(sprite->object().Name());
        return shown;
    }

    // Members are destroyed in reverse order, so the engine goes before the temporary assets it
    // was started with. The camera pointer owns nothing and is good only as long as the loaded
    // scene.
    testing_support::TempAssets temp;
    std::unique_ptr<engine::Engine> engine;
    engine::Camera* camera = nullptr;
};

TEST_F(MenuHintTest, ABubbleKeepsTheArrowOfItsDirectionAndAnchorsItsWordsOnThatSide) {
    const struct {
        HintDirectionType direction;
        const char* arrow;
        engine::TextAnchor anchor;
    } cases[] = {
        {HintDirectionType::upleft, "TutorialArrowUL", engine::TextAnchor::MiddleLeft},
        {HintDirectionType::upright, "TutorialArrowUR", engine::TextAnchor::MiddleRight},
        {HintDirectionType::downleft, "TutorialArrowDL", engine::TextAnchor::MiddleLeft},
        {HintDirectionType::downright, "TutorialArrowDR", engine::TextAnchor::MiddleRight},
    };
    for (const auto& c : cases) {
        MenuHint& hint = Make(HintType::tutorialStartButton, c.direction);
        EXPECT_EQ(ShownArrows(hint), std::vector<std::string>{c.arrow});
        for (const engine::TextMesh* text : hint.GetComponentsInChildren<engine::TextMesh>(true)) {
            EXPECT_EQ(text->anchor, c.anchor) << c.arrow;
            // At 16 characters the text is under the wrap limit and must come through unchanged.
            EXPECT_EQ(text->text, "Select this tab!");
        }
        // The sign lies on the far side of the arrow's tip, away from what it points at.
        const engine::Bounds sign =
            hint.transform().Find("Bubble/Middle")->object().GetComponent<engine::SpriteRenderer>()->WorldBounds();
        // The bubble's own position is the tip of its arrow; the sign hangs off it as a child.
        const engine::Vec3 tip = hint.transform().Position();
        const bool left = c.direction == HintDirectionType::upleft || c.direction == HintDirectionType::downleft;
        const bool up = c.direction == HintDirectionType::upleft || c.direction == HintDirectionType::upright;
        // Each comparison must equal the flag, so both outcomes are tested. For upleft the sign's
        // centre lies right of the tip and below it; for downright both comparisons must be false,
        // which puts it left and above.
        EXPECT_EQ(sign.Center().x > tip.x, left) << c.arrow;
        EXPECT_EQ(sign.Center().y < tip.y, up) << c.arrow;
        // Removes this bubble before the next direction's is made.
        engine::SceneObject::Destroy(&hint.object());
    }
    MenuHint& centred = Make(HintType::tutorialIntroductionTutorial, HintDirectionType::centermidle);
    EXPECT_TRUE(ShownArrows(centred).empty());
    for (const engine::TextMesh* text : centred.GetComponentsInChildren<engine::TextMesh>(true)) {
        EXPECT_EQ(text->anchor, engine::TextAnchor::MiddleCenter);
        // Anchor and alignment are separate settings: the block is centred on its point while its
        // lines are set to the right.
        EXPECT_EQ(text->alignment, engine::TextAlignment::Right);
    }
}

TEST_F(MenuHintTest, ATypePlacesTheBubbleInTheViewAndAWorldPointIsFollowedAsTheCameraMoves) {
    // A fixed point of the view, 7 units in front of the camera (16:9: the correction is 0.0444).
    MenuHint& start = Make(HintType::tutorialStartButton, HintDirectionType::upright);
    // As a child of the camera the bubble moves with the view.
    EXPECT_EQ(start.object().Parent(), &camera->object());
    const engine::Vec3 at = camera->WorldToViewportPoint(start.transform().Position());
    // 1280 / 720 is 1.7778; less 1.3333 that leaves 0.4444, and a tenth of it is added to 0.85, so
    // x is about 0.8944. The height has no such correction.
    EXPECT_NEAR(at.x, 0.85 + (1280.0 / 720 - 1.3333334) * 0.1, 1e-6);
    EXPECT_NEAR(at.y, 0.8, 1e-6);
    EXPECT_NEAR(at.z, MenuHint::HINT_DEPTH, 1e-6);

    // Next to a world point, which it keeps beside it while the view moves.
    engine::SceneObject* object = Tutorial::MakeHint("Move the ball to this spot!", HintDirectionType::downleft,
                                                     HintType::tutorialBallPlacementIntroduction);
    MenuHint& follow = *object->GetComponent<MenuHint>();
    // Set before the first frame, so the bubble has its point when it first places itself.
    follow.positionOfObjectInWorldSpace = {2, 1, 0};
    engine->RunFrame();
    // Without a parent the camera's move does not carry it along; it has to place itself anew.
    EXPECT_EQ(follow.object().Parent(), nullptr);
    EXPECT_TRUE(follow.FollowsWorldPoint());
    const engine::Vec3 point = camera->WorldToViewportPoint({2, 1, 0});
    // The camera moves in depth as well as sideways, so a distance kept in world units would no
    // longer match the one expected in the view.
    camera->transform().SetPosition(camera->transform().Position() + engine::Vec3(3, 1, 200));
    engine->RunFrame();
    const engine::Vec3 moved = camera->WorldToViewportPoint(follow.transform().Position());
    const engine::Vec3 pointNow = camera->WorldToViewportPoint({2, 1, 0});
    // Makes sure the point did move in the view; otherwise the next checks would also pass for a
    // bubble that stood still.
    EXPECT_NE(pointNow.x, point.x);
    // The offset is a share of the view, 0.05 across and 0.1 up, measured from where the point is
    // seen now.
    EXPECT_NEAR(moved.x, pointNow.x + 0.05, 1e-6);
    EXPECT_NEAR(moved.y, pointNow.y + 0.1, 1e-6);
    EXPECT_NEAR(moved.z, MenuHint::HINT_DEPTH, 1e-6);
}

TEST_F(MenuHintTest, AHintWithoutADirectionKeepsItsPlaceAndItsWordsAndFadesAwayAfterFiveSeconds) {
    engine::SceneObject& anchor = engine::SceneObject::Create("Anchor");
    anchor.transform().SetPosition({1, 2, 3});
    // Made straight from its template under a parent of its own, not through Tutorial::MakeHint,
    // so no direction is given.
    engine::SceneObject* object = engine::Templates::Instantiate("GUI/PlayButtonHint", &anchor.transform());
    ASSERT_NE(object, nullptr);
    // The reference turns false once the object is destroyed, which the plain pointer could not
    // tell.
    const engine::Ref<engine::SceneObject> ref = object;
    MenuHint& hint = *object->GetComponent<MenuHint>();
    hint.hintType = HintType::StartButton;
    engine->RunFrame();
    EXPECT_EQ(hint.object().Parent(), &anchor);
    EXPECT_EQ(hint.transform().Position(), engine::Vec3(1, 2, 3));
    const std::string words = Localizations::GetStartButtonHint();
    for (const engine::TextMesh* text : hint.GetComponentsInChildren<engine::TextMesh>(true))
        EXPECT_EQ(text->text, words) << "unwrapped";
    // The arrow's name has a suffix here, but ShownArrows looks for a part of the name and still
    // finds it.
    EXPECT_EQ(ShownArrows(hint), std::vector<std::string>{"TutorialArrowURnone"}) << "only its own arrow";

    // The steps add up from the wait: 0.1 seconds before its end the bubble is still opaque, 0.2
    // after it the fade is under way, and 0.7 after it the object is gone.
    engine->RunSeconds(MenuHint::WAIT_BEFORE_FADE - 0.1);
    EXPECT_EQ(Alpha(hint), 1);
    engine->RunSeconds(0.3);
    EXPECT_LT(Alpha(hint), 1) << "fading";
    engine->RunSeconds(0.5);
    EXPECT_FALSE(ref) << "gone once faded";
}

TEST_F(MenuHintTest, AppearAndDisappearInterruptEachOther) {
    engine::SceneObject* object =
        Tutorial::MakeHint("Select Save!", HintDirectionType::upleft, HintType::tutorialFunctionMenuSave);
    const engine::Ref<engine::SceneObject> ref = object;
    MenuHint& hint = *object->GetComponent<MenuHint>();
    // Has to be set before the first frame, in which the bubble would otherwise show itself.
    hint.showOnStart = false;
    engine->RunFrame();
    EXPECT_FALSE(hint.object().IsActiveSelf()) << "hidden until it is asked to appear";
    // The argument says whether the bubble is to be destroyed as well; with false a hidden one
    // stays as it is.
    hint.Disappear(false);
    engine->RunFrame();
    EXPECT_FALSE(hint.object().IsDestroyed()) << "a hidden bubble is left alone";

    hint.Appear();
    engine->RunSeconds(0.2);
    const float halfIn = Alpha(hint);
    // The limits are wide because the test needs a fade caught midway, not an exact value.
    EXPECT_GT(halfIn, 0.2f);
    EXPECT_LT(halfIn, 0.8f);
    hint.Disappear(false);
    engine->RunFrame();
    // One frame later the alpha is already lower, which it could not be if the fade-in were still
    // running.
    EXPECT_LT(Alpha(hint), halfIn) << "the fade-in stopped and the fade-out began where it was";
    engine->RunSeconds(0.05);
    hint.Appear();
    engine->RunFrame();
    // Unlike the fade-out, which goes on from the current alpha, a fade-in begins at zero, so one
    // frame in there is hardly anything to see.
    EXPECT_LT(Alpha(hint), 0.1f) << "a new fade-in starts from nothing";
    engine->RunSeconds(0.7);
    EXPECT_EQ(Alpha(hint), 1);
    EXPECT_TRUE(hint.object().IsActiveSelf());

    hint.DisappearAndDestroy();
    engine->RunSeconds(0.5);
    EXPECT_FALSE(ref) << "faded out and removed";

    // A hidden bubble asked to go at once goes.
    engine::SceneObject* other =
        Tutorial::MakeHint("Select Save!", HintDirectionType::upleft, HintType::tutorialFunctionMenuSave);
    const engine::Ref<engine::SceneObject> otherRef = other;
    other->GetComponent<MenuHint>()->showOnStart = false;
    engine->RunFrame();
    // With true the hidden bubble is destroyed without a fade: one frame is enough, where the
    // visible one above was given half a second.
    other->GetComponent<MenuHint>()->Disappear(true);
    engine->RunFrame();
    EXPECT_FALSE(otherRef);
}

} // namespace
} // namespace game
