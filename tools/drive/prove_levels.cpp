/*
 * Plays every requested story level through the real game to show that its stored solution wins,
 * that the level needs it, and that it tolerates small misplacements. ProveLevels pairs each name
 * with its solution text and hands both to a LevelProof, which opens the level afresh for each
 * trial, loads the parts, runs the invention and gathers whatever misses a bound. All trials share
 * one engine and the game's global state, so they run strictly one after another. Each level with
 * a solution text gives one JSON line, and the result is true if no level had a problem.
 */
#include "prove_levels.h"

#include "drive_engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/storage/files.h"
#include "game/app/scene_transition_manager.h"
#include "game/editor/invention_menu.h"
#include "game/editor/item_rotation.h"
#include "game/invention/collision_indicator.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/invention/storage_control.h"
#include "game/parts/drives/belt.h"
#include "game/parts/drives/belt_connector.h"
#include "game/parts/goals/star_controll.h"
#include "game/parts/ropes/rope.h"
#include "game/parts/ropes/rope_manager.h"
#include "game/progress/map_database.h"
#include "story_levels.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>

namespace drive {
namespace {

using engine::Log;
using game::InventionController;
using game::InventionPart;
using game::SceneTransitionManager;

/// How long a level is watched with nothing placed, s.
constexpr double UNTOUCHED_SECONDS = 30;
/// By when a solution must have won, s.
constexpr double WIN_BOUND = 25;
/// Stars in every level.
constexpr int LEVEL_STARS = 3;
/// Seeded tries with the placed parts a little off, and how many of them must win.
constexpr int NUDGE_TRIES = 20;
// Four of the twenty tries may fail; a fifth failure is a problem.
constexpr int NUDGE_WINS_NEEDED = 16;
/// How far off a child's hand puts a part, units: in the first two chapters the children are younger.
constexpr double NUDGE = 0.1;
// These distances are the radius of a disc around the part's place, not a limit for each axis.
constexpr double NUDGE_YOUNG = 0.2;
constexpr int YOUNG_CHAPTERS = 2;
/// An angle counts as one the ring gives within this much, degrees.
constexpr double ANGLE_TOLERANCE = 0.01;

/// The items of an invention text, each "[I]:...:[I]", in order.
std::vector<std::string> Items(const std::string& text) {
    using game::StorageControl;
    // The markers stay in each item, so items can be dropped or changed singly and joined again
    // into a loadable text. Text between items is lost, and an item without an end marker ends the
    // search.
    std::vector<std::string> items;
    for (size_t at = text.find(StorageControl::ITEM_START); at != std::string::npos;) {
        const size_t end = text.find(StorageControl::ITEM_END, at + StorageControl::ITEM_START.size());
        if (end == std::string::npos) break;
        items.push_back(text.substr(at, end + StorageControl::ITEM_END.size() - at));
        // Going on behind the end marker keeps its own characters from being taken for the start
        // of another item.
        at = text.find(StorageControl::ITEM_START, end + StorageControl::ITEM_END.size());
    }
    return items;
}

std::string Join(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += item;
    return text;
}

/// `item` moved by `offset` in the plane of the level.
std::string Moved(const std::string& item, double dx, double dy) {
    using game::StorageControl;
    const size_t start = item.find(StorageControl::POSITION_START);
    // If either marker is missing, end becomes npos and the item is returned unchanged.
    const size_t end = start == std::string::npos
                           ? std::string::npos
                           : item.find(StorageControl::POSITION_END, start + StorageControl::POSITION_START.size());
    if (end == std::string::npos) return item;
    const size_t inside = start + StorageControl::POSITION_START.size();
    const engine::Vec3 at = StorageControl::ParseVector3FromString(std::string_view(item).substr(inside, end - inside));
    std::ostringstream moved;
    moved.precision(6);
    moved << StorageControl::POSITION_START << "(" << at.x + dx << "," << at.y + dy << "," << at.z << ")";
    // The head stops before the start marker, which the stream has written again, and the tail
    // begins with the end marker, so both appear once. With six significant digits 12.3456789 is
    // written as 12.3457.
    return item.substr(0, start) + moved.str() + item.substr(end);
}

/// One run of the level as it is now: from the press of start until the goal or `bound` seconds.
struct RunResult {
    std::optional<double> goal; // s from the start
    int stars = 0;              // collected by the goal, else by the end
};

// The proof of one level, used once: Prove fills _problems, and Proved reads it afterwards. Before
// Prove has run the list is empty and Proved would say true.
class LevelProof {
public:
    LevelProof(engine::Engine& engine, std::string name, int chapter, int level, const std::string& solution)
        : _engine(engine), _name(std::move(name)), _chapter(chapter), _level(level), _solution(Items(solution)) {}

