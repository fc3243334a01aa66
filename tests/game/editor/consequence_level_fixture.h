#pragma once
// Boots the real game with its app root and opens the first story level the way the map does, driven by
// the real pointer: the old lady with her basket is a trigger part whose saved link names the ball.
#include "engine/engine.h"
#include "engine/input/scripted_input_source.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/app/game_controller_initializer.h"
#include "game/app/scene_transition_manager.h"
#include "game/editor/grab_manager.h"
#include "game/editor/invention_menu.h"
#include "game/editor/invention_tab.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/invention/storage_control.h"
#include "game/progress/map_database.h"
#include "game/progress/progress_manager.h"
#include "game/screens/menu_strip_config.h"
#include "support/game_session.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

namespace game {

class ConsequenceLevelFixture : public ::testing::Test {
protected:
    static constexpr double HEIGHT = 720;

    void SetUp() override {
        engine = testing_support::GameEngine(temp, pointer);
        ASSERT_NE(testing_support::MakeAppRoot(), nullptr);
        engine->RunFrames(2);
        testing_support::HeroesAlreadyIntroduced();
    }
    void TearDown() override {
        engine.reset();
        testing_support::ForgetGame();
    }

    /// Opens level `level` of chapter 1 and waits until it is there; nothing else touches it.
    void OpenLevel(int level) {
        SceneTransitionManager& flow = SceneTransitionManager::Instance();
        flow.GoToLevel(1, level);
        for (int i = 0; i < 240 && (flow.IsTransitioning() || engine->world().Scenes().HasPending()); ++i)
            engine->RunFrame();
        engine->RunFrames(2);
        ASSERT_EQ(engine->world().Scenes().ActiveName(), "Level");
        tray = InventionMenu::instance;
        ASSERT_NE(tray, nullptr);
        camera = engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
    }

    /// Opens a player's invention, written as `text` in slot 1, in the workshop scene in game state `state`.
    void OpenInvention(const std::string& text, GameState state) {
        ASSERT_TRUE(StorageControl::SaveStringToDisc("1", text));
        SceneTransitionManager& flow = SceneTransitionManager::Instance();
        flow.SetCustomLevelName("1");
        flow.GoToScene("YourLevel_01", state);
        for (int i = 0; i < 240 && (flow.IsTransitioning() || engine->world().Scenes().HasPending()); ++i)
            engine->RunFrame();
        engine->RunFrames(2);
        ASSERT_EQ(engine->world().Scenes().ActiveName(), "YourLevel_01");
    }

    /// The first registered part of that name (of that type, when given).
    InventionPart* Part(std::string_view name, InventionPartType type = InventionPartType::undefined) const {
        for (const engine::Ref<InventionPart>& ref : InventionController::InventionParts())
            if (ref && ref->object().Name() == name && (type == InventionPartType::undefined || ref->type == type))
                return ref.Get();
        return nullptr;
    }
    /// Where a world point is on the screen, in script pixels (from the top left).
    engine::Vec2 OnScreen(const engine::Vec3& world) const {
        const engine::Vec3 at = camera->WorldToScreenPoint(world);
        return {at.x, HEIGHT - at.y};
    }
    engine::Vec2 IconOnScreen(const std::string& name) const {
        return OnScreen(tray->ActiveTab()->GetMenuIconTransform(name)->transform().Position());
    }
    void Click(engine::Vec2 at) {
        pointer->PointerDown(at.x, at.y);
        pointer->PointerUp(at.x, at.y);
        engine->RunFrames(2);
    }
    /// A drag from `from` to `to` in `steps` moves, one a frame, then a release.
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 12) {
        pointer->PointerDown(from.x, from.y);
        engine->RunFrame();
        for (int i = 1; i <= steps; ++i) {
            const engine::Vec2 at = from + (to - from) * (double(i) / steps);
            pointer->PointerMove(at.x, at.y);
            engine->RunFrame();
        }
        pointer->PointerUp(to.x, to.y);
        engine->RunFrames(2);
    }

    testing_support::TempAssets temp;
    std::unique_ptr<engine::Engine> engine;
    engine::ScriptedInputSource* pointer = nullptr;
    InventionMenu* tray = nullptr;
    engine::Camera* camera = nullptr;
};

} // namespace game
