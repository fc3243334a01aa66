// A seeded random player: a small child (or the family cat) at the tablet for a long while. From a fresh
// profile, with the real game server on loopback so that the online screens answer, it taps and drags
// what can be pressed (buttons most), taps and drags anywhere, pinches and turns with two fingers, lays
// three on the glass, presses the back key, types into text fields, and now and then opens a story level,
// a map, the workshop or "My Inventions" directly, so that every scene is seen in the time.
//
// As it goes it checks that nothing logs an error and that no pose turns into NaN. Now and then it stops
// playing and tries to leave, with the back key and the close and back buttons on screen only: it must
// reach the chapter screen in a few steps. There, once warmed up, it counts what lives (objects,
// components, routines, tweens, textures, sound players, bodies) and the heap: the counts must come back
// to the same level and the heap must not grow past a bound. When play ends it opens the chapter screen
// afresh and counts once more: nothing may live there then that did not at the first start, before any
// play, so that what is left behind late in a run is caught as well as what piles up. The game's services,
// kept over scene loads and made when first needed, are counted apart: each must be one of its kind. The
// heap is counted too at each start of the game, before play: no start may hold much more than the first,
// and no count may pass a ceiling above the first start, so that a leak which climbs only where something
// new is met, or from one game to the next, is caught as well. The sounds the device keeps and the
// pictures on the card are left out of the heap: they are caches held to budgets, full or empty by what
// was heard and seen last.
//
// Its settings come from the environment, so that the long form is the same test:
//   COGWRIGHTS_MONKEY_SEED     the seed (default 1)
//   COGWRIGHTS_MONKEY_SECONDS  game time to play, s (default 360)
//   COGWRIGHTS_MONKEY_HEAP_MB  the most the heap may grow between counts with no new template or sound
//                              met, summed over the run, MB (default 16)
//   COGWRIGHTS_MONKEY_REPORT   a file to write the run's figures to, as JSON (default none)
// A failing run names its seed, its step and the steps before it, so that it can be played again.
#include "engine/animation/tweens.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input_source.h"
#include "engine/net/http_client.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/physics_world.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/app/clickable.h"
#include "game/app/game_start.h"
#include "game/app/scene_transition_manager.h"
#include "game/invention/storage_control.h"
#include "game/screens/popup_window.h"
#include "game/screens/screens_fixture.h"
#include "support/game_server.h"
#include "support/game_session.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own count of what is allocated (its header does not come with every compiler).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <thread>