    // Runs the level untouched, then with the solution, then twenty times nudged, then once
    // without each part. A solution of 4 parts thus opens the level 1 + 1 + 20 + 4 = 26 times. If
    // the level does not open for the first two runs, or a part does not load, the line ends early
    // without the later fields.
    nlohmann::ordered_json Prove() {
        nlohmann::ordered_json line;
        line["level"] = _name;
        if (!Open()) return Failed(line, "the level does not open");
        const RunResult untouched = Run(UNTOUCHED_SECONDS);
        line["wins_untouched"] = untouched.goal.has_value();
        if (untouched.goal) Problem("won untouched after " + Seconds(*untouched.goal));

        // Opened again so that the solution meets the level as it opens, not as the untouched run
        // left it.
        if (!Open()) return Failed(line, "the level does not open again");
        // Read before the solution is placed, so the amounts are those of the freshly opened
        // level.
        const game::InventionMenu::Amounts starters = Starters();
        const std::vector<InventionPart*> placed = Place(_solution);
        // Place leaves out whatever did not load as a part, so a shorter list means that an item
        // was lost.
        if (placed.size() != _solution.size()) return Failed(line, "not every part of the solution loads");
        // Checked before the run, while the parts still lie where the solution puts them.
        line["placeable"] = Placeable(placed, starters);
        const RunResult solved = Run(WIN_BOUND);
        line["wins"] = solved.goal.has_value();
        line["stars"] = solved.stars;
        // Rounded to hundredths: 12.3456 becomes 1234.56, then 1235, then 12.35. Without a win the
        // field is null.
        line["seconds"] = solved.goal ? nlohmann::ordered_json(std::round(*solved.goal * 100) / 100) : nullptr;
        if (!solved.goal) Problem("the solution does not win within " + Seconds(WIN_BOUND));
        // Tested even when the goal was missed; the stars are then those held at the bound, so one
        // failed run can give two problems.
        if (solved.stars != LEVEL_STARS) Problem("the solution takes " + std::to_string(solved.stars) + " stars");

        int nudgedWins = 0;
        for (int attempt = 0; attempt < NUDGE_TRIES; ++attempt)
            if (RunWith(Nudged(attempt)).goal) ++nudgedWins;
        line["nudged_wins"] = nudgedWins;
        if (nudgedWins < NUDGE_WINS_NEEDED) Problem("nudged, only " + std::to_string(nudgedWins) + " wins");

        // Leaves out one part at a time. A part is spare if the rest still reach the goal with all
        // the stars; a win with two stars shows that the part was needed. Problems count the parts
        // from 1.
        int spare = 0;
        for (size_t left = 0; left < _solution.size(); ++left) {
            std::vector<std::string> fewer = _solution;
            fewer.erase(fewer.begin() + std::ptrdiff_t(left));
            const RunResult without = RunWith(fewer);
            if (without.goal && without.stars == LEVEL_STARS) {
                ++spare;
                Problem("won with every star without part " + std::to_string(left + 1));
            }
        }
        line["spare_parts"] = spare;
        if (!_problems.empty()) line["problems"] = _problems;
        return line;
    }
    bool Proved() const { return _problems.empty(); }

private:
    static std::string Seconds(double s) {
        std::ostringstream text;
        // Three significant digits, not decimals: 12.345 gives "12.3 s" and 25 gives "25 s".
        text.precision(3);
        text << s << " s";
        return text.str();
    }
    void Problem(std::string what) { _problems.push_back(std::move(what)); }
    // Records the reason and closes the line with the problems found so far, so a caller can
    // return the call directly.
    nlohmann::ordered_json Failed(nlohmann::ordered_json& line, std::string what) {
        Problem(std::move(what));
        line["problems"] = _problems;
        return line;
    }

