/*
 * Pushes hand-made SDL events into SDL's own queue and checks what InputSystem makes of them
 * through an SdlInputSource. Each test fills in events, calls Frame() to have the queue read, and
 * looks at the touches, buttons, keys or position of that frame. The queue is shared by the whole
 * process, so the fixture empties it before every test. SDL counts y from the top, and without a
 * mapping the results are counted from the bottom of a 1280x720 screen.
 */
#include "engine/input/input_system.h"
#include "engine/input/sdl_input_source.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr double FRAME = 1.0 / 60;

/// Feeds the real event queue, with no window: positions are then taken as logical 1280x720.
class SdlInput : public testing::Test {
protected:
    void SetUp() override {
        auto owned = std::make_unique<SdlInputSource>();
        source = owned.get();
        input = std::make_unique<InputSystem>(std::move(owned));
        // Done last, so that events left by an earlier test or posted during the set-up above do
        // not turn up in the first frame.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    // x and y are fractions of the window from 0 to 1, with y from the top, as SDL reports
    // fingers.
    void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        // The same touch device for all fingers, so the finger id alone tells them apart.
        e.tfinger.touchId = 77;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
    void Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.repeat = repeat;
        SDL_PushEvent(&e);
    }
    void Frame() { input->NextFrame(FRAME); }
    // Finds a touch by its small id, wherever it stands in the list. The reference points into the
    // list of the current frame, so read it before the next Frame(). When the finger is missing
    // the test is marked failed, and an empty touch is returned so that the caller can carry on.
    const Touch& TouchOf(int finger) {
        for (const Touch& t : input->Touches())
            if (t.fingerId == finger) return t;
        ADD_FAILURE() << "no finger " << finger;
        static Touch none;
        return none;
    }

    // Borrowed from `input`, which owns it; kept for the tests that set a mapping or a handler.
    SdlInputSource* source = nullptr;
    std::unique_ptr<InputSystem> input;
};

} // namespace

TEST_F(SdlInput, FingersGoThroughTheirPhasesWithSmallIds) {
    Finger(SDL_FINGERDOWN, 123456789, 0.5f, 0.25f);
    Frame();
    ASSERT_EQ(input->Touches().size(), 1u);
    EXPECT_EQ(TouchOf(0).phase, TouchPhase::Began);
    // 0.5 * 1280 = 640 across, and 720 - 0.25 * 720 = 540 up.
    EXPECT_EQ(TouchOf(0).position, Vec2(640, 540));
    EXPECT_EQ(TouchOf(0).deltaPosition, Vec2(0));
    EXPECT_DOUBLE_EQ(TouchOf(0).deltaTime, FRAME);

    Finger(SDL_FINGERDOWN, 42, 0.0f, 1.0f);
    // Across from 640 to 0.75 * 1280 = 960, a delta of 320; y does not change.
    Finger(SDL_FINGERMOTION, 123456789, 0.75f, 0.25f);
    Frame();
    ASSERT_EQ(input->Touches().size(), 2u);
    EXPECT_EQ(input->Touches()[0].fingerId, 0); // in the order they landed
    EXPECT_EQ(TouchOf(0).phase, TouchPhase::Moved);
    EXPECT_EQ(TouchOf(0).deltaPosition, Vec2(320, 0));
    EXPECT_EQ(TouchOf(1).phase, TouchPhase::Began);
    EXPECT_EQ(TouchOf(1).position, Vec2(0, 0));

    Finger(SDL_FINGERUP, 123456789, 0.75f, 0.25f);
    Frame();
    // The lifted finger keeps its number for this last frame, and the other one is listed although
    // no event came for it.
    EXPECT_EQ(TouchOf(0).phase, TouchPhase::Ended);
    EXPECT_EQ(TouchOf(1).phase, TouchPhase::Stationary);

    Finger(SDL_FINGERDOWN, 999, 0.1f, 0.1f); // takes the lowest free number again
    Frame();
    ASSERT_EQ(input->Touches().size(), 2u);
    // Finger 1 landed earlier, so it stands before the new finger 0: the order is by landing, not
    // by id.
    EXPECT_EQ(input->Touches()[0].fingerId, 1);
    EXPECT_EQ(TouchOf(0).phase, TouchPhase::Began);
}

