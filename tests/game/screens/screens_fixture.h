#pragma once
// The game's real baked assets in an engine of its own, with a fresh data folder and language setting;
// warnings and errors are caught.

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input_source.h"
#include "engine/platform/browser.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/screens/menu_strip_config.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

/// A browser that writes down what it was asked to open, and opens nothing.
class RecordingBrowser : public engine::Browser {
public:
    bool Open(std::string_view address) override {
        opened.emplace_back(address);
        return true;
    }
    std::vector<std::string> opened;
};

class ScreensTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::ResetErrorCount();
        _sink = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level >= engine::LogLevel::Warning) complaints.emplace_back(text);
        });
        Boot({});
    }
    /// Starts the engine afresh, with these variables as its whole environment.
    void Boot(std::map<std::string, std::string, std::less<>> environment) {
        _engine.reset();
        engine::EngineOptions options = data.ShippedAssetsOptions();
        options.environment = engine::Environment::Fixed(std::move(environment));
        browser = std::make_shared<RecordingBrowser>();
        options.browser = browser;
        game::MenuStripConfig::Reset();
        _engine = std::make_unique<engine::Engine>(std::move(options));
    }
    void TearDown() override {
        _engine.reset();
        game::MenuStripConfig::Reset();
        engine::Log::SetSink(_sink);
        engine::Log::ResetErrorCount();
    }

    engine::Engine& Game() { return *_engine; }

    engine::ScriptedInputSource& Pointer() {
        return static_cast<engine::ScriptedInputSource&>(engine::Input::System().Source());
    }
    /// Where an object is on the screen of the main camera, from the bottom left.
    static engine::Vec2 OnScreen(const engine::SceneObject& object) {
        return engine::Vec2(engine::Camera::Main()->WorldToScreenPoint(object.transform().Position()));
    }
    /// A click of the mouse at a point of the screen (from the bottom left), over two frames.
    void Click(const engine::Vec2& at) {
        Pointer().PointerDown(at.x, 720 - at.y);
        Game().RunFrame();
        Pointer().PointerUp(at.x, 720 - at.y);
        Game().RunFrame();
    }
    void Click(const engine::SceneObject& object) { Click(OnScreen(object)); }

    /// A main camera like the menus' (flat, 384 half high, 200 before the scene) or the level's (a
    /// perspective of one degree, 985 before it).
    engine::Camera& AddMainCamera(bool orthographic = true) {
        engine::SceneObject& object = engine::SceneObject::Create("Camera");
        object.SetTag("MainCamera");
        auto& camera = object.AddComponent<engine::Camera>();
        if (orthographic) {
            object.transform().SetPosition({0, 0, -200});
            camera.projection = engine::ProjectionKind::Orthographic;
            camera.orthographicSize = 384;
            camera.nearClip = 0.05;
        } else {
            object.transform().SetPosition({0, 2.3, -985});
            camera.fieldOfView = 1;
            camera.nearClip = 0.05;
            camera.farClip = 3000;
        }
        return camera;
    }

    TempAssets data; // only its data folder is used
    /// Where the game's links went.
    std::shared_ptr<RecordingBrowser> browser;
    std::vector<std::string> complaints;

private:
    std::unique_ptr<engine::Engine> _engine;
    engine::Log::Sink _sink;
};

} // namespace testing_support