    bool Open() { return OpenStoryLevel(_engine, _chapter, _level); }
    static game::InventionMenu::Amounts Starters() {
        return game::InventionMenu::instance->StarterPartsRuntimeAmounts();
    }

    /// Adds `items` as parts the player placed; the parts, in item order.
    std::vector<InventionPart*> Place(const std::vector<std::string>& items) {
        std::vector<InventionPart*> parts;
        // Objects that are null or carry no InventionPart are skipped, so the list can be shorter
        // than the items. The pointers are for the level as it is now open and must not be kept
        // past the next Open.
        for (engine::SceneObject* object : game::StorageControl::LoadItemsFromString(Join(items), false))
            if (InventionPart* part = object ? object->GetComponent<InventionPart>() : nullptr) parts.push_back(part);
        _engine.RunFrames(2);
        return parts;
    }

    /// Presses start, runs until the goal or `bound`, and stops.
    RunResult Run(double bound) {
        RunResult result;
        // Clears the stars of the run before, which would otherwise be counted in this one.
        game::StarControll::ResetInventionStars();
        const double startedAt = engine::Time::Now();
        // Subscribed before the start so that a goal reached at once is not missed. The first goal
        // counts: later ones neither change the time nor the stars.
        const engine::SubscriptionId goal = game::GameEventManager::goalAchivedEvent.Subscribe([&](InventionPart*) {
            if (result.goal) return;
            result.goal = engine::Time::Now() - startedAt;
            result.stars = game::StarControll::GetCompletedStars();
        });
        InventionController::StartInvention();
        // Runs one frame at a time and leaves after the frame in which the goal was reached, so a
        // quick win does not use up the whole bound.
        for (double t = 0; t < bound && !result.goal; t += engine::Time::FRAME) _engine.RunFrame();
        // The handler refers to this call's local variables, so it must be gone before the method
        // returns.
        game::GameEventManager::goalAchivedEvent.Unsubscribe(goal);
        // Read before the invention is stopped, while the run's count still stands.
        if (!result.goal) result.stars = game::StarControll::GetCompletedStars();
        InventionController::StopInvention();
        _engine.RunFrames(2);
        return result;
    }
    /// The level opened afresh with `items` placed, run once.
    RunResult RunWith(const std::vector<std::string>& items) {
        // A level that does not open gives a result without a goal: a lost try when nudged, and no
        // spare part when one is left out.
        if (!Open()) return {};
        Place(items);
        return Run(WIN_BOUND);
    }
    /// The solution with every part a little off: the same offsets for the same attempt of the same level.
    std::vector<std::string> Nudged(int attempt) const {
        // The mask keeps the low 31 bits, so the hash fits an int without turning negative. The
        // attempt number gives each try its own sequence.
        std::seed_seq seed{int(std::hash<std::string>{}(_name)&0x7fffffff), attempt};
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> unit(0, 1);
        const double reach = _chapter <= YOUNG_CHAPTERS ? NUDGE_YOUNG : NUDGE;
        std::vector<std::string> items;
        for (const std::string& item : _solution) {
            // The square root spreads the points evenly over the disc instead of crowding them at
            // its middle: a draw of 0.25 gives half the reach, and the disc within half the radius
            // holds a quarter of the area. r is drawn before a, and swapping them would change
            // every offset.
            const double r = reach * std::sqrt(unit(random)), a = 2 * M_PI * unit(random);
            items.push_back(Moved(item, r * std::cos(a), r * std::sin(a)));
        }
        return items;
    }

