/*
 * Drives InputSystem with events queued by hand through a ScriptedInputSource, so no window or
 * device is needed. A test queues events on `script`, steps with Frame() and then reads the state
 * that frame reports. A press and its release queued together are spread over two frames, so
 * seeing the release takes a second step. Scripted positions count y down from the top of a
 * 720-high screen, while InputSystem reports them counted up from the bottom. ScreenKeyboard is
 * also tested alone, without an input system around it.
 */
#include "engine/input/input_system.h"
#include "engine/input/scripted_input_source.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr double FRAME = 1.0 / 60;

struct ScriptedInput {
    ScriptedInput() {
        auto owned = std::make_unique<ScriptedInputSource>();
        // The raw pointer has to be taken before the move below, which leaves `owned` null.
        script = owned.get();
        input = std::make_unique<InputSystem>(std::move(owned));
    }
    void Frame() { input->NextFrame(FRAME); }

    // Borrowed: `input` owns the source, so this is valid only as long as `input` is.
    ScriptedInputSource* script;
    std::unique_ptr<InputSystem> input;
};

} // namespace

TEST(InputSystem, ClickShorterThanAFrameIsSeenOverTwoFrames) {
    ScriptedInput s;
    s.script->PointerDown(100, 20);
    s.script->PointerUp(100, 20);
    s.script->PointerDown(300, 40); // a second click in the same frame waits its turn
    s.script->PointerUp(300, 40);

    struct Expect {
        bool held, down, up;
        Vec2 at;
    };
    // One row per frame. The first press is at y 720 - 20 = 700 and its release waits for frame
    // two; the second click fills frames three and four at 720 - 40 = 680. In a release frame
    // `held` is already false, and the last row shows that both edges clear while the position
    // stays.
    const Expect frames[] = {{true, true, false, {100, 700}},
                             {false, false, true, {100, 700}},
                             {true, true, false, {300, 680}},
                             {false, false, true, {300, 680}},
                             {false, false, false, {300, 680}}};
    for (const Expect& e : frames) {
        s.Frame();
        EXPECT_EQ(s.input->MouseButton(0), e.held);
        EXPECT_EQ(s.input->MouseButtonDown(0), e.down);
        EXPECT_EQ(s.input->MouseButtonUp(0), e.up);
        EXPECT_EQ(s.input->MousePosition(), e.at);
    }
}

TEST(InputSystem, DragMovesWhileHeldAndOtherButtonsAreIndependent) {
    ScriptedInput s;
    s.script->PointerDown(10, 10);
    s.Frame();
    s.script->PointerMove(50, 60);
    s.Frame();
    EXPECT_TRUE(s.input->MouseButton(0));
    // The press was reported in the first frame; a button that is merely still held does not count
    // as going down again.
    EXPECT_FALSE(s.input->MouseButtonDown(0));
    // The move to y 60 from the top reads as 720 - 60 = 660.
    EXPECT_EQ(s.input->MousePosition(), Vec2(50, 660));
    EXPECT_FALSE(s.input->MouseButton(1));
    EXPECT_FALSE(s.input->MouseButton(7)); // no such button: never held
    // The pointer is not a finger, so pressing it makes no touch.
    EXPECT_TRUE(s.input->Touches().empty());
}

