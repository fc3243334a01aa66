// The game in a real window: started as the program starts it, under a private X server, with a mouse
// click sent through the X server's test extension into the window. The logo leads to the chapter
// carousel, and the click on the middle box opens the map of The Fields.
//
// Runs only under tools/xvfb-run-test (SDL_VIDEODRIVER=x11); the ordinary run skips it.
#include "engine/desktop.h"
#include "engine/engine.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/app/game_start.h"
#include "game/app/scene_transition_manager.h"
#include "game/progress/map_database.h"
#include "game/progress/progress_manager.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <future>
#include <string>
#include <string_view>
#include <vector>

namespace game {
namespace {

/// The most frames the whole visit may take: the logo takes about 7 s, each scene change half a
/// second. Generous, so that a slow software renderer still arrives; game time is not wall time here.
constexpr int MAX_FRAMES = 60 * 120;
/// Frames the carousel gets to settle before the click.
constexpr int SETTLE_FRAMES = 60;
/// Where the click lands, in window pixels from the top left: the centred chapter box, a little below
/// the middle of the 1280x720 window.
constexpr int CLICK_X = 640, CLICK_Y = 400;

bool OnXServer() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver && std::string_view(driver) == "x11" && std::getenv("DISPLAY");
}

TEST(WindowTest, TheLogoLeadsToTheChaptersAndAClickInTheWindowOpensAMap) {
    if (!OnXServer()) GTEST_SKIP() << "needs an X server: run under tools/xvfb-run-test";
    if (std::system("command -v xdotool >/dev/null") != 0) GTEST_SKIP() << "xdotool is not installed";

    // A fresh player: the game's data folder rule, pointed at a folder of the test's own.
    testing_support::TempAssets temp;
    ASSERT_EQ(setenv("XDG_DATA_HOME", temp.DataFolder().c_str(), 1), 0);

    std::vector<std::string> scenes;
    std::future<int> click;
    bool clicked = false;
    int frames = 0, settled = 0;
    const int status = engine::RunDesktop([&](engine::Engine& engine) {
        StartGame(engine);
        engine::Scenes::Loaded().Subscribe([&](const std::string& name) { scenes.push_back(name); });
        engine.afterSteps.Subscribe([&] {
            const std::string& active = engine::Scenes::ActiveName();
            if (++frames > MAX_FRAMES || active == "Map1") {
                engine.Quit();
                return;
            }
            if (clicked || active != SceneTransitionManager::CHAPTER_SELECT_SCENE) return;
            if (++settled < SETTLE_FRAMES) return;
            // Through the X server, as a mouse would: the window is found by its title.
            clicked = true;
            const std::string command =
                "xdotool search --sync --onlyvisible --name '^Cogwrights$' mousemove --window %1 " +
                std::to_string(CLICK_X) + " " + std::to_string(CLICK_Y) + " click 1 >/dev/null 2>&1";
            click = std::async(std::launch::async, [command] { return std::system(command.c_str()); });
        });
    });
    const int clickStatus = click.valid() ? click.get() : 0;
    EXPECT_EQ(clickStatus, 0) << "xdotool could not click";
    unsetenv("XDG_DATA_HOME");
    SceneTransitionManager::Forget();
    ProgressManager::Close();
    MapDatabase::Unload();

    ASSERT_EQ(status, 0) << "the window opened";
    ASSERT_TRUE(clicked) << "the chapter carousel never came";
    std::vector<std::string> visited;
    for (const std::string& scene : scenes)
        if (scene == "Logo" || scene == SceneTransitionManager::CHAPTER_SELECT_SCENE || scene == "Map1")
            visited.push_back(scene);
    EXPECT_EQ(visited, (std::vector<std::string>{"Logo", SceneTransitionManager::CHAPTER_SELECT_SCENE, "Map1"}))
        << "the click reached the game";
}

} // namespace
} // namespace game