    /// Whether the editor would take every placed part where it lies; says why not.
    bool Placeable(const std::vector<InventionPart*>& placed, const game::InventionMenu::Amounts& starters) {
        // The list already holds problems of earlier steps, so the answer depends on whether this
        // check adds to it.
        const size_t problemsBefore = _problems.size();
        std::map<std::string, int> left;
        for (const auto& [name, amount] : starters) left[name] += amount;
        // Each part takes one from its item's amount: with two given and three placed the count
        // goes 1, 0, -1, and the third is a problem. An item that the level does not give starts
        // at 0, so its first use is one.
        for (InventionPart* part : placed)
            if (const std::string item = TrayItem(*part); --left[item] < 0)
                Problem("more " + item + " than the level's starter parts give");

        const engine::Camera* camera = engine::Camera::Main();
        const engine::Vec2 screen = camera ? camera->TargetSize() : engine::Vec2(0);
        // The tray covers this share of the screen's height from the bottom: a share of 0.25 on
        // 720 points would put its top at 180. A part must lie above that.
        const double trayTop = screen.y * game::InventionMenu::instance->_menuHeightOfScreen;
        for (size_t i = 0; i < placed.size(); ++i) {
            InventionPart& part = *placed[i];
            const std::string which = part.object().Name() + " (part " + std::to_string(i + 1) + ")";
            if (!IsLaidBetweenEnds(part) && !IsRingAngle(part))
                Problem(which + " lies at an angle the ring does not give");
            // Without a camera every part counts as out of view, and the test stops before the
            // pointer is used.
            if (!camera || !InView(part, *camera, screen, trayTop)) Problem(which + " is not in view above the tray");
            if (!IsFree(part)) Problem(which + " overlaps another part or the ground");
        }
        // Goes through all parts in the level, not just the placed ones, so a loose rope or belt
        // that belongs to the level itself is reported too.
        for (const engine::Ref<InventionPart>& ref : InventionController::InventionParts()) {
            if (!ref) continue;
            for (const game::Rope* rope : ref->GetComponentsInChildren<game::Rope>())
                if (!rope->isRopeComplete) Problem("a rope of " + ref->object().Name() + " is not tied at both ends");
            for (const game::Belt* belt : ref->GetComponentsInChildren<game::Belt>()) {
                const auto wheels = belt->GetBeltConnections();
                if (!wheels[0] || !wheels[1]) {
                    Problem("a belt lacks a wheel");
                    continue;
                }
                const double length =
                    glm::length(wheels[0]->transform().Position() - wheels[1]->transform().Position());
                // The stricter of the two wheels sets the limit: with 3 and 4 the belt may be 3
                // long. The small addition forgives rounding, so 3.00005 passes and 3.001 does
                // not.
                if (length > std::min(wheels[0]->GetBeltLengtMax(), wheels[1]->GetBeltLengtMax()) + 1e-4)
                    Problem("a belt is longer than its wheels allow");
            }
        }
        return _problems.size() == problemsBefore;
    }
    /// A belt or a rope lies along what it joins: it is laid from its tray item, and takes its angle from its ends.
    static bool IsLaidBetweenEnds(const InventionPart& part) {
        return part.GetComponent<game::Belt>() || part.GetComponent<game::Rope>();
    }
    /// The tray's item that the placed part came from.
    static std::string TrayItem(const InventionPart& part) {
        // Belts and ropes are counted under the tray item they are laid from; any other part under
        // its object's name, which has to match the name in the starter amounts.
        if (part.GetComponent<game::Belt>()) return game::Belt::BELT_ITEM;
        if (part.GetComponent<game::Rope>()) return game::RopeManager::ROPE_ITEM;
        return part.object().Name();
    }
    static bool IsRingAngle(const InventionPart& part) {
        // Brings any angle into 0 to 360: -90 becomes 270, and 450 becomes 90.
        const double z = std::fmod(std::fmod(part.transform().Euler().z, 360) + 360, 360);
        const game::ItemRotation* ring = part.GetItemRotationScript();
        // A part without a ring cannot be turned, so it must lie at 0. Measuring from both ends
        // lets 359.995 count as 0.005 off.
        if (!ring) return std::min(z, 360 - z) < ANGLE_TOLERANCE;
        const int steps = ring->isToClampRotationFlip ? game::ItemRotation::CLAMPED_ROTATION_STEPS
                                                      : game::ItemRotation::ROTATION_STEPS;
        const double step = 360.0 / steps, off = std::fmod(z, step);
        // The distance is taken to the nearer step, below or above. With eight steps of 45
        // degrees, 134.995 is 44.995 past one step but 0.005 short of the next, and passes.
        return std::min(off, step - off) < ANGLE_TOLERANCE;
    }
    static bool InView(const InventionPart& part, const engine::Camera& camera, engine::Vec2 screen, double trayTop) {
        engine::Bounds bounds;
        // Triggers and disabled colliders do not count towards the part's extent. A part left with
        // no solid collider is judged by its position alone.
        for (const engine::Collider* collider : part.GetComponentsInChildren<engine::Collider>())
            if (collider->IsActiveAndEnabled() && !collider->isTrigger) bounds.Encapsulate(collider->WorldBounds());
        if (bounds.IsEmpty()) bounds.Encapsulate(part.transform().Position());
        for (const engine::Vec3& corner : {bounds.min, bounds.max}) {
            const engine::Vec3 at = camera.WorldToScreenPoint(corner);
            if (at.x < 0 || at.x > screen.x || at.y < trayTop || at.y > screen.y) return false;
        }
        return true;
    }
    bool IsFree(InventionPart& part) {
        game::CollisionIndicator* indicator = part.GetCollisionIndicator();
        if (!indicator) return true; // a part without an outline is put down anywhere
        // Lifts the part as the editor does and runs a frame before asking whether its place is
        // valid. Reset and Release then put it down again, with another frame, so that the next
        // part is tested against it lying in place.
        indicator->Pickup();
        _engine.RunFrame();
        const bool free = indicator->IsAtValidPosition();
        indicator->Reset();
        indicator->Release(true);
        _engine.RunFrame();
        return free;
    }

