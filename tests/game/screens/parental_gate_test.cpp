// The parental gate: the swipe it judges, and the real game's gate on the side menu worked with the
// mouse, and with two fingers on a touch screen.
#include "chapter_screen_fixture.h"
#include "engine/animation/tweens.h"
#include "engine/input/input_event.h"
#include "engine/input/input_source.h"
#include "engine/physics/collider.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/transform.h"
#include "game/app/base_components_settings.h"
#include "game/app/touch_listener.h"
#include "game/screens/localizations.h"
#include "game/screens/parental_gate.h"
#include "game/screens/parental_gate_message_box.h"
#include "game/screens/parental_gate_unlock_action.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <set>

using namespace game;
using engine::SceneObject;
using engine::Vec3;

namespace {

using Type = UnlockActionType;

// Judges the two static rules without a scene: SwipeIsCompleted looks at the whole displacement
// and its duration, EvaluateDirection at the single steps in between.
TEST(ParentalGateSwipe, OnlyALongStraightQuickSwipeInTheAskedDirectionCounts) {
    // The least length is a quarter of this, 384 / 4 = 96, so the 95 long swipe below just misses
    // it.
    constexpr double VIEW = 384; // the menus' half height: a swipe must be longer than 96
    // Builds a displacement from a length and an angle counted from the right towards up. A
    // negative length turns it round: at(-200, 25) is about (-181, -85), a left swipe 25 degrees
    // off its axis.
    const auto at = [](double length, double degrees) {
        const double radians = degrees * 3.14159265358979 / 180;
        return Vec3(length * std::cos(radians), length * std::sin(radians), 0);
    };
    // The angle cases close in on the limit from both sides. Off the asked axis, 19.9 and 19
    // degrees (71 for an up swipe) pass, while 20 (70 for up, -70 for down) and 25 fail.
    struct Case {
        Type type;
        Vec3 displacement;
        double seconds;
        bool completed;
    } cases[] = {
        {Type::RightSwipe, {200, 0, 0}, 0.5, true},  {Type::LeftSwipe, {-200, 10, 0}, 0.5, true},
        {Type::RightSwipe, {95, 0, 0}, 0.5, false},  // too short
        {Type::RightSwipe, {200, 0, 0}, 2.0, false}, // too slow
        {Type::RightSwipe, at(200, 19.9), 1, true},  {Type::RightSwipe, at(200, 25), 1, false},
        {Type::LeftSwipe, at(-200, 25), 1, false},   {Type::UpSwipe, {0, 200, 0}, 1, true},
        {Type::DownSwipe, {0, -200, 0}, 1, true},    {Type::UpSwipe, at(200, 70), 1, false},
        {Type::DownSwipe, at(200, -70), 1, false},   {Type::UpSwipe, at(200, 71), 1, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParentalGateUnlockAction::SwipeIsCompleted(c.type, c.displacement, c.seconds, VIEW), c.completed)
            << ParentalGateUnlockAction::Name(c.type) << " (" << c.displacement.x << ", " << c.displacement.y << ") in "
            << c.seconds << " s";

    // The way the finger went: 5 % of the way against the asked direction is too much.
    const std::vector<Vec3> backOneInTwenty = {{50, 0, 0}, {-5, 0, 0}, {50, 0, 0}};
    // Here 4 units go back against 100 forward, which is still accepted; the path above goes back
    // 5 and is not.
    const std::vector<Vec3> backOneInTwentyFive = {{50, 0, 0}, {-4, 0, 0}, {50, 0, 0}};
    EXPECT_FALSE(ParentalGateUnlockAction::EvaluateDirection(Type::RightSwipe, backOneInTwenty));
    EXPECT_TRUE(ParentalGateUnlockAction::EvaluateDirection(Type::RightSwipe, backOneInTwentyFive));
    // The same path judged for the opposite direction: nearly all of it now runs the wrong way.
    EXPECT_FALSE(ParentalGateUnlockAction::EvaluateDirection(Type::LeftSwipe, backOneInTwentyFive));
    // The 3 units sideways do not count as going against a downward swipe.
    EXPECT_TRUE(ParentalGateUnlockAction::EvaluateDirection(Type::DownSwipe, {{3, -40, 0}, {0, -40, 0}}));
    // A path without steps proves no direction and is refused.
    EXPECT_FALSE(ParentalGateUnlockAction::EvaluateDirection(Type::UpSwipe, {}));
}

/// The chapter screen with the gate of the side menu asked to open, worked by the mouse.
class ParentalGateTest : public testing_support::ChapterScreenTest {
protected:
    ParentalGate& Gate() { return *Strip().parentalGate; }
    // Asked of the gate anew on each call, since every attempt has its own box and the old one is
    // destroyed after closing.
    ParentalGateMessageBox* Box() { return Gate().MessageBox(); }
    Type Asked() { return GateAsks(); }
    // With `against` set the drag is meant to fail the challenge.
    void Drag(Type type, bool against = false) { DragForGate(type, against); }
    // Call it once per test. A second call would subscribe both handlers again and count each
    // event twice, so later attempts call TryEnter directly.
    void Enter() {
        Gate().onGateUnlocked.Subscribe([this] { ++unlocked; });
        Gate().onEntryAttemptCompleted.Subscribe([this](bool passed) { attempts.push_back(passed); });
        Gate().TryEnter();
        Game().RunSeconds(0.6); // the box is up and the swipe is watched
        // A fatal assertion returns without a value, so this helper has to stay void.
        ASSERT_NE(Box(), nullptr);
    }

    int unlocked = 0;
    // One entry for each attempt that ended, in order: true if the gate was passed, false if it
    // was closed.
    std::vector<bool> attempts;
};

TEST_F(ParentalGateTest, AWrongDragShakesTheBoxAndAsksAnotherWayAndARightOneOpensTheGate) {
    OpenStrip();
    ASSERT_TRUE(Gate().IsLocked());
    Enter();
    const auto* header = Box()->object().transform().Find("Header")->object().GetComponent<engine::TextMesh>();
    EXPECT_EQ(header->text, Localizations::GetParentalGateTitle());
    EXPECT_NE(Box()->InstructionText().find("drag"), std::string::npos)
        << "the mouse wording: " << Box()->InstructionText();

    // Both are remembered before the wrong drag, because the box replaces them after its shake.
    const Type first = Asked();
    const std::string firstInstruction = Box()->InstructionText();
    Drag(first, true);
    EXPECT_EQ(Played("fail"), 1);
    // The shake is still running at 0.4 s and over by 0.8 s; the checks between and after these
    // two waits rely on that.
    Game().RunSeconds(0.4);
    // The box cannot be closed during the shake; the button comes back together with the next
    // challenge.
    EXPECT_FALSE(Box()->CloseButton()->GetComponent<engine::Collider>()->IsEnabled()) << "shaking";
    EXPECT_EQ(Asked(), first) << "the next direction comes once the shake is over";
    Game().RunSeconds(0.4);
    EXPECT_NE(Asked(), first);
    EXPECT_NE(Box()->InstructionText(), firstInstruction);
    EXPECT_TRUE(Box()->CloseButton()->GetComponent<engine::Collider>()->IsEnabled());
    EXPECT_TRUE(attempts.empty()) << "a failed challenge does not end the attempt";

    // Asked anew, as the direction has changed since the failure.
    Drag(Asked());
    EXPECT_EQ(Played("scales_eject"), 1);
    // The lock opens with the swipe itself. The unlock event and the end of the attempt are looked
    // for only after the next wait, and the box is gone after one more.
    EXPECT_FALSE(Gate().IsLocked());
    Game().RunSeconds(0.6);
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(attempts, std::vector<bool>{true});
    Game().RunSeconds(0.6);
    // Looked up by name, since the box pointer may no longer be used once the object is destroyed.
    EXPECT_EQ(engine::SceneObject::Find("ParentalGateMessageBox(Clone)"), nullptr);
    EXPECT_FALSE(Gate().EntryRoutineInProgress());
    EXPECT_TRUE(Strip().IsOpen()) << "the drags fell on the gate's dim, not the strip's";

    // Open until the strip opens again.
    Click(*Strip().menuFlap);
    Game().RunSeconds(0.6);
    EXPECT_FALSE(Gate().IsLocked());
    // Opening the strip locks the gate again, so one passed challenge serves until the strip is
    // next opened.
    OpenStrip();
    EXPECT_TRUE(Gate().IsLocked());
}

TEST_F(ParentalGateTest, TheCloseButtonOrClosingTheStripEndsTheAttemptUnpassed) {
    OpenStrip();
    Enter();
    Click(*Box()->CloseButton());
    // Long enough for the box to close and be destroyed.
    Game().RunSeconds(1.2);
    EXPECT_EQ(attempts, std::vector<bool>{false});
    EXPECT_EQ(unlocked, 0);
    EXPECT_EQ(engine::SceneObject::Find("ParentalGateMessageBox(Clone)"), nullptr);
    EXPECT_TRUE(Gate().IsLocked());
    EXPECT_TRUE(Strip().IsOpen());

    // Not Enter(): the handlers from the first attempt are still subscribed and add to the same
    // list.
    Gate().TryEnter();
    Game().RunSeconds(0.6);
    ASSERT_NE(Box(), nullptr);
    // Closing the strip takes the open box with it, and the attempt still reports its end, giving
    // the second false.
    Strip().CloseMenu();
    Game().RunSeconds(1.2);
    EXPECT_EQ(attempts, (std::vector<bool>{false, false}));
    EXPECT_EQ(engine::SceneObject::Find("ParentalGateMessageBox(Clone)"), nullptr);
}

TEST_F(ParentalGateTest, EveryCycleOfFourChallengesAsksEachWayOnceAlsoAcrossAttempts) {
    OpenStrip();
    Enter();
    std::vector<Type> asked = {Asked()};
    // Two wrong drags bring the second and third direction; with the first that makes three of the
    // cycle's four.
    for (int i = 0; i < 2; ++i) {
        Drag(Asked(), true);
        Game().RunSeconds(0.8);
        asked.push_back(Asked());
    }
    // Closed with the third challenge unanswered. It counts as asked all the same, so the next
    // attempt must go on to the fourth and not begin a new cycle.
    Click(*Box()->CloseButton());
    Game().RunSeconds(1.2);
    Gate().TryEnter();
    Game().RunSeconds(0.6);
    asked.push_back(Asked());
    // Four answers in a set of four means that none came twice.
    EXPECT_EQ(std::set<Type>(asked.begin(), asked.end()).size(), 4u);
    Drag(Asked(), true);
    Game().RunSeconds(0.8);
    // Two wrong drags before the close and one after it; closing the box plays no failure sound.
    EXPECT_EQ(Played("fail"), 3);
}

TEST_F(ParentalGateTest, TheSteamEditionNeverCountsTheGateLocked) {
    // The edition is read at start-up, so the game is booted again with the setting in place.
    BootToChapterScreen({{"COGWRIGHTS_EDITION", "STEAM"}});
    // Even an explicit lock leaves IsLocked false in this edition.
    Gate().Lock();
    EXPECT_FALSE(Gate().IsLocked());
    Gate().TryEnter();
    Game().RunFrame();
    EXPECT_TRUE(Gate().EntryRoutineInProgress()) << "asked, it still opens its box";
}

/// The box alone over the menu camera.
class ParentalGateBoxTest : public testing_support::ScreensTest {};

TEST_F(ParentalGateBoxTest, ItsTitleAndInstructionStayOnTheBoardInEveryLanguage) {
    AddMainCamera();
    // A gate on a bare object, without strip or chapter screen: it opens its box all the same.
    ParentalGate& gate = SceneObject::Create("Gate").AddComponent<ParentalGate>();
    Game().RunFrame();
    for (Language language : MenuStripConfig::Instance().GetLocalizations()) {
        // Set before TryEnter, so that the box opens with its texts in this language.
        MenuStripConfig::Instance().UpdateGlobalLanguageSetting(language);
        gate.TryEnter();
        Game().RunSeconds(0.6);
        ParentalGateMessageBox* box = gate.MessageBox();
        ASSERT_NE(box, nullptr);
        // The limits below hold for the full size; a box still growing would pass with texts that
        // are too long.
        EXPECT_EQ(box->IsOpening(), false);
        // The board's painted face: 492 by 312 about the box's middle.
        const Vec3 middle = box->transform().Position();
        // Takes in every text below the box. The limits are half the face to each side, 492 / 2 =
        // 246 and 312 / 2 = 156.
        for (const engine::TextMesh* text : box->object().GetComponentsInChildren<engine::TextMesh>()) {
            const engine::Bounds bounds = text->WorldBounds();
            EXPECT_GE(bounds.min.x, middle.x - 246) << LanguageName(language) << ": " << text->text;
            EXPECT_LE(bounds.max.x, middle.x + 246) << LanguageName(language) << ": " << text->text;
            EXPECT_GE(bounds.min.y, middle.y - 156) << LanguageName(language) << ": " << text->text;
            EXPECT_LE(bounds.max.y, middle.y + 156) << LanguageName(language) << ": " << text->text;
        }
        // Closed and given time to vanish, so that the next language gets a box of its own.
        gate.OnManualClose();
        Game().RunSeconds(1.2);
    }
}

/// A touch screen whose fingers a test puts down, moves and lifts, frame by frame.
class Fingers : public engine::InputSource {
public:
    // Hands out one queued batch per poll. An empty batch list means no finger did anything, so
    // fingers that are down simply rest.
    void Poll(std::vector<engine::InputEvent>& events) override {
        if (queued.empty()) return;
        events.insert(events.end(), queued.front().begin(), queued.front().end());
        queued.pop_front();
    }
    bool HasTouchScreen() const override { return true; }
    // Each inner list holds the events of one poll; events that must arrive together share a list.
    std::deque<std::vector<engine::InputEvent>> queued;
};

/// A gate on a touch screen: two fingers that swipe right together, the second `delay` frames after the
/// first. Returns whether the right challenge was passed.
bool TwoFingerSwipe(int delayFrames) {
    // Declared before the engine and so destroyed after it: the assets are there as long as the
    // engine runs.
    testing_support::TempAssets data;
    engine::EngineOptions options = data.ShippedAssetsOptions();
    auto input = std::make_unique<Fingers>();
    // The reference is taken before the pointer moves into the options. The object itself stays
    // where it is and belongs to the engine from then on.
    Fingers& fingers = *input;
    options.input = std::move(input);
    engine::Engine game(std::move(options));
    // A static setting that outlives this engine; the Reset before the return keeps it from
    // reaching other tests.
    BaseComponentsSettings::touchEnabled = true;
    engine::SceneObject& camera = engine::SceneObject::Create("Camera");
    camera.SetTag("MainCamera");
    camera.transform().SetPosition({0, 0, -200});
    auto& lens = camera.AddComponent<engine::Camera>();
    lens.projection = engine::ProjectionKind::Orthographic;
    lens.orthographicSize = 384;
    lens.nearClip = 0.05;
    engine::SceneObject::Create("Touches").AddComponent<TouchListener>();
    ParentalGate& gate = engine::SceneObject::Create("Gate").AddComponent<ParentalGate>();
    game.RunFrame();
    gate.TryEnter();
    game.RunSeconds(0.6);
    // Replaces the direction the gate picked, since the script below can only swipe right. It has
    // to come after the box is up, when the challenge has been chosen.
    gate.object().GetComponent<ParentalGateUnlockAction>()->actionType = Type::RightSwipe;

    using engine::InputEvent;
    fingers.queued.push_back({InputEvent::Finger(0, true, {300, 300})});
    // The first finger creeps on alone, 10 a step. With a delay of 3 it stands at 300, 310 and
    // 320, and `head` is 30.
    for (int i = 0; i < delayFrames; ++i) fingers.queued.push_back({InputEvent::FingerMove(0, {300 + 10 * i, 300})});
    const int head = 10 * delayFrames;
    fingers.queued.push_back({InputEvent::Finger(1, true, {300, 400})});
    // Both fingers now move 20 a step in shared batches, 300 in all. The first stays `head` in
    // front, so with a delay of 3 it ends at 630 and the second at 600.
    for (int i = 1; i <= 15; ++i)
        fingers.queued.push_back(
            {InputEvent::FingerMove(0, {300 + head + 20 * i, 300}), InputEvent::FingerMove(1, {300 + 20 * i, 400})});
    fingers.queued.push_back({InputEvent::Finger(0, false, {300 + head + 300, 300})});
    fingers.queued.push_back({InputEvent::Finger(1, false, {600, 400})});
    bool passed = false;
    // Nothing queued is played until the engine runs, so subscribing here is still in time.
    gate.onGateUnlocked.Subscribe([&] { passed = true; });
    game.RunSeconds(1.5);
    BaseComponentsSettings::Reset();
    return passed;
}

// The two delays lie on either side of the allowed gap; the swipes themselves are equally long and
// straight.
TEST(ParentalGateTouch, TwoFingersMustComeDownTogether) {
    EXPECT_TRUE(TwoFingerSwipe(3)) << "0.05 s apart";
    EXPECT_FALSE(TwoFingerSwipe(12)) << "0.2 s apart";
}

} // namespace