namespace game {
namespace {

using engine::Time;

/// Screen of the script, in pixels from the top left.
constexpr double WIDTH = 1280, HEIGHT = 720;
/// How long a leave may take: presses of the back key or of a close button, each followed by a pause.
constexpr int LEAVE_STEPS = 25;
constexpr double LEAVE_PAUSE = 1.5; // s: a popup closes and a scene change fades in about this long
/// A scene change that has not ended after this long is stuck, s.
constexpr double ARRIVAL_BOUND = 10;
/// Chance per step that the player stops and leaves to the chapter screen.
constexpr double LEAVE_CHANCE = 1.0 / 30;
/// Game time before the first count, s: the caches of the first screens are filled.
constexpr double WARM_UP = 45;
/// Textures that may stay alive between counts with no new template met: none.
constexpr double TEXTURE_SLACK = 0;
/// How far the heap at a start of the game may pass the first start's, MB: the profile that a start reads
/// (progress, inventions, friends) grows with play, by about 2 MB in two hours.
constexpr double START_SLACK_MB = 8;
/// How far the heap may pass the first start's at any count, MB: every template and sound met (about
/// 12 MB), and the graphics driver's own memory once a picture has been taken (about 40 MB).
constexpr double CEILING_MB = 96;
/// The last counts of a run that are held against its first half.
constexpr size_t LAST_COUNTS = 3;
/// Tries at the last count: a popup that comes up on its own over the fresh chapter screen is closed first.
constexpr int LAST_COUNT_TRIES = 3;
/// Game time that the short form plays, s: in much less, a run seldom reaches every scene.
constexpr double SHORT_SECONDS = 360;
/// The last steps a failure tells.
constexpr size_t STEPS_TOLD = 30;
/// Names of what closes a popup or leads back a screen, the most leading first: leaving the workshop
/// asks whether to save, and only its cancel keeps the player there.
const std::vector<std::string> LEAVE_BUTTONS = {"DontSaveButton", "CloseButton", "NoButton", "MenuBackButton",
                                                "CancelButton"};
/// Scenes the player must reach (the boot and the logo come first of all).
const std::vector<std::string> SCENES = {
    "Boot", "Logo",  "ChapterSelectMenu", "Map1",    "Map2", "Map3", "Map4", "Map5", "Map6", "Map7",
    "Map8", "Level", "YourLevel_01",      "MyLevels"};
/// Where a direct jump may lead; one of each comes round in a shuffled order.
const std::vector<std::string> JUMPS = {"Map1", "Map2",  "Map3",  "Map4",  "Map5",         "Map6",    "Map7",
                                        "Map8", "Level", "Level", "Level", "YourLevel_01", "MyLevels"};

double Setting(const char* name, double fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atof(text) : fallback;
}

/// Bytes the program holds on its heap now (under the address sanitizer, without its quarantine), large
/// blocks that the allocator maps on their own included.
double HeapMegabytes() {
#if defined(__SANITIZE_ADDRESS__)
    return double(__sanitizer_get_current_allocated_bytes()) / (1 << 20);
#else
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1 << 20);
#endif
}

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

/// The objects kept over scene loads, with everything under them: the game's services.
struct KeptCount {
    size_t roots = 0, objects = 0, components = 0, soundPlayers = 0;
    std::set<std::string> kinds; // their names
};
KeptCount CountKept(const engine::World& world) {
    KeptCount kept;
    std::vector<const engine::Transform*> open;
    for (const engine::SceneObject* root : world.Roots()) {
        if (!world.IsKept(*root)) continue;
        ++kept.roots;
        kept.kinds.insert(root->Name());
        open.push_back(&root->transform());
    }
    while (!open.empty()) {
        const engine::Transform* t = open.back();
        open.pop_back();
        ++kept.objects;
        kept.components += t->object().Components().size();
        for (const engine::AudioSource* source : t->object().GetComponents<engine::AudioSource>())
            kept.soundPlayers += source->HasPlayer();
        for (const engine::Transform* child : t->Children()) open.push_back(child);
    }
    return kept;
}

/// What lives, counted on the chapter screen.
struct Census {
    double time = 0; // game time, s
    int boot = 0;    // which start of the game it was counted in
    std::map<std::string, double> counts;
};
/// What lives in a scene and goes with it: counts that must come back to the same level.
const std::vector<std::string> LIVING = {"objects", "components", "routines", "tweens", "sound players", "bodies"};
/// What the caches hold, that grow until everything has been met once: the game's services, kept over
/// scene loads, are made when first needed.
const std::vector<std::string> CACHES = {"templates", "clips", "kept kinds"};
/// What a cache's growth also makes grow; otherwise it must not.
const std::vector<std::string> CACHED = {"held MB", "textures"};

/// The heap less the sounds that the device keeps and the pictures on the card: caches held to budgets,
/// which come and go with what was heard and seen last. The rest is what the game holds.
double HeldMegabytes(const Census& census) {
    return census.counts.at("heap MB") - census.counts.at("card MB") - census.counts.at("sound MB");
}

/// How much what the caches make grow grew between counts in one start of the game with the caches
/// and the objects unchanged: what no cache explains, which a leak would show.
std::map<std::string, double> GrowthOutsideCaches(const std::vector<Census>& censuses) {
    std::map<std::string, double> growth;
    for (const std::string& name : CACHED) growth[name] = 0;
    for (size_t i = 1; i < censuses.size(); ++i) {
        const Census &a = censuses[i - 1], &b = censuses[i];
        bool same = a.boot == b.boot;
        for (const std::string& cache : CACHES) same = same && a.counts.at(cache) == b.counts.at(cache);
        // Something passing over the chapter screen (a gift, a hint) holds pictures of its own.
        same = same && a.counts.at("objects") == b.counts.at("objects");
        if (!same) continue;
        for (const std::string& name : CACHED) growth[name] += b.counts.at(name) - a.counts.at(name);
    }
    return growth;
}

/// How far what the game holds may go, MB.
struct MemoryBounds {
    /// Grown between counts in one start with nothing new cached, summed over the run.
    double growth = 16;
    /// Past the first start's, at a later start.
    double start = START_SLACK_MB;
    /// Past the first start's, at any count.
    double ceiling = CEILING_MB;
};

/// What is wrong with what the game holds over a run, from the counts at each start of the game (before
/// play) and those on the chapter screen after play; empty when nothing is. Growth between like counts
/// alone misses a leak that climbs only where something new was met, or only from one start to the next;
/// the starts and the ceiling catch those.
std::vector<std::string> MemoryFaults(const std::vector<Census>& starts, const std::vector<Census>& counts,
                                      const MemoryBounds& bounds) {
    std::vector<std::string> faults;
    const double growth = GrowthOutsideCaches(counts).at("held MB");
    if (growth > bounds.growth)
        faults.push_back(fmt::format("the heap grew {:.1f} MB between counts with nothing new cached, more than {:.0f}",
                                     growth, bounds.growth));
    if (starts.empty()) return faults;
    const double first = HeldMegabytes(starts.front());
    for (const Census& start : starts) {
        if (HeldMegabytes(start) <= first + bounds.start) continue;
        faults.push_back(
            fmt::format("start {} holds {:.1f} MB before any play, more than {:.0f} past the first's {:.1f}",
                        start.boot, HeldMegabytes(start), bounds.start, first));
        break;
    }
    for (const Census& count : counts) {
        if (HeldMegabytes(count) <= first + bounds.ceiling) continue;
        faults.push_back(fmt::format("at {:.0f} s (start {}) the game holds {:.1f} MB, more than {:.0f} past the "
                                     "first start's {:.1f}",
                                     count.time, count.boot, HeldMegabytes(count), bounds.ceiling, first));
        break;
    }
    return faults;
}

/// What is wrong with what lives over a run, from the counts at each start of the game (before play), those
/// on the chapter screen after play, and the last, on the chapter screen opened afresh once play has ended;
/// empty when nothing is. A leak climbs with every visit and stays, so the last counts may be no higher than
/// the highest of the first half; but something passes over the chapter screen now and then (a side menu, a
/// parental gate's box, a popup's insides), for a count or several, so those are held to the lowest of the
/// last few, which one object left behind late would slip past. The last count is like for like with the
/// first start's: the chapter screen just opened, nothing pressed, and nothing passing over it.
std::vector<std::string> CountFaults(const std::vector<Census>& starts, const std::vector<Census>& counts,
                                     const std::optional<Census>& last) {
    std::vector<std::string> faults;
    for (const std::string& name : LIVING) {
        if (counts.empty()) break;
        double early = 0, late = counts.back().counts.at(name);
        for (size_t i = 0; i < (counts.size() + 1) / 2; ++i) early = std::max(early, counts[i].counts.at(name));
        for (size_t i = counts.size() - std::min(counts.size(), LAST_COUNTS); i < counts.size(); ++i)
            late = std::min(late, counts[i].counts.at(name));
        if (late > early)
            faults.push_back(fmt::format("{}: the last counts are {} at the least, more than the first half's {}", name,
                                         late, early));
    }
    if (starts.empty() || !last) {
        faults.push_back("the fresh chapter screen was not counted at the first start and after play");
        return faults;
    }
    for (const std::string& name : LIVING) {
        const double first = starts.front().counts.at(name), now = last->counts.at(name);
        if (now > first)
            faults.push_back(fmt::format("{}: {} on the fresh chapter screen after play, more than the {} at the first "
                                         "start",
                                         name, now, first));
    }
    return faults;
}

/// The slope of the least-squares line through (x, y).
double Slope(const std::vector<double>& x, const std::vector<double>& y) {
    const size_t n = x.size();
    if (n < 2) return 0;
    double mx = 0, my = 0;
    for (size_t i = 0; i < n; ++i) mx += x[i] / n, my += y[i] / n;
    double sxy = 0, sxx = 0;
    for (size_t i = 0; i < n; ++i) sxy += (x[i] - mx) * (y[i] - my), sxx += (x[i] - mx) * (x[i] - mx);
    return sxx > 0 ? sxy / sxx : 0;
}

class RandomPlayer : public ::testing::Test {
protected:
    void SetUp() override {
        seed = unsigned(Setting("COGWRIGHTS_MONKEY_SEED", 1));
        seconds = Setting("COGWRIGHTS_MONKEY_SECONDS", SHORT_SECONDS);
        heapBound = Setting("COGWRIGHTS_MONKEY_HEAP_MB", 16);
        random.seed(seed);
        jumps = JUMPS;
        engine::Log::ResetErrorCount();
        _sink = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error && firstError.empty())
                firstError = fmt::format("step {} at {:.2f} s: {}", step, played, text);
            if (level >= engine::LogLevel::Warning) ++warnings[std::string(text.substr(0, 160))];
        });
        Boot();
    }
    void TearDown() override {
        _engine.reset();
        testing_support::ForgetGame();
        engine::Log::SetSink(_sink);
        engine::Log::ResetErrorCount();
    }

    /// Starts the game on the data folder, as the program does, and waits for the chapter screen.
    void Boot() {
        _engine.reset();
        testing_support::ForgetGame();
        engine::EngineOptions options = data.Options();
        options.assets = COGWRIGHTS_ASSET_DIR;
        options.environment = engine::Environment::Fixed({{"COGWRIGHTS_SERVER", server.DiscoveryUrl()}});
        options.browser = browser; // links are written down, never opened
        auto input = std::make_unique<engine::ScriptedInputSource>();
        pointer = input.get();
        options.input = std::move(input);
        _engine = std::make_unique<engine::Engine>(std::move(options));
        engine::Scenes::Loaded().Subscribe([this](const std::string& scene) {
            ++visits[scene];
            if (scene == SceneTransitionManager::LEVEL_SCENE)
                ++levels[SceneTransitionManager::Instance().GetLoadedLevelName()];
        });
        StartGame(*_engine);
        ++boots;
        RunUntil([] { return engine::Scenes::ActiveName() == SceneTransitionManager::CHAPTER_SELECT_SCENE; }, 30);
        // What a start holds before any play: what outlives a game (a driver loaded again, a cache kept
        // over) makes it climb from one start to the next.
        if (std::optional<Census> census = TakeCensus()) starts.push_back(*census);
    }

    engine::Engine& Game() { return *_engine; }

    // ---- time
    /// One frame. While a web request is in flight it keeps to the wall clock, as the game's own frames
    /// do, so that a reply takes as many frames as it would for a child.
    void Frame() {
        const auto due = std::chrono::steady_clock::now() + std::chrono::duration<double>(Time::FRAME);
        Game().RunFrame();
        played += Time::FRAME;
        if (Game().http().Pending() > 0) std::this_thread::sleep_until(due);
    }
    void Run(double s) {
        for (double t = 0; t < s && !Game().QuitRequested(); t += Time::FRAME) Frame();
    }
    bool RunUntil(const std::function<bool()>& done, double bound) {
        for (double t = 0; t < bound && !Game().QuitRequested(); t += Time::FRAME) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    bool Settled() {
        return !SceneTransitionManager::Instance().IsTransitioning() && !Game().world().Scenes().HasPending();
    }

    // ---- chance
    double Uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); }
    int Between(int a, int b) { return std::uniform_int_distribution<int>(a, b)(random); }
    bool Chance(double p) { return Uniform(0, 1) < p; }
    engine::Vec2 Anywhere() { return {Uniform(0, WIDTH), Uniform(0, HEIGHT)}; }

    // ---- what it does
    void Note(std::string what) {
        steps.push_back(fmt::format("{} {:.2f}s {}: {}", step, played, engine::Scenes::ActiveName(), what));
        if (steps.size() > STEPS_TOLD) steps.pop_front();
    }
    /// A press that is held a moment, by the mouse or by a finger.
    void Tap(engine::Vec2 at, const std::string& what) {
        const bool finger = Chance(0.3);
        Note(fmt::format("{} {} at {:.0f} {:.0f}", finger ? "finger tap" : "tap", what, at.x, at.y));
        const int held = Between(1, 8);
        fingerPresses += finger;
        if (finger)
            pointer->FingerDown(0, at.x, at.y);
        else
            pointer->PointerDown(at.x, at.y);
        for (int i = 0; i < held; ++i) Frame();
        if (finger)
            pointer->FingerUp(0, at.x, at.y);
        else
            pointer->PointerUp(at.x, at.y);
        Frame();
    }
    void Drag(engine::Vec2 from, engine::Vec2 to, double s, const std::string& what) {
        Note(fmt::format("drag {} {:.0f} {:.0f} to {:.0f} {:.0f} in {:.2f}s", what, from.x, from.y, to.x, to.y, s));
        const int frames = std::max(1, int(s / Time::FRAME));
        pointer->PointerDown(from.x, from.y);
        Frame();
        for (int i = 1; i <= frames; ++i) {
            const double t = double(i) / frames;
            pointer->PointerMove(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
            Frame();
        }
        pointer->PointerUp(to.x, to.y);
        Frame();
    }
    /// Two or three fingers about a point, spreading or closing (`spread`, a factor) and turning by
    /// `turn` radians together.
    void Fingers(int count, double spread, double turn) {
        const engine::Vec2 centre = Anywhere();
        const double radius = Uniform(30, 200);
        const int frames = Between(10, 60);
        Note(fmt::format("{} fingers at {:.0f} {:.0f}, spread {:.2f}, turn {:.2f}", count, centre.x, centre.y, spread,
                         turn));
        const auto at = [&](int finger, double t) {
            const double angle = finger * 2 * M_PI / count + turn * t;
            const double r = radius * (1 + (spread - 1) * t);
            return engine::Vec2(centre.x + r * std::cos(angle), centre.y + r * std::sin(angle));
        };
        fingerPresses += count;
        for (int f = 0; f < count; ++f) pointer->FingerDown(f, at(f, 0).x, at(f, 0).y);
        Frame();
        for (int i = 1; i <= frames; ++i) {
            for (int f = 0; f < count; ++f)
                pointer->FingerMove(f, at(f, double(i) / frames).x, at(f, double(i) / frames).y);
            Frame();
        }
        for (int f = 0; f < count; ++f) pointer->FingerUp(f, at(f, 1).x, at(f, 1).y);
        Frame();
    }
    /// Something on screen that can be pressed, buttons more often than the rest; none when nothing is.
    std::optional<Clickable> PickClickable() {
        const std::vector<Clickable> all = Clickable::OnScreen();
        if (all.empty()) return std::nullopt;
        std::vector<double> weights;
        for (const Clickable& c : all) weights.push_back(c.name.find("Button") != std::string::npos ? 5 : 1);
        return all[std::discrete_distribution<size_t>(weights.begin(), weights.end())(random)];
    }
    std::string RandomText() {
        static const std::vector<std::string> pieces = {"a", "b", "z",  "Q",  "7",  "0", " ", "-",  "_", "ä", "ñ",
                                                        "я", "ж", "日", "本", "한", "!", "'", "\"", "%", "&"};
        std::string text;
        for (int i = Between(1, 14); i > 0; --i) text += pieces[Between(0, int(pieces.size()) - 1)];
        return text;
    }
    /// Goes straight to a screen, as a child who knows the way would: the next of a shuffled round.
    void Jump() {
        if (!Settled()) return;
        if (_nextJump == 0) std::shuffle(jumps.begin(), jumps.end(), random);
        const std::string target = jumps[_nextJump];
        _nextJump = (_nextJump + 1) % jumps.size();
        SceneTransitionManager& flow = SceneTransitionManager::Instance();
        if (target == "Level") {
            const int chapter = Between(1, 8), level = Between(1, 15);
            Note(fmt::format("open level {} {}", chapter, level));
            flow.GoToLevel(chapter, level);
        } else if (target.starts_with("Map")) {
            Note("open " + target);
            flow.GoToMap(std::stoi(target.substr(3)));
        } else if (target == SceneTransitionManager::CUSTOM_LEVEL_SCENE) {
            Note("open the workshop");
            const std::string slot = std::to_string(Between(1, 16));
            if (StorageControl::FileExists(slot))
                flow.GoToEditCustomLevel(slot);
            else
                flow.GoToNewCustomLevel(slot);
        } else {
            Note("open my inventions");
            flow.GoToScene(SceneTransitionManager::CUSTOM_LEVELS_SCENE, GameState::CustomLevelsMenu);
        }
        RunUntil([this] { return Settled(); }, ARRIVAL_BOUND);
    }

    /// One thing a child does.
    void Act() {
        const double roll = Uniform(0, 100);
        if (roll < 40) {
            if (auto c = PickClickable()) return Tap({c->x, c->y}, c->name);
            return Tap(Anywhere(), "nothing");
        }
        if (roll < 52) {
            if (auto c = PickClickable()) return Drag({c->x, c->y}, Anywhere(), Uniform(0.1, 1.5), c->name);
            return;
        }
        if (roll < 60) return Tap(Anywhere(), "anywhere");
        if (roll < 66) return Drag(Anywhere(), Anywhere(), Uniform(0.05, 1), "anywhere");
        if (roll < 71) return Fingers(2, Uniform(0.3, 2.5), Chance(0.5) ? Uniform(-2, 2) : 0);
        if (roll < 74) return Fingers(3, Uniform(0.5, 1.5), Uniform(-1, 1));
        if (roll < 79) {
            Note("back key");
            pointer->Key("Escape");
            return Run(2 * Time::FRAME);
        }
        if (roll < 85) {
            const std::string text = RandomText();
            Note("type '" + text + "'" + (engine::Input::Keyboard().IsTyping() ? " into a field" : ""));
            pointer->Type(text);
            if (Chance(0.3)) pointer->Key("Backspace");
            if (Chance(0.3)) pointer->Key("Return");
            return Run(2 * Time::FRAME);
        }
        if (roll < 91) {
            const double s = Uniform(1, 8);
            Note(fmt::format("wait {:.1f}s", s));
            return Run(s);
        }
        if (roll < 94) {
            const engine::Vec2 at = Anywhere();
            Note(fmt::format("hold at {:.0f} {:.0f}", at.x, at.y));
            pointer->PointerDown(at.x, at.y);
            Run(Uniform(0.6, 2.5));
            pointer->PointerUp(at.x, at.y);
            return Run(Time::FRAME);
        }
        Jump();
    }

    // ---- the checks
    /// What has gone wrong so far, with the seed and the steps that led there; empty when nothing has.
    std::string Fault() {
        std::string fault;
        if (!firstError.empty())
            fault = "an error was logged, " + firstError;
        else if (std::string nan = NanPose(); !nan.empty())
            fault = "a pose is not a number: " + nan;
        if (fault.empty()) return fault;
        return Told(fault);
    }
    std::string Told(const std::string& fault) {
        std::string told = fmt::format("{}\nseed {} (COGWRIGHTS_MONKEY_SEED={} COGWRIGHTS_MONKEY_SECONDS={}); the last "
                                       "steps:\n",
                                       fault, seed, seed, seconds);
        for (const std::string& s : steps) told += "  " + s + "\n";
        return told;
    }
    static std::string NanPose() {
        std::vector<const engine::Transform*> open;
        for (const engine::SceneObject* root : engine::World::Current().Roots()) open.push_back(&root->transform());
        while (!open.empty()) {
            const engine::Transform* t = open.back();
            open.pop_back();
            const engine::Vec3& p = t->LocalPosition();
            const engine::Quat& q = t->LocalRotation();
            const engine::Vec3& s = t->LocalScale();
            for (double v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w, s.x, s.y, s.z})
                if (!std::isfinite(v)) return t->object().Name();
            for (const engine::Transform* child : t->Children()) open.push_back(child);
        }
        return {};
    }
    bool OnChapterScreen() {
        return Settled() && engine::Scenes::ActiveName() == SceneTransitionManager::CHAPTER_SELECT_SCENE &&
               !PopupWindow::WindowIsOpen();
    }
    /// Stops playing and leaves with the back key and the close and back buttons alone; what is wrong
    /// when the chapter screen cannot be reached.
    std::string Leave() {
        Note("leave");
        ++leaves;
        for (int attempt = 0; attempt < LEAVE_STEPS && !Game().QuitRequested(); ++attempt) {
            RunUntil([this] { return Settled(); }, ARRIVAL_BOUND);
            if (OnChapterScreen()) return {};
            std::optional<Clickable> button;
            size_t rank = LEAVE_BUTTONS.size();
            for (const Clickable& c : Clickable::OnScreen()) {
                const size_t at =
                    size_t(std::find(LEAVE_BUTTONS.begin(), LEAVE_BUTTONS.end(), c.name) - LEAVE_BUTTONS.begin());
                if (at < rank) rank = at, button = c;
            }
            if (button) {
                Tap({button->x, button->y}, button->name);
            } else {
                Note("back key");
                pointer->Key("Escape");
            }
            Run(LEAVE_PAUSE);
        }
        if (OnChapterScreen() || Game().QuitRequested()) return {};
        std::string on;
        for (const Clickable& c : Clickable::OnScreen()) on += " " + c.name;
        return Told(fmt::format("the chapter screen cannot be reached: stuck in {} (state {}) with {} popups open; on "
                                "screen:{}",
                                engine::Scenes::ActiveName(), int(SceneTransitionManager::Instance().CurrentState()),
                                PopupWindow::windowsOpen, on));
    }
    /// What lives now, if the chapter screen shows with nothing over it.
    std::optional<Census> TakeCensus() {
        Run(1); // the arrival's fade and the leaving scene's last sounds are over
        if (!OnChapterScreen()) return std::nullopt;
        Census census;
        census.time = played;
        census.boot = boots;
        engine::World& world = Game().world();
        const KeptCount kept = CountKept(world);
        census.counts = {{"objects", double(world.ObjectCount() - kept.objects)},
                         {"components", double(world.ComponentCount() - kept.components)},
                         {"kept", double(kept.roots)},
                         {"kept kinds", double(kept.kinds.size())},
                         {"routines", double(world.Routines().Count())},
                         {"tweens", double(engine::Tweens::Count())},
                         {"textures", double(engine::Texture::LiveCount())},
                         {"sound players", double(Game().audio().PlayerCount() - kept.soundPlayers)},
                         {"bodies", double(Game().physics().world().BodyCount())},
                         {"templates", double(world.Templates().Count())},
                         {"clips", double(Game().audio().ClipCount())},
                         {"card MB", double(engine::Texture::DecodableBytesOnCard()) / (1 << 20)},
                         {"sound MB", double(Game().audio().BufferedBytes()) / (1 << 20)},
                         {"heap MB", HeapMegabytes()},
                         {"resident MB", ResidentMegabytes()}};
        census.counts["held MB"] = HeldMegabytes(census);
        return census;
    }
    void Count() {
        if (std::optional<Census> census = TakeCensus()) {
            censuses.push_back(*census);
            Report();
        }
    }
    /// Once play has ended: leaves, opens the chapter screen afresh, as a start of the game does, and counts
    /// there; what is wrong when the chapter screen cannot be reached.
    std::string CountLast() {
        for (int attempt = 0; attempt < LAST_COUNT_TRIES && !last; ++attempt) {
            if (std::string stuck = Leave(); !stuck.empty()) return stuck;
            if (Game().QuitRequested()) {
                Note("the game quit; starting it again");
                Boot();
            }
            Note("open the chapter screen afresh");
            SceneTransitionManager::Instance().GoToChapterSelectScreen();
            RunUntil([this] { return Settled(); }, ARRIVAL_BOUND);
            last = TakeCensus();
        }
        Report();
        return {};
    }

    /// The figures of the run so far; also written to COGWRIGHTS_MONKEY_REPORT, when set.
    nlohmann::json Report() {
        nlohmann::json report;
        report["seed"] = seed;
        report["game_seconds"] = played;
        report["wall_seconds"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - _wallStart).count();
        report["steps"] = step;
        report["boots"] = boots;
        report["leaves"] = leaves;
        report["finger_presses"] = fingerPresses;
        report["links_opened"] = browser->opened.size();
        report["scenes"] = visits;
        report["levels_visited"] = levels.size();
        nlohmann::json counts = nlohmann::json::array();
        std::vector<double> times;
        for (const Census& c : censuses) {
            counts.push_back({{"time", c.time}, {"boot", c.boot}, {"counts", c.counts}});
            times.push_back(c.time);
        }
        report["censuses"] = counts;
        nlohmann::json started = nlohmann::json::array();
        for (const Census& c : starts) started.push_back({{"time", c.time}, {"boot", c.boot}, {"counts", c.counts}});
        report["starts"] = started;
        if (last) report["last"] = {{"time", last->time}, {"boot", last->boot}, {"counts", last->counts}};
        std::map<std::string, double> slopes;
        if (!censuses.empty()) {
            for (const auto& [name, first] : censuses.front().counts) {
                std::vector<double> values;
                for (const Census& c : censuses) values.push_back(c.counts.at(name));
                slopes[name] = Slope(times, values) * 3600; // per hour of play
            }
        }
        report["slopes_per_hour"] = slopes;
        report["growth_outside_caches"] = GrowthOutsideCaches(censuses);
        std::vector<std::pair<int, std::string>> loudest;
        for (const auto& [text, n] : warnings) loudest.emplace_back(n, text);
        std::sort(loudest.rbegin(), loudest.rend());
        if (loudest.size() > 12) loudest.resize(12);
        report["warnings"] = loudest;
        if (const char* file = std::getenv("COGWRIGHTS_MONKEY_REPORT"); file && *file)
            std::ofstream(file) << report.dump(1) << "\n";
        return report;
    }

    unsigned seed = 1;
    double seconds = 0;
    double heapBound = 0;
    std::mt19937 random;
    std::vector<std::string> jumps;

    testing_support::GameServer server;
    std::shared_ptr<testing_support::RecordingBrowser> browser = std::make_shared<testing_support::RecordingBrowser>();
    testing_support::TempAssets data; // only its data folder is used
    engine::ScriptedInputSource* pointer = nullptr;

    long step = 0;
    double played = 0; // game time, s
    int boots = 0, leaves = 0;
    long fingerPresses = 0;
    std::string firstError;
    std::deque<std::string> steps;
    std::map<std::string, int> visits, levels, warnings;
    std::vector<Census> censuses;
    std::vector<Census> starts; // counted at each start of the game, before play
    std::optional<Census> last; // counted on the chapter screen opened afresh, once play has ended

