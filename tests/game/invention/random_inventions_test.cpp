// Random inventions from the whole tray, each opened in the real workshop, run and stopped: no transform or
// velocity may become NaN or infinite, nothing may log an error, the stop must put every part back exactly
// where it was placed (pose, flip, ropes and belts), and the text a save would write must not change.
//
// A few inventions run in every suite. More run with the settings
//     COGWRIGHTS_STRESS_INVENTIONS  how many (3)
//     COGWRIGHTS_STRESS_PARTS       parts in each (40)
//     COGWRIGHTS_STRESS_SECONDS     game seconds of each run (3)
//     COGWRIGHTS_STRESS_SEED        the seed of the first; invention n has seed + n (20261230)
// An invention that fails is written to the temporary folder as "random-invention-seed-N.txt", which
// `drive run FILE SECONDS` replays.
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/input/scripted_input_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/app/scene_transition_manager.h"
#include "game/editor/invention_menu.h"
#include "game/editor/invention_start_stop_button.h"
#include "game/editor/item_rotation.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_menu_folder_contents.h"
#include "game/invention/invention_part.h"
#include "game/invention/invention_part_capabilities.h"
#include "game/invention/storage_control.h"
#include "game/parts/balloons/inflatable_part.h"
#include "game/parts/drives/belt.h"
#include "game/parts/drives/belt_connector.h"
#include "game/parts/ropes/attach_point.h"
#include "game/parts/ropes/rope.h"
#include "game/progress/progress_manager.h"
#include "support/game_session.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace game {
namespace {

using engine::Quat;
using engine::SceneObject;
using engine::Transform;
using engine::Vec3;

int Setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

/// The tray's two tools: each lays something between two parts rather than being a part itself.
constexpr std::string_view ROPE_TOOL = "RopePart", BELT_TOOL = "BeltPart";
/// Where parts go: the level camera's view above the ground (top at -3.5), in cells of this size, units.
constexpr double VIEW_LEFT = -13.5, VIEW_BOTTOM = -2.5, CELL = 3;
constexpr int COLUMNS = 10, ROWS = 4;
/// Of the cells' parts, roughly one in this many is a rope and one in this many a belt.
constexpr int ROPE_SHARE = 6, BELT_SHARE = 8;

/// What an invention needs to know of a part kind, read once from its template.
struct Kind {
    std::string name;
    std::vector<int> attachPoints; // identifiers
    struct Wheel {
        int interiorId;
        Vec3 offset; // from the part's origin, unturned
        double reach;
    };
    std::vector<Wheel> wheels;
    std::optional<std::pair<float, float>> sizes; // a balloon's or a bag's, smallest and largest
    bool flippable = false, hero = false, quarterTurn = false;
};

/// One placed part of a generated invention.
struct Placed {
    const Kind* kind;
    Vec3 position;
    double angle;
    bool flipped;
    float size;
};

/// A seeded invention: its parts, then ropes and belts between them, as the invention text.
class RandomInvention {
public:
    /// `parts` in all: about one in `ROPE_SHARE` a rope and one in `BELT_SHARE` a belt, where two parts
    /// offer their ends, and the rest parts of random kinds, each in a cell of its own as far as they go.
    RandomInvention(const std::vector<Kind>& kinds, uint64_t seed, int parts) : _random(seed) {
        std::vector<int> cells(COLUMNS * ROWS);
        for (int i = 0; i < int(cells.size()); ++i) cells[i] = i;
        std::shuffle(cells.begin(), cells.end(), _random);
        const int ropes = parts / ROPE_SHARE, belts = parts / BELT_SHARE;
        // The parts first, then ropes and belts between them; one that finds no two ends is a part more.
        for (int n = 0; n < parts - ropes - belts; ++n) Place(kinds, cells);
        for (int n = 0; n < ropes; ++n)
            if (!TieRope()) Place(kinds, cells);
        for (int n = 0; n < belts; ++n)
            if (!LayBelt()) Place(kinds, cells);
    }

    size_t Count() const { return _placed.size() + _ropes.size() + _belts.size(); }

