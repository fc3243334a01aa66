#include "bench.h"

#include "drive_engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/physics_bench.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/physics_world.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "game/app/game_start.h"
#include "game/app/scene_transition_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/storage_control.h"
#include "game/progress/map_database.h"
#include "run_invention.h"
#include "story_levels.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace drive {
namespace {

using Clock = std::chrono::steady_clock;
using engine::Log;
using game::InventionController;
using game::SceneTransitionManager;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The most memory this process has held resident, in MiB, from the kernel's own account.
double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

constexpr int MEASURED_FRAMES = 600; // ten seconds of game time, for each of the two runs
/// Where the levels' solutions and the bench's workshop invention live, from the project folder.
constexpr const char* SOLUTIONS_FOLDER = "tests/solutions";
constexpr const char* INVENTION_FILE = "tools/drive/bench_invention.txt";
/// The workshop slot that the empty workshop is opened on (the invention itself goes into its own).
constexpr const char* EMPTY_SLOT = "2";
/// Chapters with a map, and the number that opens the player's own inventions instead.
constexpr int CHAPTERS = 8;
constexpr int MY_INVENTIONS = 0;

/// The figures of one invention running: the slowest frames drawn, and the pace without drawing.
struct RunFigures {
    double frameMsP99 = 0;
    double speedOverRealTime = 0;
};

class Bench {
public:
    explicit Bench(engine::Engine& engine) : _engine(engine) {
        _loaded = engine::Scenes::Loaded().Subscribe([this](const std::string& name) { _loadedNow = name; });
    }
    ~Bench() { engine::Scenes::Loaded().Unsubscribe(_loaded); }

    /// One frame. A frame in which scenes load is drawn and timed, and counts for the last scene it
    /// loaded (a story level by its own name); the other frames of getting about are not drawn.
    void Frame() {
        const bool loading = _engine.world().Scenes().HasPending();
        _engine.render().drawEveryFrame = loading;
        _loadedNow.clear();
        const auto start = Clock::now();
        _engine.RunFrame();
        const double ms = MillisecondsSince(start);
        _engine.render().drawEveryFrame = false;
        if (_loadedNow.empty()) return;
        const std::string name = _loadedNow == SceneTransitionManager::LEVEL_SCENE
                                     ? SceneTransitionManager::Instance().GetLevelName()
                                     : _loadedNow;
        if (ms > _worstLoadMs) {
            _worstLoadMs = ms;
            _worstLoad = name;
        }
    }
    FrameRunner Runner() {
        return [this] { Frame(); };
    }
    double WorstLoadMs() const { return _worstLoadMs; }
    const std::string& WorstLoad() const { return _worstLoad; }

    /// Goes to a screen the way its button does and waits until it stands.
    bool Visit(const std::function<void(SceneTransitionManager&)>& go, const std::string& scene) {
        SceneTransitionManager& flow = SceneTransitionManager::Instance();
        go(flow);
        const bool arrived = RunUntil(
            _engine,
            [&] {
                return !flow.IsTransitioning() && !_engine.world().Scenes().HasPending() &&
                       engine::Scenes::ActiveName() == scene;
            },
            Runner());
        if (!arrived) Log::Error("drive bench: {} did not open", scene);
        return arrived;
    }

    /// Bodies in the world while the invention on screen runs.
    size_t RunningBodies() {
        InventionController::StartInvention();
        _engine.RunFrame();
        const size_t bodies = _engine.physics().world().BodyCount();
        InventionController::StopInvention();
        _engine.RunFrames(2);
        return bodies;
    }

    /// Opens `open`'s invention twice and runs it: once drawn, timing each frame, once without drawing.
    RunFigures Measure(const std::function<bool()>& open) {
        RunFigures figures;
        if (!open()) return figures;
        _engine.render().drawEveryFrame = true;
        InventionController::StartInvention();
        std::vector<double> frames;
        frames.reserve(MEASURED_FRAMES);
        for (int i = 0; i < MEASURED_FRAMES; ++i) {
            const auto frameStart = Clock::now();
            _engine.RunFrame();
            frames.push_back(MillisecondsSince(frameStart));
        }
        _engine.render().drawEveryFrame = false;
        InventionController::StopInvention();
        std::sort(frames.begin(), frames.end());
        figures.frameMsP99 = frames[size_t(frames.size() * 0.99)];

        if (!open()) return figures;
        InventionController::StartInvention();
        const auto runStart = Clock::now();
        _engine.RunFrames(MEASURED_FRAMES);
        figures.speedOverRealTime = MEASURED_FRAMES * engine::Time::FRAME / (MillisecondsSince(runStart) / 1000.0);
        InventionController::StopInvention();
        return figures;
    }

private:
    engine::Engine& _engine;
    engine::SubscriptionId _loaded;
    std::string _loadedNow;
    double _worstLoadMs = 0;
    std::string _worstLoad;
};

/// A story level with its solution placed, as the player would have laid it.
struct SolvedLevel {
    std::string name;
    int chapter = 0, level = 0;
    std::string solution;
};

bool OpenSolved(engine::Engine& engine, const SolvedLevel& level, const FrameRunner& frame = {}) {
    if (!OpenStoryLevel(engine, level.chapter, level.level, frame)) {
        Log::Error("drive bench: {} does not open", level.name);
        return false;
    }
    game::StorageControl::LoadItemsFromString(level.solution, false);
    engine.RunFrames(2);
    return true;
}

} // namespace

