#pragma once
/// The engine: owns the world and every system, and runs the frame.
///
/// One frame is exactly 1/60 s of game time:
///  1. pending scene loads;  2. start hooks;
///  3. physics steps of 0.008 s, as many as the frame holds (step hooks, solver, contacts and triggers,
///     routines waiting on a step);
///  4. input;  5. update;  6. routines, delayed calls, tweens and animation;  7. late update;
///  8. draw;  9. routines waiting on the frame's end;  10. destruction.
///
/// A test or tool makes its own `Engine` with the options it needs (a virtual clock, a scripted pointer,
/// a temporary data folder) and calls `RunFrame` itself; the game calls `Run`.
///
/// Each frame ends by waiting on the clock until the next one is due: a `RealClock` holds the game at 60
/// frames a second, the default `VirtualClock` jumps ahead at once.

#include "engine/core/event.h"
#include "engine/input/input_source.h"
#include "engine/platform/environment.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

namespace engine {

class AnimationSystem;
class AudioSystem;
class InputSystem;
class RenderSystem;
class World;
class Clock;
class Browser;
class Store;
class Files;
class Preferences;
class HttpClient;
class PlatformSettings;
class Application;
class PhysicsSystem;

struct EngineOptions {
    /// Where the baked assets are; empty means `Resources::DefaultRoot()`.
    std::filesystem::path assets;
    /// Where the game writes; empty means `DataFolder::Default()`. Tests give a temporary folder.
    std::filesystem::path dataFolder = {};
    /// Paces frames and stamps dates; none means a `VirtualClock`. The game passes a `RealClock`.
    std::shared_ptr<Clock> clock = nullptr;
    /// Opens addresses; none means the desktop's own browser.
    std::shared_ptr<Browser> browser = nullptr;
    /// Where the platform settings and the system language are read.
    Environment environment = Environment::System();
    /// Where input comes from; none means a `ScriptedInputSource`, which tests and `drive` feed.
    std::unique_ptr<InputSource> input = nullptr;
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* CurrentOrNull();

    World& world() { return *_world; }
    InputSystem& input() { return *_input; }
    AudioSystem& audio() { return *_audio; }
    AnimationSystem& animation() { return *_animation; }
    PhysicsSystem& physics() { return *_physics; }

    // ---- the platform services
    Clock& clock() { return *_clock; }
    const PlatformSettings& settings() const { return *_settings; }
    Application& application() { return *_application; }
    Files& files() { return *_files; }
    /// Saves itself shortly after each change and when the engine ends.
    Preferences& preferences() { return *_preferences; }
    /// Answers its requests during the frame, before update.
    HttpClient& http() { return *_http; }
    Browser& browser() { return *_browser; }
    /// The edition's store; its page address is the setting `COGWRIGHTS_STORE`.
    Store& store() { return *_store; }
    RenderSystem& render() { return *_render; }

    /// Runs one frame.
    void RunFrame();
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) RunFrame();
    }
    /// Runs frames until `seconds` of game time have passed.
    void RunSeconds(double seconds);

    /// Resets the physics step clock and rebuilds the physics world in scene order, so that a run starts
    /// from the same state every time.
    void ResetStepClock();

    /// Asks the game to end after this frame.
    void Quit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

    /// Extra work of a frame phase, for systems and tools that are not members yet. Called in the order added.
    Event<> afterSteps; // after the physics steps of a frame
    Event<> beforeDraw; // after late update
    Event<> draw;

private:
    void RunPhysicsSteps();
    void WaitForNextFrame();

    EngineOptions _options;
    // The services outlive the world, so that destroy hooks may still save and send.
    std::shared_ptr<Clock> _clock;
    std::unique_ptr<PlatformSettings> _settings;
    std::unique_ptr<Application> _application;
    std::unique_ptr<Files> _files;
    std::unique_ptr<Preferences> _preferences;
    std::unique_ptr<HttpClient> _http;
    std::shared_ptr<Browser> _browser;
    std::unique_ptr<Store> _store;
    std::unique_ptr<InputSystem> _input;
    std::unique_ptr<AudioSystem> _audio;
    std::unique_ptr<RenderSystem> _render;
    double _nextFrameAt = 0; // clock seconds at which the next frame is due
    // Made before the world and gone after it: animated components leave it as they are destroyed.
    std::unique_ptr<AnimationSystem> _animation;
    // The same for bodies, colliders and joints.
    std::unique_ptr<PhysicsSystem> _physics;
    std::unique_ptr<World> _world;
    uint64_t _frame = 0;
    int64_t _stepBank = 0; // game time not yet stepped, in 1/3000 s
    bool _quitRequested = false;
    Engine* _previous = nullptr;
};

} // namespace engine