private:
    std::unique_ptr<engine::Engine> _engine;
    engine::Log::Sink _sink;
    size_t _nextJump = 0;
    std::chrono::steady_clock::time_point _wallStart = std::chrono::steady_clock::now();
};

TEST_F(RandomPlayer, PlaysEverySceneWithoutAFaultAStuckScreenOrGrowth) {
    ASSERT_EQ(engine::Scenes::ActiveName(), SceneTransitionManager::CHAPTER_SELECT_SCENE);
    while (played < seconds) {
        ++step;
        if (played > WARM_UP && Chance(LEAVE_CHANCE)) {
            const std::string stuck = Leave();
            ASSERT_TRUE(stuck.empty()) << stuck;
            if (!Game().QuitRequested()) Count();
        } else {
            Act();
            Run(Uniform(0, 1.2));
        }
        const std::string fault = Fault();
        ASSERT_TRUE(fault.empty()) << fault;
        if (Game().QuitRequested()) {
            // The child said yes to "really quit?": the game starts again on the same profile.
            Note("the game quit; starting it again");
            Boot();
        }
    }

    const std::string stuck = CountLast();
    ASSERT_TRUE(stuck.empty()) << stuck;
    const nlohmann::json report = Report();
    std::cout << report.dump(1) << "\n";

    // Object counts come back to the same level over the run, and memory grows only as the caches fill.
    ASSERT_GE(censuses.size(), 2u) << "the chapter screen was reached to count at least twice";
    for (const std::string& fault : CountFaults(starts, censuses, last)) ADD_FAILURE() << fault << Told("");
    // A service is made once in a start: a second of a kind is one made again and again.
    for (const Census& c : censuses)
        EXPECT_EQ(c.counts.at("kept"), c.counts.at("kept kinds")) << "at " << c.time << " s, services made twice";
    MemoryBounds bounds;
    bounds.growth = heapBound;
    for (const std::string& fault : MemoryFaults(starts, censuses, bounds)) ADD_FAILURE() << fault << Told("");
    const std::map<std::string, double> growth = report["growth_outside_caches"];
    EXPECT_LE(growth.at("textures"), TEXTURE_SLACK) << "textures stay alive with nothing new cached" << Told("");
    for (const std::string& scene : SCENES) EXPECT_GT(visits[scene], 0) << scene << " was reached";
}

