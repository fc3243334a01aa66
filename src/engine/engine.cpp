#include "engine/engine.h"

#include "engine/animation/animation_system.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"

namespace engine {
namespace {
Engine* g_engine = nullptr;

// Frames and steps in whole ticks of 1/3000 s, so that stepping never drifts.
constexpr int64_t TICKS_PER_FRAME = 50; // 1/60 s
constexpr int64_t TICKS_PER_STEP = 24;  // 0.008 s
} // namespace

Engine::Engine(EngineOptions options) : _options(std::move(options)), _previous(g_engine) {
    g_engine = this;
    Resources::Mount(_options.assets.empty() ? Resources::DefaultRoot() : _options.assets);
    Layers::Reload();
    TimeControl::Reset();
    _animation = std::make_unique<AnimationSystem>();
    _world = std::make_unique<World>();
}

Engine::~Engine() {
    _world.reset();
    if (g_engine == this) g_engine = _previous;
}

Engine& Engine::Current() {
    if (!g_engine) {
        Log::Error("No engine exists yet");
        std::abort();
    }
    return *g_engine;
}

Engine* Engine::CurrentOrNull() { return g_engine; }

void Engine::ResetStepClock() {
    TimeControl::ResetStepClock();
    _stepBank = 0;
}

void Engine::RunPhysicsSteps() {
    _stepBank += TICKS_PER_FRAME;
    while (_stepBank >= TICKS_PER_STEP) {
        _stepBank -= TICKS_PER_STEP;
        TimeControl::SetInStep(true);
        _world->RunSteps();
        TimeControl::CountStep();
        _world->Routines().RunStepWaits();
        TimeControl::SetInStep(false);
    }
    afterSteps.Raise();
}

void Engine::RunFrame() {
    ++_frame;
    TimeControl::BeginFrame(double(_frame - 1) * Time::FRAME, _frame);

    _world->Scenes().ProcessPending();
    _world->RunStarts();
    RunPhysicsSteps();
    _world->RunUpdates();
    _world->Routines().RunFrameWaits();
    _animation->Update();
    _world->RunLateUpdates();
    beforeDraw.Raise();
    draw.Raise();
    _world->Routines().RunEndOfFrame();
    _world->FlushDestroyed();
}

void Engine::RunSeconds(double seconds) {
    const auto frames = static_cast<int64_t>(std::llround(seconds / Time::FRAME));
    for (int64_t i = 0; i < frames && !_quitRequested; ++i) RunFrame();
}

} // namespace engine