    std::string Text() const {
        std::string text;
        for (size_t i = 0; i < _placed.size(); ++i) {
            const Placed& p = _placed[i];
            std::string extras = fmt::format("[ID]:{}:[ID]", i + 1);
            if (!p.kind->attachPoints.empty()) extras += fmt::format("[AP]:{}:[AP]", i);
            if (p.kind->sizes) extras += fmt::format("[BS]:{:.1f}:[BS]", p.size);
            if (p.kind->flippable) extras += p.flipped ? "(Flippable)(Flipped)" : "(Flippable)";
            const double scaleX = p.kind->hero && p.flipped ? -1 : 1;
            text += Item(i, p.kind->name, p.position, p.angle, scaleX, extras);
        }
        size_t index = _placed.size();
        for (const auto& [a, ia, b, ib] : _ropes) {
            text += Item(index, "Rope", Vec3(0), 0, 1,
                         fmt::format("[ID]:{}:[ID][RO]:{},{},{},{}:[RO]", index + 1, a, ia, b, ib));
            ++index;
        }
        for (const auto& [a, ia, b, ib] : _belts) {
            text += Item(index, "Belt", Vec3(0), 0, 1,
                         fmt::format("[ID]:{}:[ID][ABC]:{},{},{}:[ABC][ABC]:{},{},{}:[ABC]", index + 1, index, a, ia,
                                     index, b, ib));
            ++index;
        }
        return text + "[Q]::[Q][BG]:BgHills:[BG]";
    }

private:
    static std::string Item(size_t index, std::string_view name, const Vec3& at, double angle, double scaleX,
                            const std::string& extras) {
        return fmt::format(
            "[I]:[D]:{}:[D][N]:{}:[N][P]:({:.2f},{:.2f},0):[P][R]:(0.00, 0.00, {:.2f}):[R][S]:({},1,1):[S]"
            "[A]:{}:[A]:[I]",
            index, name, at.x, at.y, angle, scaleX, extras);
    }

    /// A part of a random kind, in the next cell, turned and flipped at random.
    void Place(const std::vector<Kind>& kinds, const std::vector<int>& cells) {
        const Kind& kind = kinds[Below(kinds.size())];
        const int cell = cells[_placed.size() % cells.size()];
        const Vec3 at{VIEW_LEFT + CELL * (cell % COLUMNS + Between(0.3, 0.7)),
                      VIEW_BOTTOM + CELL * (cell / COLUMNS + Between(0.3, 0.7)), 0};
        const float size = kind.sizes ? float(Between(kind.sizes->first, kind.sizes->second)) : 1;
        _placed.push_back({&kind, at, Angle(kind), kind.flippable && Below(2) == 1, size});
    }

    size_t Below(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(_random); }
    double Between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(_random); }

    /// A ring angle: a step of the whole turn, or of the quarter turn either side for a part that turns so.
    double Angle(const Kind& kind) {
        if (!kind.quarterTurn) return double(Below(ItemRotation::ROTATION_STEPS)) * 360 / ItemRotation::ROTATION_STEPS;
        const int quarter = ItemRotation::CLAMPED_ROTATION_STEPS / 4;
        const int step = int(Below(2 * quarter + 1)) - quarter;
        return std::fmod(step * 360.0 / ItemRotation::CLAMPED_ROTATION_STEPS + 360, 360);
    }

    /// A rope between two free points of two different parts, as a player may tie one.
    bool TieRope() {
        std::vector<std::pair<size_t, int>> free;
        for (size_t i = 0; i < _placed.size(); ++i)
            for (int id : _placed[i].kind->attachPoints)
                if (!_usedPoints.contains({i, id})) free.emplace_back(i, id);
        if (free.size() < 2) return false;
        const auto a = free[Below(free.size())];
        std::vector<std::pair<size_t, int>> others;
        for (const auto& p : free)
            if (p.first != a.first) others.push_back(p);
        if (others.empty()) return false;
        const auto b = others[Below(others.size())];
        _usedPoints.insert(a);
        _usedPoints.insert(b);
        _ropes.push_back({int(a.first), a.second, int(b.first), b.second});
        return true;
    }

    Vec3 WheelAt(const Placed& p, const Kind::Wheel& wheel) const {
        const double turn = glm::radians(p.angle);
        const Vec3 o = wheel.offset * Vec3(p.kind->hero && p.flipped ? -1 : 1, 1, 1);
        return p.position +
               Vec3(o.x * std::cos(turn) - o.y * std::sin(turn), o.x * std::sin(turn) + o.y * std::cos(turn), 0);
    }

