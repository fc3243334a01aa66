#include "run_invention.h"

#include "drive_engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "game/app/game_start.h"
#include "game/app/scene_transition_manager.h"
#include "game/app/sound_manager.h"
#include "game/editor/invention_menu.h"
#include "game/editor/invention_start_stop_button.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/invention/storage_control.h"
#include "game/parts/goals/star_controll.h"
#include "story_levels.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <ostream>
#include <vector>

namespace drive {
namespace {

using engine::Log;
using game::InventionController;
using game::SceneTransitionManager;

/// The slot that the text is opened from, in the run's own data folder.
constexpr const char* SLOT = "1";

nlohmann::ordered_json Pose(const engine::Transform& t) {
    return nlohmann::ordered_json::array({t.Position().x, t.Position().y, t.Euler().z});
}

/// The pose of each part now; null for one that is gone.
std::vector<nlohmann::ordered_json> Poses(const std::vector<engine::Ref<game::InventionPart>>& parts) {
    std::vector<nlohmann::ordered_json> poses;
    poses.reserve(parts.size());
    for (const engine::Ref<game::InventionPart>& part : parts)
        poses.push_back(part ? Pose(part->transform()) : nlohmann::ordered_json(nullptr));
    return poses;
}

/// Starts or stops the run the way a player does: with the start/stop button, which clicks.
void PressStartStop() {
    if (game::InventionStartStopButton* button = game::InventionStartStopButton::instance)
        button->PressButton(true);
    else if (InventionController::isInventionRunning)
        InventionController::StopInvention();
    else
        InventionController::StartInvention();
}

} // namespace

bool OpenInventionInEditor(engine::Engine& engine, const std::string& invention, const char* command,
                           const FrameRunner& frame) {
    // Opened as the player opens a saved invention: from its slot, in the editor.
    if (!game::StorageControl::SaveStringToDisc(SLOT, invention)) {
        Log::Error("drive {}: could not write the invention into the run's data folder", command);
        return false;
    }
    SceneTransitionManager& flow = SceneTransitionManager::Instance();
    flow.GoToEditCustomLevel(SLOT);
    const bool opened = RunUntil(
        engine,
        [&] {
            return !flow.IsTransitioning() && !engine.world().Scenes().HasPending() &&
                   engine::Scenes::ActiveName() == SceneTransitionManager::CUSTOM_LEVEL_SCENE;
        },
        frame);
    if (!opened) {
        Log::Error("drive {}: the editor did not open", command);
        return false;
    }
    // Every object of the scene has started: the tray has loaded the parts, and the controller's opening
    // has given each consequence character back the part its text names.
    engine.RunFrames(4);
    if (!game::InventionMenu::instance) {
        Log::Error("drive {}: the editor has no parts tray", command);
        return false;
    }
    return true;
}

bool RunInvention(DriveEngine& drive, const std::string& invention, double seconds, std::ostream& out) {
    engine::Engine& engine = drive.Engine();
    game::StartGame(engine);
    if (!RunUntil(engine,
                  [] { return engine::Scenes::ActiveName() == SceneTransitionManager::CHAPTER_SELECT_SCENE; })) {
        Log::Error("drive run: the game did not reach the chapter screen");
        return false;
    }
    if (!OpenInventionInEditor(engine, invention, "run")) return false;
    game::InventionMenu* tray = game::InventionMenu::instance;

    // The parts of the opened invention, in the order they were loaded.
    std::vector<engine::Ref<game::InventionPart>> loaded;
    for (const engine::Ref<game::InventionPart>& part : InventionController::InventionParts())
        if (part) loaded.push_back(part);
    const auto start = Poses(loaded);
    std::vector<std::string> names;
    names.reserve(loaded.size());
    for (const auto& part : loaded) names.push_back(part->object().Name());
    double startedAt = 0;
    std::optional<double> goal;
    std::optional<int> starsAtGoal;
    nlohmann::ordered_json sounds = nlohmann::ordered_json::array();
    const engine::SubscriptionId goalSubscription =
        game::GameEventManager::goalAchivedEvent.Subscribe([&](game::InventionPart*) {
            if (goal) return;
            goal = engine::Time::Now() - startedAt;
            starsAtGoal = game::StarControll::GetCompletedStars();
        });
    const engine::SubscriptionId soundSubscription =
        game::SoundManager::soundPlayed.Subscribe([&](const std::string& name) {
            sounds.push_back({engine::Time::Now() - startedAt, name});
        });

    startedAt = engine::Time::Now();
    PressStartStop();
    engine.RunSeconds(seconds);
    const auto end = Poses(loaded);
    // The stars the child is given: those collected when the goal was reached, else by the run's end.
    const int stars = starsAtGoal ? *starsAtGoal : game::StarControll::GetCompletedStars();
    game::SoundManager::soundPlayed.Unsubscribe(soundSubscription);
    game::GameEventManager::goalAchivedEvent.Unsubscribe(goalSubscription);
    PressStartStop();
    engine.RunFrames(2);
    const auto stopped = Poses(loaded);

    nlohmann::ordered_json report;
    report["goal"] = goal ? nlohmann::ordered_json(*goal) : nlohmann::ordered_json(nullptr);
    report["stars"] = stars;
    report["sounds"] = sounds;
    nlohmann::ordered_json parts = nlohmann::ordered_json::array();
    for (size_t i = 0; i < loaded.size(); ++i)
        parts.push_back({{"name", names[i]}, {"start", start[i]}, {"end", end[i]}, {"stopped", stopped[i]}});
    report["parts"] = parts;
    // A save writes the starter parts that the tray's Inventory tab holds.
    report["saved"] = game::StorageControl::GetItemsSaveStringWithoutSaving(tray->StarterPartsRuntimeAmounts());
    out << report.dump() << '\n';
    return true;
}

} // namespace drive
