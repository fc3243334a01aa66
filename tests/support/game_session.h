#pragma once
// The real game in a test: an engine on the baked assets with a temporary data folder and a scripted
// pointer, the app root that the first scene would make, and the forgetting of everything the game
// keeps in statics, so that the next test, or a restart within a test, starts as the program does.

#include "engine/engine.h"
#include "engine/input/scripted_input_source.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/app/base_components_settings.h"
#include "game/app/game_controller_initializer.h"
#include "game/app/scene_transition_manager.h"
#include "game/editor/grab_manager.h"
#include "game/editor/tutorial.h"
#include "game/invention/invention_controller.h"
#include "game/progress/map_database.h"
#include "game/progress/progress_manager.h"
#include "game/screens/menu_strip_config.h"
#include "support/temp_assets.h"

#include <memory>

namespace testing_support {

/// An engine on the baked assets that writes into `data`'s folder; `pointer` is its scripted pointer.
inline std::unique_ptr<engine::Engine> GameEngine(const TempAssets& data, engine::ScriptedInputSource*& pointer) {
    auto input = std::make_unique<engine::ScriptedInputSource>();
    pointer = input.get();
    engine::EngineOptions options = data.ShippedAssetsOptions();
    options.input = std::move(input);
    return std::make_unique<engine::Engine>(std::move(options));
}

/// Makes the app root as the first scene does; null when its template is missing.
inline engine::SceneObject* MakeAppRoot() {
    engine::SceneObject* root = engine::Templates::Instantiate(game::GameControllerInitializer::ROOT_NAME);
    if (root) root->SetName(game::GameControllerInitializer::ROOT_NAME);
    return root;
}

/// Marks every chapter's hero as introduced, so that a chapter's first level opens without the hero's
/// introduction: for tests of those levels that are about something else. Needs a running engine.
inline void HeroesAlreadyIntroduced() {
    game::ProgressManager::Init();
    for (int chapter = 1; chapter <= 8; ++chapter) game::ProgressManager::ReportHeroIntroduced(chapter);
}

/// Forgets what the game keeps beyond its engine: the run flag, the scene flow, the progress store, the
/// chapter catalogue, the texts' strip, the grab ids and the edition.
inline void ForgetGame() {
    game::InventionController::isInventionRunning = false;
    game::SceneTransitionManager::Forget();
    game::ProgressManager::Close();
    game::MapDatabase::Unload();
    game::MenuStripConfig::Reset();
    game::GrabManager::Reset();
    game::BaseComponentsSettings::Reset();
    game::Tutorial::showCompletedTutorialPopup = false;
}

} // namespace testing_support