    /// A belt between wheels of two different parts that are not belted yet and lie within both wheels' reach.
    bool LayBelt() {
        struct End {
            size_t part;
            const Kind::Wheel* wheel;
        };
        std::vector<std::pair<End, End>> pairs;
        for (size_t i = 0; i < _placed.size(); ++i)
            for (size_t j = i + 1; j < _placed.size(); ++j)
                for (const Kind::Wheel& w : _placed[i].kind->wheels)
                    for (const Kind::Wheel& v : _placed[j].kind->wheels) {
                        if (_beltedPairs.contains({{i, w.interiorId}, {j, v.interiorId}})) continue;
                        const double d = glm::length(WheelAt(_placed[i], w) - WheelAt(_placed[j], v));
                        if (d <= std::min(w.reach, v.reach)) pairs.push_back({{i, &w}, {j, &v}});
                    }
        if (pairs.empty()) return false;
        const auto& [a, b] = pairs[Below(pairs.size())];
        _beltedPairs.insert({{a.part, a.wheel->interiorId}, {b.part, b.wheel->interiorId}});
        _belts.push_back({int(a.part), a.wheel->interiorId, int(b.part), b.wheel->interiorId});
        return true;
    }

    std::mt19937_64 _random;
    std::vector<Placed> _placed;
    std::set<std::pair<size_t, int>> _usedPoints;
    std::set<std::pair<std::pair<size_t, int>, std::pair<size_t, int>>> _beltedPairs;
    std::vector<std::array<int, 4>> _ropes, _belts;
};

/// Where a part is, exactly: its own pose and flip, and the local pose of every body inside it.
struct Pose {
    Vec3 position, scale;
    Quat rotation;
    bool flipped;
    std::vector<std::pair<Vec3, Quat>> bodies;
    bool operator==(const Pose&) const = default;
};

Pose PoseOf(const InventionPart& part) {
    Pose pose{part.transform().LocalPosition(),
              part.transform().LocalScale(),
              part.transform().LocalRotation(),
              part.isFlipped,
              {}};
    for (engine::Rigidbody* body : part.object().GetComponentsInChildren<engine::Rigidbody>(true))
        if (&body->object() != &part.object())
            pose.bodies.emplace_back(body->transform().LocalPosition(), body->transform().LocalRotation());
    return pose;
}

std::string Describe(const Pose& pose) {
    return fmt::format("({:.17g}, {:.17g}, {:.17g}) turned ({:.17g}, {:.17g}, {:.17g}, {:.17g}) scaled {:.17g}{}",
                       pose.position.x, pose.position.y, pose.position.z, pose.rotation.w, pose.rotation.x,
                       pose.rotation.y, pose.rotation.z, pose.scale.x, pose.flipped ? ", flipped" : "");
}

bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(const Quat& q) {
    return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}

/// What ropes and belts tie together: for each, the objects at its two ends.
std::vector<std::array<const SceneObject*, 2>> Ties() {
    std::vector<std::array<const SceneObject*, 2>> ties;
    const Transform* root = InventionController::inventionPartsParent();
    if (!root) return ties;
    for (const Rope* rope : root->object().GetComponentsInChildren<Rope>(true))
        ties.push_back({rope->startAttachPoint ? &rope->startAttachPoint->object() : nullptr,
                        rope->endAttachPoint ? &rope->endAttachPoint->object() : nullptr});
    for (const Belt* belt : root->object().GetComponentsInChildren<Belt>(true)) {
        const auto ends = belt->GetConnections();
        ties.push_back({ends[0], ends[1]});
    }
    return ties;
}

class RandomInventionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        _sink = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
            if (level == engine::LogLevel::Warning) ++warnings[std::string(text.substr(0, 80))];
        });
        engine = testing_support::GameEngine(temp, pointer);
        ASSERT_NE(testing_support::MakeAppRoot(), nullptr);
        SceneTransitionManager::ComeAlive();
        testing_support::HeroesAlreadyIntroduced();
        ProgressManager::SetShowCreateInventionTutorial(false);
        ASSERT_TRUE(OpenWorkshop(""));
        ReadKinds();
    }
    void TearDown() override {
        engine.reset();
        testing_support::ForgetGame();
        engine::Log::SetSink(_sink);
    }

    /// Opens the workshop on slot 1 holding `text` (empty: a new invention) and waits until all has started.
    bool OpenWorkshop(const std::string& text) {
        SceneTransitionManager& flow = SceneTransitionManager::Instance();
        if (text.empty()) {
            flow.GoToNewCustomLevel("1");
        } else {
            if (!StorageControl::SaveStringToDisc("1", text)) return false;
            flow.GoToEditCustomLevel("1");
        }
        for (int i = 0; i < 600 && (flow.IsTransitioning() || engine->world().Scenes().HasPending()); ++i)
            engine->RunFrame();
        engine->RunFrames(4);
        return InventionMenu::instance && InventionStartStopButton::instance &&
               engine->world().Scenes().ActiveName() == SceneTransitionManager::CUSTOM_LEVEL_SCENE;
    }

    /// Every part kind the tray offers, with its attach points, wheels and ways of turning, from its template.
    void ReadKinds() {
        const InventionMenuFolderContents* catalogue = InventionMenuFolderContents::Instance();
        ASSERT_NE(catalogue, nullptr);
        for (int c = 0; c < catalogue->GetNrofCategories(); ++c) {
            if (catalogue->GetCategoryName(c) == "Backgrounds") continue;
            for (const std::string& name : catalogue->GetObjectsInCategory(c)) {
                if (name == ROPE_TOOL || name == BELT_TOOL) continue;
                SceneObject* made =
                    engine::Templates::Instantiate(std::string(StorageControl::ITEM_RESOURCE_PATH) + name,
                                                   InventionController::inventionPartsParent());
                ASSERT_NE(made, nullptr) << name;
                Kind kind;
                kind.name = name;
                for (const AttachPoint* ap : made->GetComponentsInChildren<AttachPoint>(true))
                    kind.attachPoints.push_back(ap->identifier);
                for (const BeltConnector* wheel : made->GetComponentsInChildren<BeltConnector>(true))
                    kind.wheels.push_back({wheel->interiorId,
                                           wheel->transform().Position() - made->transform().Position(),
                                           wheel->beltLengthMax});
                if (const auto* caps = made->GetComponent<InventionPartCapabilities>()) {
                    kind.flippable = caps->isFlippable;
                    kind.hero = caps->isHero;
                }
                if (auto* inflatable = made->GetComponentInChildren<InflatablePart>(true)) {
                    inflatable->Init();
                    kind.sizes.emplace(inflatable->MinSize(), inflatable->MaxSize());
                }
                if (const auto* ring = made->GetComponentInChildren<ItemRotation>(true))
                    kind.quarterTurn = ring->isToClampRotationFlip;
                kinds.push_back(std::move(kind));
                SceneObject::Destroy(made);
            }
        }
        engine->RunFrame();
        ASSERT_GT(kinds.size(), 60u);
    }

    /// The first transform or velocity that is not finite, or nothing.
    std::optional<std::string> NotFinite() const {
        for (engine::Component* component : engine->world().AllComponents()) {
            if (!component) continue;
            const Transform& t = component->transform();
            if (!Finite(t.Position()) || !Finite(t.Rotation()))
                return fmt::format("the pose of {}", component->object().Name());
            if (auto* body = dynamic_cast<engine::Rigidbody*>(component))
                if (!Finite(body->Velocity()) || !Finite(body->AngularVelocity()))
                    return fmt::format("the velocity of {}", component->object().Name());
        }
        return std::nullopt;
    }

    /// Opens, runs and stops one invention; the failures found, or none.
    std::vector<std::string> Try(const std::string& text, size_t count, double seconds) {
        std::vector<std::string> failures;
        errors.clear();
        if (!OpenWorkshop(text)) return {"the workshop did not open"};
        std::vector<engine::Ref<InventionPart>> parts;
        std::vector<Pose> placed;
        for (const engine::Ref<InventionPart>& part : InventionController::InventionParts())
            if (part) parts.push_back(part), placed.push_back(PoseOf(*part));
        const auto ties = Ties();
        const std::string before = SceneText();
        if (const size_t loaded = InventionController::inventionPartsParent()->ChildCount(); loaded != count)
            failures.push_back(fmt::format("{} of the {} parts loaded", loaded, count));

        InventionStartStopButton::instance->PressButton(true);
        constexpr int CHECK_EVERY = 10; // frames
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            engine->RunFrame();
            if (frame % CHECK_EVERY == 0)
                if (auto bad = NotFinite()) {
                    failures.push_back(fmt::format("{} is not finite {:.2f} s into the run", *bad, frame / 60.0));
                    break;
                }
        }
        for (size_t i = 0; i < parts.size(); ++i) movedParts += parts[i] && !(PoseOf(*parts[i]) == placed[i]);
        InventionStartStopButton::instance->PressButton(true);
        engine->RunFrames(2);

        if (auto bad = NotFinite()) failures.push_back(fmt::format("{} is not finite after the stop", *bad));
        for (size_t i = 0; i < parts.size(); ++i) {
            if (!parts[i]) {
                failures.push_back(fmt::format("part {} is gone after the stop", i));
                continue;
            }
            if (const Pose now = PoseOf(*parts[i]); !(now == placed[i]))
                failures.push_back(fmt::format("{} (part {}) was placed at {} but stopped at {}",
                                               parts[i]->object().Name(), i, Describe(placed[i]), Describe(now)));
        }
        if (Ties() != ties) failures.push_back("the ropes and belts tie other things after the stop");
        if (const std::string after = SceneText(); after != before)
            failures.push_back(fmt::format("the saved text changed:\n{}\n{}", before, after));
        for (const std::string& error : errors) failures.push_back("logged: " + error);
        return failures;
    }

    static std::string SceneText() {
        return StorageControl::GetItemsSaveStringWithoutSaving(InventionMenu::instance->StarterPartsRuntimeAmounts());
    }

    testing_support::TempAssets temp;
    std::unique_ptr<engine::Engine> engine;
    engine::ScriptedInputSource* pointer = nullptr;
    std::vector<Kind> kinds;
    std::vector<std::string> errors;
    std::map<std::string, int> warnings; // by their start
    int movedParts = 0;                  // parts that were somewhere else when the run stopped

