// Every edition, chosen through the platform settings, boots the real game to the chapter screen; the
// ones without cross-promotion make no button for it, and the Steam edition signs its player in.
#include "engine/engine.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "game/app/base_components_settings.h"
#include "game/app/game_start.h"
#include "game/app/scene_transition_manager.h"
#include "game/progress/map_database.h"
#include "game/progress/progress_manager.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using AppSuffix = BaseComponentsSettings::AppSuffix;

// Boots the game once for each edition and compares what the start-up built with what that edition
// should have. Each round gets its own temporary assets, settings and engine, so nothing stored by
// one edition reaches the next. Static state outlives an engine, so every round ends by forgetting
// it in a fixed order.
TEST(EditionBoot, EachEditionReachesTheChapterScreen) {
    struct Case {
        const char* setting; // nullptr: unset
        AppSuffix edition;
        bool crossPromo;
    };
    for (const Case& c : {Case{nullptr, AppSuffix::none, true}, Case{"L", AppSuffix::L, true},
                          Case{"AMAZON", AppSuffix::AMAZON, true}, Case{"MARVELIN", AppSuffix::MARVELIN, false},
                          Case{"DODARERO", AppSuffix::DODARERO, false}, Case{"STEAM", AppSuffix::STEAM, false}}) {
        SCOPED_TRACE(c.setting ? c.setting : "unset");
        testing_support::TempAssets data;
        std::map<std::string, std::string, std::less<>> settings;
        // Without an edition the key is left out altogether instead of being set to an empty text.
        if (c.setting) settings["COGWRIGHTS_EDITION"] = c.setting;
        // Every edition gets the Steam id, so where no identifier comes out, the edition is the
        // reason and not a missing setting.
        settings["COGWRIGHTS_STEAM_ID"] = "1234";
        engine::EngineOptions options = data.ShippedAssetsOptions();
        options.environment = engine::Environment::Fixed(settings);
        {
            engine::Engine engine(std::move(options));
            StartGame(engine);
            // Allows 600 frames; an edition that hangs fails the next check.
            for (int frame = 0; frame < 60 * 10 && engine::Scenes::ActiveName() != "ChapterSelectMenu"; ++frame)
                engine.RunFrame();
            EXPECT_EQ(engine::Scenes::ActiveName(), "ChapterSelectMenu");
            EXPECT_EQ(BaseComponentsSettings::appSuffix, c.edition);
            EXPECT_EQ(engine::SceneObject::Find("CrossPromo") != nullptr, c.crossPromo);
            // Compared in both directions: the object must exist for Steam and be absent
            // elsewhere.
            EXPECT_EQ(engine::SceneObject::Find("SteamManager") != nullptr, c.edition == AppSuffix::STEAM);
            EXPECT_EQ(BaseComponentsSettings::SteamIdentifier().has_value(), c.edition == AppSuffix::STEAM);
            // These three are let go while the engine still exists; it is destroyed at the end of
            // this block.
            SceneTransitionManager::Forget();
            ProgressManager::Close();
            MapDatabase::Unload();
        }
        // Returns the static settings to their defaults, so the next edition does not inherit this
        // one.
        BaseComponentsSettings::Reset();
    }
}

} // namespace
} // namespace game
