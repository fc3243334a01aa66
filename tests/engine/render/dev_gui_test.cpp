#include "engine/render/dev_gui.h"
#include "engine/render/render_fixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The widgets stack down from the top left: the centre of row `index`.
Vec2 Row(int index) {
    return {DevGui::MARGIN + DevGui::WIDTH * 0.75,
            720 - DevGui::MARGIN - DevGui::ROW_HEIGHT * (index + 1) + DevGui::ROW_HEIGHT / 2};
}

struct Frame {
    bool pressed = false, changed = false;
};

Frame Show(DevGui& gui, const Vec2& pointer, bool down, float& value) {
    Frame frame;
    gui.Begin(pointer, down);
    gui.Label("Tools");
    frame.pressed = gui.Button("Reset");
    frame.changed = gui.Slider("Speed", value, 0, 10);
    gui.End();
    return frame;
}

} // namespace

TEST(DevGui, ButtonsFireOnReleaseOverThemAndSlidersFollowTheDrag) {
    test::MountBuiltAssets();
    DevGui gui;
    float value = 5;
    EXPECT_FALSE(Show(gui, Row(1), true, value).pressed);
    EXPECT_TRUE(Show(gui, Row(1), false, value).pressed);
    EXPECT_FALSE(Show(gui, Row(1), false, value).pressed); // once per release
    EXPECT_FALSE(Show(gui, Row(0), true, value).pressed);
    EXPECT_FALSE(Show(gui, Row(0), false, value).pressed); // released over the label

    // Press on the slider's row, drag far right and beyond: the value follows and stops at the top.
    EXPECT_TRUE(Show(gui, {DevGui::MARGIN + 4, Row(2).y}, true, value).changed); // left of the track
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(Show(gui, {2000, 100}, true, value).changed); // a drag may leave the row
    EXPECT_EQ(value, 10);
    Show(gui, {2000, 100}, false, value);
    EXPECT_FALSE(Show(gui, {DevGui::MARGIN + 4, 100}, true, value).changed); // a press elsewhere does not grab it
    EXPECT_EQ(value, 10);
}

TEST(DevGui, PlacedFieldsTakeTypingOnlyWhileTheyHaveTheFocus) {
    test::MountBuiltAssets();
    DevGui gui;
    const Rect first{100, 100, 300, 40}, second{100, 200, 300, 40}, button{500, 100, 100, 40};
    std::string a = "ab", b;
    // One frame: the pointer, what was typed, and the two fields and a button.
    auto frame = [&](const Vec2& pointer, bool down, std::string_view typed, bool backspace = false) {
        gui.Begin(pointer, down);
        gui.Typing(typed, backspace);
        gui.TextFieldAt(first, a);
        gui.TextFieldAt(second, b);
        const bool pressed = gui.ButtonAt(button, "Send");
        gui.End();
        return pressed;
    };
    frame({0, 0}, false, "x");
    EXPECT_EQ(a, "ab") << "no field has the focus yet";
    frame({150, 120}, true, "");
    frame({150, 120}, false, "cd");
    EXPECT_EQ(a, "abcd");
    frame({150, 120}, false, "", true);
    EXPECT_EQ(a, "abc");
    frame({150, 220}, true, "");
    frame({150, 220}, false, "z\n");
    EXPECT_EQ(a, "abc");
    EXPECT_EQ(b, "z") << "the focus moved; a line break is no character of a one-line field";
    EXPECT_FALSE(frame({550, 120}, true, ""));
    EXPECT_TRUE(frame({550, 120}, false, "q"));
    EXPECT_EQ(b, "z") << "a press elsewhere took the focus away";
    b = "é";
    frame({150, 220}, true, "");
    frame({150, 220}, false, "", true);
    EXPECT_EQ(b, "") << "backspace takes a whole character";

    gui.SetTextSize(10);
    EXPECT_EQ(gui.RowsThatFit(100), 8);
}