    engine::Engine& _engine;
    std::string _name;
    int _chapter, _level;
    std::vector<std::string> _solution;
    std::vector<std::string> _problems;
};

} // namespace

bool ProveLevels(DriveEngine& drive, const std::vector<std::string>& names,
                 const std::filesystem::path& solutionsFolder, std::ostream& out) {
    engine::Engine& engine = drive.Engine();
    if (!ReachChapterScreen(engine, "levels")) return false;
    const std::vector<std::string> levels = StoryLevels(names);

    bool allProved = true;
    for (const std::string& name : levels) {
        int chapter = 0, level = 0;
        // A name that is no level is only logged and gets no JSON line, whereas a missing solution
        // gets both. Either way the remaining levels are still proved.
        if (!game::MapDatabase::GetMapAndLevelIndex(name, chapter, level)) {
            Log::Error("drive levels: '{}' is not a level name", name);
            allProved = false;
            continue;
        }
        const std::optional<std::string> solution = engine::ReadFileAt(solutionsFolder / (name + ".txt"));
        if (!solution) {
            Log::Error("drive levels: no solution for {} in {}", name, solutionsFolder.string());
            out << nlohmann::ordered_json({{"level", name}, {"problems", {"no solution"}}}).dump() << '\n';
            allProved = false;
            continue;
        }
        LevelProof proof(engine, name, chapter, level, *solution);
        // Prove must come before Proved below, which reads what it found. endl flushes, so each
        // level's line appears as soon as that level is done.
        out << proof.Prove().dump() << std::endl;
        allProved = allProved && proof.Proved();
    }
    return allProved;
}

} // namespace drive