/// A count with the figures that the memory checks read; MB but for the templates.
Census Counted(int boot, double time, double templates, double heap, double sound = 0, double card = 0) {
    Census census;
    census.time = time;
    census.boot = boot;
    census.counts = {{"templates", templates}, {"clips", 20},     {"kept kinds", 12},  {"objects", 2035},
                     {"textures", 400},        {"heap MB", heap}, {"sound MB", sound}, {"card MB", card}};
    census.counts["held MB"] = HeldMegabytes(census);
    return census;
}

TEST(RandomPlayerMemory, TellsALeakFromCachesThatFillAndEmpty) {
    // A run whose heap climbed from 217 MB to 2.7 GB in a few minutes, once a picture taken in the workshop
    // had made the driver keep every frame drawn after it: each climb came after a level with a template
    // not met before, and the like counts between them stayed flat.
    std::vector<Census> climb = {Counted(1, 100, 300, 40), Counted(1, 2000, 400, 120), Counted(1, 2100, 400, 120)};
    for (int level = 0; level <= 10; ++level) {
        const double heap = 217 + level * 250, at = 4000 + level * 27;
        climb.push_back(Counted(1, at, 401 + level, heap));
        climb.push_back(Counted(1, at + 10, 401 + level, heap));
    }
    ASSERT_LT(GrowthOutsideCaches(climb).at("held MB"), 1) << "like counts alone do not see the climb";

    struct Case {
        std::string what;
        std::vector<Census> starts, counts;
        size_t faults;
    };
    const std::vector<Case> cases = {
        {"the caches fill, and the sounds kept fill between like counts and empty where a scene is new",
         {Counted(1, 1, 260, 30)},
         {Counted(1, 100, 300, 40, 9), Counted(1, 200, 300, 60, 29), Counted(1, 300, 350, 45, 11),
          Counted(1, 400, 350, 63, 29), Counted(2, 500, 260, 31), Counted(2, 600, 300, 58, 27)},
         0},
        {"a picture is taken: the driver wakes and the card fills",
         {Counted(1, 1, 260, 30)},
         {Counted(1, 100, 300, 40, 9), Counted(1, 200, 310, 130, 9, 41), Counted(1, 300, 310, 131, 9, 41)},
         0},
        {"a leak between like counts",
         {Counted(1, 1, 260, 30)},
         {Counted(1, 100, 300, 40), Counted(1, 200, 300, 50), Counted(1, 300, 300, 60)},
         1},
        {"a start holds more than the first, as what outlives a game would",
         {Counted(1, 1, 260, 30), Counted(2, 500, 260, 34), Counted(3, 900, 260, 45)},
         {},
         1},
        {"the climb after a picture was taken", {Counted(1, 1, 260, 26)}, climb, 1},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> faults = MemoryFaults(c.starts, c.counts, {});
        std::string told;
        for (const std::string& fault : faults) told += "\n  " + fault;
        EXPECT_EQ(faults.size(), c.faults) << c.what << told;
    }
}

