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

#include "engine/core/event.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

namespace engine {

class AnimationSystem;
class World;

struct EngineOptions {
    /// Where the baked assets are; empty means `Resources::DefaultRoot()`.
    std::filesystem::path assets;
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
    AnimationSystem& animation() { return *_animation; }

    /// Runs one frame.
    void RunFrame();
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) RunFrame();
    }
    /// Runs frames until `seconds` of game time have passed.
    void RunSeconds(double seconds);

    /// Resets the physics step clock, so that a run starts from the same step every time.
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

    EngineOptions _options;
    std::unique_ptr<AnimationSystem> _animation; // made before the world and gone after it
    std::unique_ptr<World> _world;
    uint64_t _frame = 0;
    int64_t _stepBank = 0; // game time not yet stepped, in 1/3000 s
    bool _quitRequested = false;
    Engine* _previous = nullptr;
};

} // namespace engine
