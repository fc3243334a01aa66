// A story level won the way a child wins it: each part of its solution drawn from the tray with the
// pointer and let go where the solution puts it (and moved again if the drop landed a little off), turned
// with the ring where it lies at an angle, then the start button, and the goal comes with every star.
// One level of each chapter is won here.
#include "../editor/consequence_level_fixture.h"
#include "engine/core/time.h"
#include "game/editor/invention_start_stop_button.h"
#include "game/editor/item_rotation.h"
#include "game/invention/game_event_manager.h"
#include "game/parts/goals/star_controll.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;

struct Row {
    int chapter;
    int level;
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << SceneTransitionManager::GetLevelName(row.chapter, row.level);
}

const Row LEVELS[] = {
    {1, 3}, {2, 3}, {3, 12}, {4, 3}, {5, 2}, {6, 2}, {7, 4}, {8, 1},
};

/// A part of a solution: the tray item it comes from, where it lies and its angle, degrees.
struct Placement {
    std::string name;
    Vec3 position;
    double angle;
    bool flipped;
};

/// How close to its place a dropped part must lie, world units; a drop further off is moved again.
constexpr double CLOSE_ENOUGH = 0.05;
/// Drops and moves a part gets to reach its place.
constexpr int MOVES = 3;
/// A finger on the ring's band, world units from the part's centre.
constexpr double ON_BAND = 1.7;
/// By when the goal must come, s of the run.
constexpr double GOAL_BOUND = 25;
constexpr int LEVEL_STARS = 3;

/// The solution's parts, read item by item with the invention text's own field reader.
std::vector<Placement> Solution(const std::string& level) {
    std::ifstream file(std::filesystem::path(COGWRIGHTS_SOURCE_DIR) / "tests/solutions" / (level + ".txt"));
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<Placement> parts;
    for (size_t at = text.find(StorageControl::ITEM_START); at != std::string::npos;) {
        const size_t end = text.find(StorageControl::ITEM_END, at);
        if (end == std::string::npos) break;
        const std::string item = text.substr(at, end - at);
        const auto field = [&](std::string_view start, std::string_view stop) {
            return StorageControl::GetStringInsideTagsFromString(item, start, stop);
        };
        parts.push_back(
            {field(StorageControl::NAME_START, StorageControl::NAME_END),
             StorageControl::ParseVector3FromString(
                 field(StorageControl::POSITION_START, StorageControl::POSITION_END)),
             StorageControl::ParseVector3FromString(field(StorageControl::ROTATION_START, StorageControl::ROTATION_END))
                 .z,
             item.find(StorageControl::FLIPPED) != std::string::npos});
        at = text.find(StorageControl::ITEM_START, end + StorageControl::ITEM_END.size());
    }
    return parts;
}

