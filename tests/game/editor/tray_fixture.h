#pragma once
// Boots the real game on the baked assets and opens the real level scene with an invention whose starter
// parts fill the tray, or the workshop editing a saved invention, then drives it through the real input
// path: the mouse (ScriptedInputSource) or, for several fingers at once, device touches.
#include "engine/engine.h"
#include "engine/input/input_event.h"
#include "engine/input/input_source.h"
#include "engine/input/scripted_input_source.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/app/scene_transition_manager.h"
#include "game/editor/grab_manager.h"
#include "game/editor/invention_menu.h"
#include "game/editor/invention_tab.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/invention/storage_control.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace game {

/// Device fingers, in pixels from the top left as a script writes them.
class FingerScript : public engine::InputSource {
public:
    void Down(int finger, engine::Vec2 at) { _queued.push_back(engine::InputEvent::Finger(finger, true, Flip(at))); }
    void Move(int finger, engine::Vec2 at) { _queued.push_back(engine::InputEvent::FingerMove(finger, Flip(at))); }
    void Up(int finger, engine::Vec2 at) { _queued.push_back(engine::InputEvent::Finger(finger, false, Flip(at))); }
    void Poll(std::vector<engine::InputEvent>& events) override {
        events.insert(events.end(), _queued.begin(), _queued.end());
        _queued.clear();
    }

private:
    static engine::Vec2 Flip(engine::Vec2 at) { return {at.x, 720 - at.y}; }
    std::vector<engine::InputEvent> _queued;
};

class TrayFixture : public ::testing::Test {
protected:
    static constexpr double HEIGHT = 720;
    /// The invention played in the level scene: its only content is its starter parts.
    static constexpr const char* SLOT = "1";

    void TearDown() override {
        engine.reset();
        InventionController::isInventionRunning = false;
        SceneTransitionManager::Forget();
        GrabManager::Reset();
    }

    /// Boots with `starters` as the invention's starter block ("[W]:Name,2:[W]..."), driven by `input`.
    void Boot(const std::string& starters, std::unique_ptr<engine::InputSource> input) {
        engine::EngineOptions options = temp.ShippedAssetsOptions();
        options.input = std::move(input);
        engine = std::make_unique<engine::Engine>(std::move(options));
        ASSERT_TRUE(StorageControl::SaveStringToDisc(SLOT, "[Q]:" + starters + ":[Q][BG]:BgHills:[BG]"));
        SceneTransitionManager& flow = SceneTransitionManager::Instance();
        flow.SetCustomLevelName(SLOT);
        flow.GoToScene("Level", GameState::PlayCustomLevel);
        engine->RunSeconds(1.5);
        ASSERT_EQ(engine->world().Scenes().ActiveName(), "Level");
        tray = InventionMenu::instance;
        ASSERT_NE(tray, nullptr);
        camera = engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
    }
    void BootWithMouse(const std::string& starters) {
        auto owned = std::make_unique<engine::ScriptedInputSource>();
        mouse = owned.get();
        Boot(starters, std::move(owned));
    }
    void BootWithFingers(const std::string& starters) {
        auto owned = std::make_unique<FingerScript>();
        fingers = owned.get();
        Boot(starters, std::move(owned));
    }

    /// Opens the workshop on slot `SLOT` to edit `invention`, driven by the mouse.
    void Open(const std::string& invention) {
        engine.reset();
        SceneTransitionManager::Forget();
        GrabManager::Reset();
        auto owned = std::make_unique<engine::ScriptedInputSource>();
        mouse = owned.get();
        engine::EngineOptions options = temp.ShippedAssetsOptions();
        options.input = std::move(owned);
        engine = std::make_unique<engine::Engine>(std::move(options));
        ASSERT_TRUE(StorageControl::SaveStringToDisc(SLOT, invention));
        SceneTransitionManager& flow = SceneTransitionManager::Instance();
        flow.SetCustomLevelName(SLOT);
        flow.GoToScene(SceneTransitionManager::CUSTOM_LEVEL_SCENE, GameState::EditCustomLevel);
        engine->RunSeconds(1.5);
        tray = InventionMenu::instance;
        ASSERT_NE(tray, nullptr);
        camera = engine::Camera::Main();
    }

    /// Where an object is on the screen, in script pixels (from the top left).
    engine::Vec2 OnScreen(const engine::Vec3& world) const {
        const engine::Vec3 at = camera->WorldToScreenPoint(world);
        return {at.x, HEIGHT - at.y};
    }
    /// Where a point of the play plane is on the screen.
    engine::Vec2 OnScreen(double x, double y) const { return OnScreen(engine::Vec3(x, y, 0)); }
    engine::SceneObject* Icon(const std::string& name) const {
        return tray->ActiveTab() ? tray->ActiveTab()->GetMenuIconTransform(name) : nullptr;
    }
    engine::Vec2 IconOnScreen(const std::string& name) const { return OnScreen(Icon(name)->transform().Position()); }

    /// A mouse press and release at `at`, and two frames for the answer.
    void Click(engine::Vec2 at) {
        mouse->PointerDown(at.x, at.y);
        engine->RunFrame();
        mouse->PointerUp(at.x, at.y);
        engine->RunFrames(2);
    }
    /// A mouse drag from `from` to `to` in `steps` moves, one a frame, then a release.
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 12) {
        mouse->PointerDown(from.x, from.y);
        engine->RunFrame();
        for (int i = 1; i <= steps; ++i) {
            const engine::Vec2 at = from + (to - from) * (double(i) / steps);
            mouse->PointerMove(at.x, at.y);
            engine->RunFrame();
        }
        mouse->PointerUp(to.x, to.y);
        engine->RunFrames(2);
    }
    /// The mouse goes down at `from`, passes through every point in ten steps each, waits `holdFrames` on
    /// the last (a belt's loop glides onto the wheel under the finger) and comes up there.
    void Draw(engine::Vec2 from, const std::vector<engine::Vec2>& through, int holdFrames = 0) {
        mouse->PointerDown(from.x, from.y);
        engine->RunFrame();
        engine::Vec2 at = from;
        for (const engine::Vec2 next : through) {
            for (int i = 1; i <= 10; ++i) {
                const engine::Vec2 p = at + (next - at) * (i / 10.0);
                mouse->PointerMove(p.x, p.y);
                engine->RunFrame();
            }
            at = next;
        }
        engine->RunFrames(holdFrames);
        mouse->PointerUp(through.back().x, through.back().y);
        engine->RunFrames(2);
    }
    /// The parts under the parts root with this name, alive now.
    std::vector<InventionPart*> Parts(const std::string& name) const {
        std::vector<InventionPart*> found;
        for (InventionPart* part :
             InventionController::inventionPartsParent()->object().GetComponentsInChildren<InventionPart>(true))
            if (part->object().Name() == name) found.push_back(part);
        return found;
    }

    testing_support::TempAssets temp;
    std::unique_ptr<engine::Engine> engine;
    engine::ScriptedInputSource* mouse = nullptr;
    FingerScript* fingers = nullptr;
    InventionMenu* tray = nullptr;
    engine::Camera* camera = nullptr;
};

} // namespace game
