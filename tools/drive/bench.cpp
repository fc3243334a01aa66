#include "bench.h"

#include "drive_engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/physics_bench.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "game/app/game_start.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace drive {
namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Resident memory of this process in MiB, from the kernel's own account.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

constexpr int MEASURED_FRAMES = 600; // ten seconds of game time
/// The scene that the player spends most time in; the first scene when it does not exist yet.
constexpr const char* HEAVIEST_SCENE = "Level";

} // namespace

bool RunBench(std::ostream& out) {
    nlohmann::json result;

    const auto bootStart = Clock::now();
    DriveEngine drive;
    engine::Engine& engine = drive.Engine();
    if (!engine.render().OpenWindow()) return false;
    engine.render().drawEveryFrame = true;
    game::StartGame(engine);
    engine.RunFrame();
    result["startup_ms"] = MillisecondsSince(bootStart);

    const std::string scene =
        engine.world().Scenes().Exists(HEAVIEST_SCENE) ? HEAVIEST_SCENE : std::string(game::FIRST_SCENE);
    engine.world().Scenes().Load(scene);
    const auto loadStart = Clock::now();
    engine.RunFrame();
    result["scene_load_ms"] = MillisecondsSince(loadStart);
    result["scene"] = scene;

    std::vector<double> frames;
    frames.reserve(MEASURED_FRAMES);
    const auto runStart = Clock::now();
    for (int i = 0; i < MEASURED_FRAMES; ++i) {
        const auto frameStart = Clock::now();
        engine.RunFrame();
        frames.push_back(MillisecondsSince(frameStart));
    }
    const double wallSeconds = MillisecondsSince(runStart) / 1000.0;
    std::sort(frames.begin(), frames.end());
    result["frame_ms_p99"] = frames[size_t(frames.size() * 0.99)];
    result["speed_x_realtime"] = MEASURED_FRAMES * engine::Time::FRAME / wallSeconds;
    // The same pile of 400 boxes on the bare library and through the engine's world, five seconds each.
    const engine::PhysicsCost physics = engine::PhysicsBench::MeasurePile(400, 625);
    result["physics_vs_bare"] = physics.Ratio();
    result["physics_400_x_realtime"] = physics.SpeedOverRealTime();
    result["rss_mb"] = ResidentMegabytes();
    out << result.dump() << '\n';
    return true;
}

} // namespace drive
