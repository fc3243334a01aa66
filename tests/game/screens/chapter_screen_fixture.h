#pragma once
// The real game booted up to the chapter screen, on a virtual clock with a fresh data folder, with the
// side menu at hand and the sounds that play recorded.

#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/app/base_components_settings.h"
#include "game/app/game_start.h"
#include "game/app/scene_transition_manager.h"
#include "game/app/sound_manager.h"
#include "game/progress/map_database.h"
#include "game/progress/progress_manager.h"
#include "game/screens/menu_strip.h"
#include "game/screens/menu_strip_button.h"
#include "game/screens/parental_gate_unlock_action.h"
#include "game/screens/popup_window.h"
#include "game/screens/window_content.h"
#include "game/screens/yes_no_popup.h"
#include "screens_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace testing_support {

class ChapterScreenTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        BootToChapterScreen();
    }
    void TearDown() override {
        ScreensTest::TearDown();
        Forget();
    }
    void BootToChapterScreen(std::map<std::string, std::string, std::less<>> environment = {}) {
        Forget();
        Boot(std::move(environment));
        game::StartGame(Game());
        for (int i = 0; i < 60 * 30 && engine::Scenes::ActiveName() != "ChapterSelectMenu"; ++i) Game().RunFrame();
        ASSERT_EQ(engine::Scenes::ActiveName(), "ChapterSelectMenu");
        Game().RunSeconds(1); // the arrival's fade is over
        ASSERT_NE(game::MenuStrip::instance, nullptr);
        game::SoundManager::soundPlayed.Subscribe([this](const std::string& name) { sounds.push_back(name); });
    }
    static void Forget() {
        game::SceneTransitionManager::Forget();
        game::ProgressManager::Close();
        game::MapDatabase::Unload();
        game::BaseComponentsSettings::Reset();
        game::SoundManager::soundPlayed.Clear();
    }

    game::MenuStrip& Strip() { return *game::MenuStrip::instance; }
    /// Opens the strip with a click on its flap and waits out the slide.
    void OpenStrip() {
        Click(*Strip().menuFlap);
        Game().RunSeconds(0.6);
        ASSERT_TRUE(Strip().IsOpen());
    }
    /// The way the strip's gate asks to be swiped now.
    game::UnlockActionType GateAsks() {
        return Strip().object().GetComponent<game::ParentalGateUnlockAction>()->actionType;
    }
    /// A drag of the mouse across the middle of the screen in `type`'s direction (or against it).
    void DragForGate(game::UnlockActionType type, bool against = false) {
        using Type = game::UnlockActionType;
        engine::Vec3 way = type == Type::RightSwipe  ? engine::Vec3(1, 0, 0)
                           : type == Type::LeftSwipe ? engine::Vec3(-1, 0, 0)
                           : type == Type::UpSwipe   ? engine::Vec3(0, -1, 0) // the script counts rows from the top
                                                     : engine::Vec3(0, 1, 0);
        if (against) way = -way;
        const engine::Vec3 from(640 - 150 * way.x, 360 - 150 * way.y, 0);
        Pointer().PointerDown(from.x, from.y);
        Game().RunFrame();
        for (int i = 1; i <= 10; ++i) {
            Pointer().PointerMove(from.x + 30 * i * way.x, from.y + 30 * i * way.y);
            Game().RunFrame();
        }
        Pointer().PointerUp(from.x + 300 * way.x, from.y + 300 * way.y);
        Game().RunFrame();
    }
    int Played(const std::string& name) const { return int(std::count(sounds.begin(), sounds.end(), name)); }
    game::YesNoPopup* Question() {
        engine::SceneObject* found = engine::SceneObject::Find("YesNoPopup(Clone)");
        return found ? found->GetComponent<game::YesNoPopup>() : nullptr;
    }

    std::vector<std::string> sounds;
};

} // namespace testing_support
