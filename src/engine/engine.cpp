#include "engine/engine.h"

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/animation/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/core/current_chain.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input_source.h"
#include "engine/net/http_client.h"
#include "engine/physics/physics_system.h"
#include "engine/platform/application.h"
#include "engine/platform/platform_settings.h"
#include "engine/platform/system_browser.h"
#include "engine/platform/virtual_clock.h"
#include "engine/platform/web_store.h"
#include "engine/render/render_system.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"

namespace engine {
namespace {
Engine* g_engine = nullptr;

// Frames and steps in whole ticks of 1/3000 s, so that stepping never drifts.
constexpr int64_t TICKS_PER_FRAME = 50; // 1/60 s
constexpr int64_t TICKS_PER_STEP = 24;  // 0.008 s

/// Blocks of this size and more get memory of their own from the system and give it back when freed.
/// Bytes; the C library starts with the same line but raises it to the largest block freed so far, so
/// that once one big picture was let go, every decoded picture and every buffer of the graphics driver
/// up to 32 MB came from the shared free lists, which keep memory long after it is freed. A game that
/// walks from scene to scene so held most pictures it had ever shown. Held here, it holds what it shows.
constexpr int LARGE_BLOCK_BYTES = 128 << 10;

/// Queued templates built at the end of each frame (`Templates::BuildLater`): a tray icon's template
/// takes about 0.3 ms, so this many fill little of a menu frame's spare time, and a screen's hundred or so
/// are built in a quarter of a second.
constexpr size_t TEMPLATES_BUILT_PER_FRAME = 8;

void GiveLargeBlocksBackWhenFreed() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
#endif
}
} // namespace

Engine::Engine(EngineOptions options) : _options(std::move(options)), _previous(g_engine) {
    g_engine = this;
    GiveLargeBlocksBackWhenFreed();
    Resources::Mount(_options.assets.empty() ? Resources::DefaultRoot() : _options.assets);
    Layers::Reload();
    TimeControl::Reset();

    _clock = _options.clock ? _options.clock : std::make_shared<VirtualClock>();
    _settings = std::make_unique<PlatformSettings>(_options.environment);
    _application = std::make_unique<Application>();
    _files = std::make_unique<Files>(_options.dataFolder.empty() ? DataFolder::Default(_options.environment)
                                                                 : _options.dataFolder);
    _preferences = std::make_unique<Preferences>(*_files, *_clock);
    _http = std::make_unique<HttpClient>();
    _browser = _options.browser ? _options.browser : std::make_shared<SystemBrowser>();
    _store = std::make_unique<WebStore>(*_browser, _settings->Value("STORE").value_or(""));
    std::unique_ptr<InputSource> input = std::move(_options.input);
    _input = std::make_unique<InputSystem>(input ? std::move(input) : std::make_unique<ScriptedInputSource>());
    _audio =
        std::make_unique<AudioSystem>([](std::string_view name) { return Resources::Find(name, ResourceKind::Audio); });
    _nextFrameAt = _clock->Seconds();

    _render = std::make_unique<RenderSystem>();
    _animation = std::make_unique<AnimationSystem>();
    _physics = std::make_unique<PhysicsSystem>();
    _world = std::make_unique<World>();
}

Engine::~Engine() {
    _world.reset();
    _render.reset();
    LeaveCurrentChain(g_engine, this, &Engine::_previous);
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
    _physics->Rebuild();
}

void Engine::RunPhysicsSteps() {
    _stepBank += TICKS_PER_FRAME;
    while (_stepBank >= TICKS_PER_STEP) {
        _stepBank -= TICKS_PER_STEP;
        TimeControl::SetInStep(true);
        _world->RunSteps();
        _physics->Step();
        TimeControl::CountStep();
        _world->Routines().RunStepWaits();
        TimeControl::SetInStep(false);
    }
    afterSteps.Raise();
}

namespace {

/// Frames counted for the developers' frame-rate line. Only one engine at a time shows a window.
struct FrameRate {
    double since = 0; // real seconds when the first counted frame began
    double busy = 0;  // real seconds of work in the counted frames
    int64_t frames = 0;
} g_frameRate;

/// Developers read from the log how fast a window really draws: every few seconds, the frames a second
/// and the work of a frame, without the wait for the next one.
void CountFrame(double frameStart, double workDone) {
    constexpr double REPORT_EVERY = 5.0; // real seconds
    FrameRate& rate = g_frameRate;
    if (rate.frames == 0) rate.since = frameStart;
    rate.busy += workDone - frameStart;
    ++rate.frames;
    const double span = frameStart - rate.since;
    if (span < REPORT_EVERY) return;
    Log::Info("{:.1f} frames a second, {:.1f} ms of work a frame", double(rate.frames - 1) / span,
              rate.busy / double(rate.frames) * 1000.0);
    rate = {};
}

} // namespace

void Engine::RunFrame() {
    ++_frame;
    TimeControl::BeginFrame(double(_frame - 1) * Time::FRAME, _frame);
    const double realNow = _clock->Seconds();
    if (_frame > 1) {
        // Smoothed display time, for effects that follow what the eye sees rather than game time.
        constexpr double SMOOTHING = 0.1; // share of the newest frame
        const double measured = std::clamp(realNow - Time::RealNow(), 1.0 / 240.0, 0.25);
        TimeControl::SetSmoothDelta(Time::SmoothDelta() + (measured - Time::SmoothDelta()) * SMOOTHING);
    }
    TimeControl::SetRealNow(realNow);

    _world->Scenes().ProcessPending();
    _world->RunStarts();
    RunPhysicsSteps();
    _input->NextFrame(Time::FRAME);
    _http->Poll();
    _world->RunUpdates();
    _world->Routines().RunFrameWaits();
    _animation->Update();
    _world->RunLateUpdates();
    _audio->Update(Time::FRAME);
    beforeDraw.Raise();
    _render->DrawPhase();
    draw.Raise();
    _world->Routines().RunEndOfFrame();
    _world->FlushDestroyed();
    _world->Templates().BuildQueued(TEMPLATES_BUILT_PER_FRAME);
    _preferences->Poll();
    if (_settings->IsDevelopment() && !dynamic_cast<const VirtualClock*>(_clock.get()) && _render->Device())
        CountFrame(realNow, _clock->Seconds());
    WaitForNextFrame();
}

void Engine::WaitForNextFrame() {
    // A frame that ran late is not made up for by rushing the next ones: the game slows down instead.
    const double now = _clock->Seconds();
    _nextFrameAt = now > _nextFrameAt + Time::FRAME ? now : _nextFrameAt + Time::FRAME;
    _clock->WaitUntil(_nextFrameAt);
}

void Engine::RunSeconds(double seconds) {
    const auto frames = static_cast<int64_t>(std::llround(seconds / Time::FRAME));
    for (int64_t i = 0; i < frames && !_quitRequested; ++i) RunFrame();
}

} // namespace engine