private:
    engine::Log::Sink _sink;
};

TEST_F(RandomInventionsTest, RunAndStoppedEveryPartIsBackAndNothingWentAstray) {
    const int inventions = Setting("COGWRIGHTS_STRESS_INVENTIONS", 3);
    const int parts = Setting("COGWRIGHTS_STRESS_PARTS", 40);
    const int seconds = Setting("COGWRIGHTS_STRESS_SECONDS", 3);
    const uint64_t firstSeed = uint64_t(Setting("COGWRIGHTS_STRESS_SEED", 20261230));
    int placedParts = 0, failed = 0;
    const auto began = std::chrono::steady_clock::now();
    constexpr int REPORT_EVERY = 50; // inventions, so that a long run shows how far it has come
    for (int n = 0; n < inventions; ++n) {
        if (n > 0 && n % REPORT_EVERY == 0)
            std::cout << fmt::format("  {} inventions, {} parts, {} failed, {:.0f} s\n", n, placedParts, failed,
                                     std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count())
                      << std::flush;
        const uint64_t seed = firstSeed + uint64_t(n);
        const RandomInvention invention(kinds, seed, parts);
        const std::string text = invention.Text();
        const std::vector<std::string> failures = Try(text, invention.Count(), seconds);
        placedParts += int(InventionController::inventionPartsParent()->ChildCount());
        if (failures.empty()) continue;
        ++failed;
        const auto file = std::filesystem::temp_directory_path() / fmt::format("random-invention-seed-{}.txt", seed);
        std::ofstream(file) << text;
        std::string all;
        for (const std::string& f : failures) all += "\n  " + f;
        ADD_FAILURE() << "invention of seed " << seed << " (written to " << file.string() << "):" << all;
    }
    std::cout << fmt::format("{} inventions, {} parts in all, {} s each, {} parts moved: {} failed\n", inventions,
                             placedParts, seconds, movedParts, failed);
    EXPECT_GT(movedParts, placedParts / 4) << "the runs hardly moved anything: the stop was not put to the test";
    for (const auto& [start, times] : warnings) std::cout << fmt::format("  warned {} times: {}\n", times, start);
}

} // namespace
} // namespace game