TEST(InputSystem, ScriptedFingersAreTouchesWithTheirOwnPhases) {
    ScriptedInput s;
    s.script->FingerDown(0, 100, 20);
    s.script->FingerDown(1, 200, 20);
    s.Frame();
    // An ASSERT, not an EXPECT, because the lines below index into the list.
    ASSERT_EQ(s.input->Touches().size(), 2u);
    EXPECT_EQ(s.input->Touches()[1].phase, TouchPhase::Began);
    EXPECT_EQ(s.input->Touches()[1].position, Vec2(200, 700));
    s.script->FingerMove(1, 220, 40);
    s.script->FingerUp(0, 100, 20);
    s.Frame();
    ASSERT_EQ(s.input->Touches().size(), 2u);
    EXPECT_EQ(s.input->Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(s.input->Touches()[1].phase, TouchPhase::Moved);
    // Finger 1 went from (200, 700) to (220, 680): moving down the screen makes the y delta
    // negative.
    EXPECT_EQ(s.input->Touches()[1].deltaPosition, Vec2(20, -20));
    s.Frame();
    // An ended touch is listed for one frame only, so finger 1 has moved up to index 0. Look
    // fingers up by fingerId, not by index.
    ASSERT_EQ(s.input->Touches().size(), 1u);
    EXPECT_EQ(s.input->Touches()[0].fingerId, 1);
    EXPECT_FALSE(s.input->MouseButton(0)) << "fingers are not the mouse";
}

TEST(InputSystem, KeysByNameInAnyCaseAndLatched) {
    ScriptedInput s;
    s.script->KeyDown("F12");
    // Key() queues a press and a release, unlike KeyDown() above, which leaves F12 held until the
    // KeyUp() further down.
    s.script->Key("Escape");
    s.Frame();
    EXPECT_TRUE(s.input->KeyDown("escape"));
    EXPECT_TRUE(s.input->Key("ESCAPE"));
    EXPECT_TRUE(s.input->Key("F12"));
    s.Frame();
    // The release of Escape was held back from the first frame, so a key tapped within one frame
    // is still seen going down.
    EXPECT_TRUE(s.input->KeyUp("Escape"));
    EXPECT_FALSE(s.input->Key("Escape"));
    EXPECT_TRUE(s.input->Key("f12"));
    EXPECT_FALSE(s.input->KeyDown("F12"));
    s.script->KeyUp("F12");
    s.Frame();
    EXPECT_TRUE(s.input->KeyUp("F12"));
}

TEST(InputSystem, WheelAndTypedTextLastOneFrame) {
    ScriptedInput s;
    s.script->Wheel(-1);
    s.script->Wheel(-2);
    s.script->Type("hé");
    s.script->Type("!");
    s.Frame();
    // Wheel steps within a frame add up, -1 + -2 = -3, and typed pieces are joined in order.
    EXPECT_EQ(s.input->Wheel(), Vec2(0, -3));
    EXPECT_EQ(s.input->TypedText(), "hé!");
    s.Frame();
    EXPECT_EQ(s.input->Wheel(), Vec2(0));
    EXPECT_EQ(s.input->TypedText(), "");
}

TEST(InputSystem, LosingFocusPausesAndReleasesWhatIsHeld) {
    ScriptedInput s;
    Object owner;
    std::vector<bool> raised;
    s.input->applicationPaused.Subscribe(&owner, [&](bool paused) { raised.push_back(paused); });
    s.script->KeyDown("Space");
    s.script->PointerDown(5, 5);
    s.Frame();
    s.script->Focus(false);
    s.Frame();
    EXPECT_TRUE(s.input->IsPaused());
    // No release was scripted for the key or the button: losing the focus produces both.
    EXPECT_TRUE(s.input->KeyUp("Space"));
    EXPECT_TRUE(s.input->MouseButtonUp(0));
    EXPECT_FALSE(s.input->MouseButton(0));
    s.script->Focus(false); // no change, no second raise
    s.script->Focus(true);
    s.Frame();
    EXPECT_FALSE(s.input->IsPaused());
    // Three focus events were queued but only two changed anything, so there is one raise for the
    // loss and one for the return.
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

TEST(InputSystem, KeyboardCollectsTypingUntilReturn) {
    ScriptedInput s;
    s.script->Type("x");
    s.Frame();
    EXPECT_EQ(s.input->Keyboard().Text(), ""); // closed: typing only shows as this frame's text

    s.input->OpenKeyboard("Zoë");
    // Backspace takes off the whole "ë", leaving "Zo", and the "é" queued after it makes "Zoé".
    s.script->Key("Backspace");
    s.script->Type("é");
    s.Frame();
    s.Frame(); // the release of Backspace, and what follows it, waits for the next frame
    EXPECT_EQ(s.input->Keyboard().Text(), "Zoé");
    // Length counts characters: "Zoé" is three characters but four bytes in UTF-8.
    EXPECT_EQ(s.input->Keyboard().Length(), 3u);
    s.script->Key("Return");
    // Queued after Return, so it must not reach the text, which is already done.
    s.script->Type("more");
    s.Frame();
    s.Frame();
    EXPECT_TRUE(s.input->Keyboard().IsDone());
    EXPECT_EQ(s.input->Keyboard().Text(), "Zoé");
    s.input->CloseKeyboard();
    EXPECT_FALSE(s.input->Keyboard().IsOpen());

    s.input->OpenKeyboard("");
    s.script->Key("Escape");
    s.Frame();
    EXPECT_TRUE(s.input->Keyboard().IsCanceled());
    EXPECT_FALSE(s.input->KeyDown("Escape")); // backs out of typing, not out of the screen
    s.Frame();
    // The release is hidden like the press was, although the keyboard was already canceled when
    // this frame began.
    EXPECT_FALSE(s.input->KeyUp("Escape"));
    s.script->Key("Escape");
    s.Frame();
    EXPECT_TRUE(s.input->KeyDown("Escape")); // canceled: no longer typing
}

TEST(ScreenKeyboard, ErasesWholeCharacters) {
    const struct {
        const char* text;
        // The last characters take one to four bytes in UTF-8. Erasing a single byte would leave a
        // broken character behind, and empty text has to stay empty.
        const char* after;
    } cases[] = {{"", ""}, {"a", ""}, {"ab", "a"}, {"aé", "a"}, {"a한", "a"}, {"😀", ""}};
    for (const auto& c : cases) {
        ScreenKeyboard keyboard;
        keyboard.Open(c.text);
        keyboard.Erase();
        EXPECT_EQ(keyboard.Text(), c.after) << c.text;
    }
}

TEST(InputSystem, SensorsReadZeroOnTheDesktop) {
    ScriptedInput s;
    s.Frame();
    // Nothing was scripted for the sensors, so these are the values a reader gets when the source
    // has none to give.
    EXPECT_EQ(s.input->Acceleration(), Vec3(0));
    EXPECT_EQ(s.input->RotationRate(), Vec3(0));
    EXPECT_FALSE(s.input->HasTouchScreen());
}
