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