/// A count of what lives on the chapter screen; no tweens or sound players are left there.
Census Living(double objects, double components, double routines, double bodies) {
    Census census;
    census.counts = {{"objects", objects}, {"components", components}, {"routines", routines},
                     {"tweens", 0},        {"sound players", 0},       {"bodies", bodies}};
    return census;
}
/// The chapter screen with nothing over it, as every start of the game in the recorded runs counted it.
Census Bare() { return Living(207, 224, 0, 21); }
/// One object left behind, with the component on it.
Census OneLeft() { return Living(208, 225, 0, 21); }

TEST(RandomPlayerMemory, TellsAnObjectLeftBehindFromWhatPassesOverTheChapterScreen) {
    // The last counts of two hours of play (seed 2): a popup's insides, a parental gate's box and its
    // routine, and a side menu with the pictures of its page pass over the chapter screen, for a count or
    // three at a time; the run happened to end while one was there.
    const std::vector<Census> passing = {Living(284, 332, 0, 23),
                                         Living(233, 274, 0, 28),
                                         Bare(),
                                         Living(213, 235, 1, 22),
                                         Bare(),
                                         Bare(),
                                         Living(208, 227, 0, 21),
                                         Bare(),
                                         Living(240, 284, 0, 18),
                                         Bare(),
                                         Bare(),
                                         Living(208, 227, 0, 21),
                                         Bare(),
                                         Bare(),
                                         Living(208, 227, 0, 21),
                                         Living(240, 284, 0, 18),
                                         Living(240, 284, 0, 18)};
    const std::vector<Census> flat(9, Bare()); // six minutes of play (seed 1)
    std::vector<Census> lateLeak = flat, passingThenLeak = passing, climb;
    lateLeak.insert(lateLeak.end(), {OneLeft(), OneLeft()});
    passingThenLeak.insert(passingThenLeak.end(), {OneLeft(), OneLeft()});
    for (int visit = 0; visit < 9; ++visit) climb.push_back(Living(207 + visit, 224 + visit, 0, 21));

    struct Case {
        std::string what;
        std::vector<Census> counts;
        std::optional<Census> last;
        size_t faults;
    };
    // One object left behind shows in the objects and in the components.
    const std::vector<Case> cases = {
        {"six minutes with nothing left", flat, Bare(), 0},
        {"two hours, ending with something passing over the screen", passing, Bare(), 0},
        {"one object left behind late, in the last two counts", lateLeak, OneLeft(), 2},
        {"one object left behind after the last count", flat, OneLeft(), 2},
        {"one object left behind late in a run where much passed early", passingThenLeak, OneLeft(), 2},
        {"an object left behind on every visit", climb, Living(216, 233, 0, 21), 4},
        {"no count after play", flat, std::nullopt, 1},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> faults = CountFaults({Bare()}, c.counts, c.last);
        std::string told;
        for (const std::string& fault : faults) told += "\n  " + fault;
        EXPECT_EQ(faults.size(), c.faults) << c.what << told;
    }
}

} // namespace
} // namespace game