class StoryDrag : public ConsequenceLevelFixture, public ::testing::WithParamInterface<Row> {
protected:
    void Open(const Row& row) {
        SceneTransitionManager& flow = SceneTransitionManager::Instance();
        flow.GoToLevel(row.chapter, row.level);
        for (int i = 0; i < 240 && (flow.IsTransitioning() || engine->world().Scenes().HasPending()); ++i)
            engine->RunFrame();
        engine->RunSeconds(1); // the tray slides in
        ASSERT_EQ(engine->world().Scenes().ActiveName(), SceneTransitionManager::LEVEL_SCENE);
        tray = InventionMenu::instance;
        camera = engine::Camera::Main();
        ASSERT_NE(tray, nullptr);
        ASSERT_NE(camera, nullptr);
    }
    /// The placed part of that name that was not there before.
    InventionPart* NewPart(const std::string& name, const std::set<const InventionPart*>& before) const {
        for (const engine::Ref<InventionPart>& ref : InventionController::InventionParts())
            if (ref && ref->object().Name() == name && ref->type == InventionPartType::placeable &&
                !before.contains(ref.Get()))
                return ref.Get();
        return nullptr;
    }
    static std::set<const InventionPart*> PartsNow() {
        std::set<const InventionPart*> parts;
        for (const engine::Ref<InventionPart>& ref : InventionController::InventionParts()) parts.insert(ref.Get());
        return parts;
    }
    /// Drags the part from the tray to its place, and again from where it fell until it lies there.
    InventionPart* Lay(const Placement& p) {
        const std::set<const InventionPart*> before = PartsNow();
        Drag(IconOnScreen(p.name), OnScreen(p.position));
        InventionPart* part = NewPart(p.name, before);
        if (!part) return nullptr;
        for (int move = 1; move < MOVES; ++move) {
            const Vec3 at = part->transform().Position();
            if (glm::length(Vec2(at - p.position)) < CLOSE_ENOUGH) break;
            Drag(OnScreen(at), OnScreen(p.position));
        }
        return part;
    }
    /// Turns the part with its ring: a sweep half a step past the angle, which the ring rounds down to it.
    void Turn(InventionPart& part, double angle) {
        const ItemRotation* ring = part.GetItemRotator();
        ASSERT_NE(ring, nullptr) << part.object().Name() << " has no ring";
        const int steps =
            ring->isToClampRotationFlip ? ItemRotation::CLAMPED_ROTATION_STEPS : ItemRotation::ROTATION_STEPS;
        const double sweep = (angle > 180 ? angle - 360 : angle) + 180.0 / steps;
        const Vec3 centre = part.transform().Position();
        constexpr int STEPS = 12;
        auto onBand = [&](double degrees) {
            const double a = glm::radians(degrees);
            return OnScreen(centre + Vec3(std::cos(a), std::sin(a), 0) * ON_BAND);
        };
        pointer->PointerDown(onBand(0).x, onBand(0).y);
        engine->RunFrame();
        for (int i = 1; i <= STEPS; ++i) {
            const Vec2 at = onBand(sweep * i / STEPS);
            pointer->PointerMove(at.x, at.y);
            engine->RunFrame();
        }
        pointer->PointerUp(onBand(sweep).x, onBand(sweep).y);
        engine->RunFrames(2);
    }
    static double AngleOff(double a, double b) {
        const double d = std::fmod(std::fabs(a - b), 360);
        return std::min(d, 360 - d);
    }
};

TEST_P(StoryDrag, ItsPartsDrawnFromTheTrayWinItWithEveryStar) {
    const Row row = GetParam();
    const std::string level = SceneTransitionManager::GetLevelName(row.chapter, row.level);
    const std::vector<Placement> solution = Solution(level);
    ASSERT_FALSE(solution.empty()) << "no solution for " << level;
    Open(row);

    for (const Placement& p : solution) {
        SCOPED_TRACE(p.name);
        ASSERT_FALSE(p.flipped) << "a flipped part is not laid here: choose a level whose parts are not flipped";
        InventionPart* part = Lay(p);
        ASSERT_NE(part, nullptr) << "it left the tray";
        if (AngleOff(p.angle, 0) > 1e-3) Turn(*part, p.angle);
        EXPECT_LT(glm::length(Vec2(part->transform().Position() - p.position)), CLOSE_ENOUGH) << "it lies in its place";
        EXPECT_LT(AngleOff(part->transform().Euler().z, p.angle), 1e-3) << "it lies at its angle";
    }

    bool reached = false;
    const engine::SubscriptionId goal =
        GameEventManager::goalAchivedEvent.Subscribe([&](InventionPart*) { reached = true; });
    Click(OnScreen(InventionStartStopButton::instance->transform().Find("Looks/F0")->Position()));
    ASSERT_TRUE(InventionController::isInventionRunning) << "start was pressed";
    for (double t = 0; t < GOAL_BOUND && !reached; t += engine::Time::FRAME) engine->RunFrame();
    GameEventManager::goalAchivedEvent.Unsubscribe(goal);
    EXPECT_TRUE(reached) << "the goal within " << GOAL_BOUND << " s";
    EXPECT_EQ(StarControll::GetCompletedStars(), LEVEL_STARS);
}

INSTANTIATE_TEST_SUITE_P(OneLevelOfEachChapter, StoryDrag, ::testing::ValuesIn(LEVELS),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return SceneTransitionManager::GetLevelName(info.param.chapter, info.param.level);
                         });

} // namespace
} // namespace game
