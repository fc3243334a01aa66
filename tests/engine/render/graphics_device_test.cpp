/*
 * Checks the two mappings between a window and the fixed 1280 x 720 logical screen: the centred
 * rectangle the picture fills, computed from sizes alone, and the conversion of pointer positions,
 * which needs the shared device.
 */
#include "engine/render/graphics_device.h"
#include "engine/render/render_fixture.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Letterbox, FitsTheLogicalScreenCentredInAnyWindow) {
    // The smaller of the two side ratios sets the scale: 1000 x 1000 gives 1000 / 1280 = 0.78125,
    // so the height is 562.5, expected as 563, and the 437 rows left over put y at 218.
    struct Case {
        glm::ivec2 drawable;
        Rect expected;
    } cases[] = {
        {{1280, 720}, {0, 0, 1280, 720}},
        {{2560, 1440}, {0, 0, 2560, 1440}},  // a dense screen draws at its real pixels
        {{1000, 1000}, {0, 218, 1000, 563}}, // bars above and below
        {{2000, 720}, {360, 0, 1280, 720}},  // bars at the sides
        {{1, 1}, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        const Rect r = GraphicsDevice::Letterbox(c.drawable, {1280, 720});
        EXPECT_EQ(r.x, c.expected.x) << c.drawable.x << "x" << c.drawable.y;
        EXPECT_EQ(r.y, c.expected.y) << c.drawable.x << "x" << c.drawable.y;
        EXPECT_EQ(r.width, c.expected.width) << c.drawable.x << "x" << c.drawable.y;
        EXPECT_EQ(r.height, c.expected.height) << c.drawable.x << "x" << c.drawable.y;
    }
}

class Window : public test::RenderTest {};

TEST_F(Window, WindowPositionsFromTheTopLeftBecomeScreenPointsFromTheBottomLeft) {
    GraphicsDevice& device = *test::SharedDevice();
    EXPECT_EQ(device.LogicalSize(), Vec2(1280, 720));
    const Vec2 cases[] = {{0, 0}, {100, 50}, {1280, 720}};
    for (const Vec2& window : cases) {
        // Only y flips: 50 from the top becomes 670 from the bottom.
        const Vec2 screen = device.WindowToScreen(window);
        EXPECT_NEAR(screen.x, window.x, 1e-9);
        EXPECT_NEAR(screen.y, 720 - window.y, 1e-9);
        // Going back must undo the flip, corners included.
        const Vec2 back = device.ScreenToWindow(screen);
        EXPECT_NEAR(back.x, window.x, 1e-9);
        EXPECT_NEAR(back.y, window.y, 1e-9);
    }
}