bool RunBench(std::ostream& out, const std::filesystem::path& dataFolder) {
    nlohmann::ordered_json result;
    const std::optional<std::string> invention = engine::ReadFileAt(INVENTION_FILE);
    if (!invention) {
        Log::Error("drive bench: cannot read {}; run it in the project folder", INVENTION_FILE);
        return false;
    }
    // Frames are timed for the game's own work and its draw calls, not for a software rasteriser's
    // filling of pixels: Mesa then takes every call and draws nothing. A GPU driver ignores this.
    setenv("GALLIUM_NOOP", "1", 0);

    const auto bootStart = Clock::now();
    DriveEngine drive(dataFolder);
    engine::Engine& engine = drive.Engine();
    if (!engine.render().OpenWindow()) return false;
    Bench bench(engine);
    game::StartGame(engine);
    bench.Frame();
    result["startup_ms"] = MillisecondsSince(bootStart);

    // Every screen, as its button opens it, and every story level with its solution laid.
    if (!AwaitChapterScreen(engine, "bench", bench.Runner())) return false;
    for (int chapter = 1; chapter <= CHAPTERS; ++chapter)
        if (!bench.Visit([&](SceneTransitionManager& flow) { flow.GoToMap(chapter); }, "Map" + std::to_string(chapter)))
            return false;
    if (!bench.Visit([](SceneTransitionManager& flow) { flow.GoToMap(MY_INVENTIONS); },
                     SceneTransitionManager::CUSTOM_LEVELS_SCENE) ||
        !bench.Visit([](SceneTransitionManager& flow) { flow.GoToNewCustomLevel(EMPTY_SLOT); },
                     SceneTransitionManager::CUSTOM_LEVEL_SCENE))
        return false;
    const size_t emptyWorkshopBodies = bench.RunningBodies();

    std::optional<SolvedLevel> heaviest;
    size_t heaviestBodies = 0;
    for (const std::string& name : StoryLevels({})) {
        SolvedLevel level;
        level.name = name;
        if (!game::MapDatabase::GetMapAndLevelIndex(name, level.chapter, level.level)) continue;
        const std::optional<std::string> solution =
            engine::ReadFileAt(std::filesystem::path(SOLUTIONS_FOLDER) / (name + ".txt"));
        if (!solution) {
            Log::Error("drive bench: no solution for {} in {}", name, SOLUTIONS_FOLDER);
            return false;
        }
        level.solution = *solution;
        if (!OpenSolved(engine, level, bench.Runner())) return false;
        if (const size_t bodies = bench.RunningBodies(); bodies > heaviestBodies) {
            heaviestBodies = bodies;
            heaviest = level;
        }
    }
    if (!heaviest) {
        Log::Error("drive bench: no story level to run");
        return false;
    }
    result["scene_load_ms"] = bench.WorstLoadMs();
    result["scene_load_worst"] = bench.WorstLoad();

    // The heaviest level running its solution, and the workshop running an invention of many bodies.
    const RunFigures level = bench.Measure([&] { return OpenSolved(engine, *heaviest); });
    size_t inventionBodies = 0;
    const RunFigures workshop = bench.Measure([&] {
        if (!OpenInventionInEditor(engine, *invention, "bench")) return false;
        if (!inventionBodies) inventionBodies = bench.RunningBodies() - emptyWorkshopBodies;
        return true;
    });
    result["frame_ms_p99"] = std::max(level.frameMsP99, workshop.frameMsP99);
    result["speed_x_realtime"] = std::min(level.speedOverRealTime, workshop.speedOverRealTime);
    result["heaviest_level"] = heaviest->name;
    result["heaviest_level_bodies"] = heaviestBodies;
    result["invention_bodies"] = inventionBodies;
    result["frame_ms_p99_level"] = level.frameMsP99;
    result["frame_ms_p99_invention"] = workshop.frameMsP99;
    result["speed_x_realtime_level"] = level.speedOverRealTime;
    result["speed_x_realtime_invention"] = workshop.speedOverRealTime;

    // The same pile of 400 boxes on the bare library and through the engine's world, five seconds each.
    const engine::PhysicsCost physics = engine::PhysicsBench::MeasurePile(400, 625);
    result["physics_vs_bare"] = physics.Ratio();
    result["physics_400_x_realtime"] = physics.SpeedOverRealTime();
    result["rss_mb"] = PeakResidentMegabytes();
    out << result.dump() << '\n';
    return true;
}

} // namespace drive