TEST_F(SdlInput, TapShorterThanAFrameBeginsThenEnds) {
    Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
    Finger(SDL_FINGERUP, 5, 0.5f, 0.5f);
    Frame();
    ASSERT_EQ(input->Touches().size(), 1u);
    EXPECT_EQ(input->Touches()[0].phase, TouchPhase::Began);
    // No new event is pushed here; the release held back from the first frame arrives now.
    Frame();
    ASSERT_EQ(input->Touches().size(), 1u);
    EXPECT_EQ(input->Touches()[0].phase, TouchPhase::Ended);
    Frame();
    EXPECT_TRUE(input->Touches().empty());
}

TEST_F(SdlInput, LosingFocusCancelsFingers) {
    Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
    Frame();
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
    Frame();
    ASSERT_EQ(input->Touches().size(), 1u);
    // Canceled rather than Ended, so that a reader can tell an interrupted touch from a lifted
    // finger.
    EXPECT_EQ(input->Touches()[0].phase, TouchPhase::Canceled);
    EXPECT_TRUE(input->IsPaused());
    Frame();
    EXPECT_TRUE(input->Touches().empty());
}

TEST_F(SdlInput, MouseWheelAndKeysByName) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 320;
    e.motion.y = 180;
    SDL_PushEvent(&e);
    // Cleared before each reuse: SDL_Event is a union, and values of the previous event would
    // otherwise show up in the fields of the next.
    e = {};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.x = 320;
    e.button.y = 180;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_MOUSEWHEEL;
    // Only the precise field is set, so the 1.5 expected below shows that fractions of a step are
    // kept.
    e.wheel.preciseY = 1.5f;
    SDL_PushEvent(&e);
    Key(SDL_KEYDOWN, SDLK_AC_BACK);
    Key(SDL_KEYDOWN, SDLK_F12);
    Key(SDL_KEYDOWN, SDLK_F12, true);
    Frame();
    EXPECT_EQ(input->MousePosition(), Vec2(320, 540));
    // SDL's right button arrives as number 2, and the left button, 0, is untouched by it.
    EXPECT_TRUE(input->MouseButtonDown(2));
    EXPECT_FALSE(input->MouseButton(0));
    EXPECT_EQ(input->Wheel(), Vec2(0, 1.5));
    EXPECT_TRUE(input->KeyDown("Escape")); // a phone's back key is the back key
    EXPECT_TRUE(input->KeyDown("F12"));
    Key(SDL_KEYDOWN, SDLK_F12, true);
    Frame();
    EXPECT_FALSE(input->KeyDown("F12")); // repeats are not presses
    EXPECT_TRUE(input->Key("F12"));
}

TEST_F(SdlInput, ScreenMappingPlacesPointsAndOtherEventsPassOn) {
    // The mapping gets a point in window units with y from the top: (640, 360) becomes (64, 360).
    source->SetScreenMapping([](Vec2 p) { return Vec2(p.x / 10, 720 - p.y); }); // with no window: 1280x720
    int others = 0;
    source->SetOtherEvents([&](const SDL_Event& e) { others += e.type == SDL_QUIT; });
    Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    Frame();
    ASSERT_EQ(input->Touches().size(), 1u);
    EXPECT_EQ(input->Touches()[0].position, Vec2(64, 360));
    EXPECT_EQ(others, 1);
}

TEST_F(SdlInput, WithoutAMappingTheWholeWindowIsTheScreen) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("input", 0, 0, 640, 360, SDL_WINDOW_HIDDEN);
    ASSERT_TRUE(window) << SDL_GetError();
    // Creating a window posts events of its own; they are dropped so that only the two below are
    // read.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    // Names the window whose size the position is measured against. 160 of 640 is a quarter, so x
    // is 320 of 1280; 90 of 360 is a quarter from the top, so y is 540.
    e.motion.windowID = SDL_GetWindowID(window);
    e.motion.x = 160;
    e.motion.y = 90;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_FINGERDOWN;
    e.tfinger.windowID = SDL_GetWindowID(window);
    // Already a fraction, so the window size plays no part: 0.25 * 1280 = 320 and 720 - 0.75 * 720
    // = 180.
    e.tfinger.x = 0.25f;
    e.tfinger.y = 0.75f;
    SDL_PushEvent(&e);
    Frame();
    EXPECT_EQ(input->MousePosition(), Vec2(320, 540));
    ASSERT_EQ(input->Touches().size(), 1u);
    EXPECT_EQ(input->Touches()[0].position, Vec2(320, 180));
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
