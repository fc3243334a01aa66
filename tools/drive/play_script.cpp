#include "play_script.h"

#include "drive_engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/scripted_input_source.h"
#include "engine/net/http_client.h"
#include "engine/render/screenshot.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "game/app/base_components_settings.h"
#include "game/app/clickable.h"
#include "game/app/game_start.h"
#include "game/app/scene_transition_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/invention/storage_control.h"
#include "game/progress/map_database.h"
#include "game/screens/language.h"
#include "game/screens/menu_strip_config.h"
#include "game/screens/popup_window.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <istream>
#include <ostream>
#include <sstream>
#include <thread>
#include <vector>

namespace drive {
namespace {

/// The invention slot that `open YourLevel_01` works on.
constexpr const char* SANDBOX_SLOT = "1";
/// Where `solve` finds a story level's solution, from the project folder.
constexpr const char* SOLUTIONS_FOLDER = "tests/solutions";

using engine::Log;

/// The words of a line; a quoted word may hold spaces.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string word;
    while (in >> std::ws && !in.eof()) {
        if (in.peek() == '"') {
            in.get();
            std::getline(in, word, '"');
        } else {
            in >> word;
        }
        words.push_back(word);
    }
    return words;
}

bool Number(const std::string& text, double& value) {
    try {
        size_t used = 0;
        value = std::stod(text, &used);
        return used == text.size() && std::isfinite(value);
    } catch (const std::exception&) { return false; }
}

class Player {
public:
    Player(DriveEngine& drive, std::ostream& out) : _drive(drive), _out(out) {}

    bool Run(const std::vector<std::string>& w) {
        const std::string& command = w[0];
        if (command == "wait") return Wait(w);
        if (command == "click") return Click(w);
        if (command == "drag") return Drag(w);
        if (command == "key") return Key(w);
        if (command == "type") return Type(w);
        if (command == "state") return State();
        if (command == "shot") return Shot(w);
        if (command == "open") return Open(w);
        if (command == "solve") return Solve(w);
        if (command == "language") return ChooseLanguage(w);
        return Fail("unknown command '" + command + "'");
    }

private:
    bool Fail(const std::string& message) {
        Log::Error("drive play: {}", message);
        return false;
    }
    bool Args(const std::vector<std::string>& w, size_t count, std::vector<double>& values) {
        if (w.size() != count + 1) return Fail(w[0] + " takes " + std::to_string(count) + " numbers");
        values.resize(count);
        for (size_t i = 0; i < count; ++i)
            if (!Number(w[i + 1], values[i])) return Fail("'" + w[i + 1] + "' is not a number");
        return true;
    }
    engine::Engine& Engine() { return _drive.Engine(); }

    bool Wait(const std::vector<std::string>& w) {
        std::vector<double> v;
        if (!Args(w, 1, v)) return false;
        if (v[0] < 0) return Fail("wait takes a time of 0 or more");
        RunSeconds(v[0]);
        return true;
    }
    /// Runs `seconds` of game time. While a web request is in flight the frames keep to the wall clock, as
    /// the game's own do, so that a server's reply takes as many frames as it would for a player.
    void RunSeconds(double seconds) {
        const auto frames = std::llround(seconds / engine::Time::FRAME);
        for (long long i = 0; i < frames && !Engine().QuitRequested(); ++i) {
            const auto due = std::chrono::steady_clock::now() + std::chrono::duration<double>(engine::Time::FRAME);
            Engine().RunFrame();
            if (Engine().http().Pending() > 0) std::this_thread::sleep_until(due);
        }
    }
    bool Click(const std::vector<std::string>& w) {
        if (w.size() == 2) {
            // By name: the first clickable object of that name, where it is on screen now.
            for (const game::Clickable& c : game::Clickable::OnScreen())
                if (c.name == w[1]) return ClickAt(c.x, c.y);
            return Fail("nothing clickable is called '" + w[1] + "'");
        }
        std::vector<double> v;
        if (!Args(w, 2, v)) return false;
        return ClickAt(v[0], v[1]);
    }
    bool ClickAt(double x, double y) {
        _drive.Pointer().PointerDown(x, y);
        _drive.Pointer().PointerUp(x, y);
        Engine().RunFrames(2); // the press and the release arrive in two frames
        return true;
    }

    bool Drag(const std::vector<std::string>& w) {
        std::vector<double> v;
        if (!Args(w, 5, v)) return false;
        const int frames = std::max(1, int(std::lround(v[4] / engine::Time::FRAME)));
        _drive.Pointer().PointerDown(v[0], v[1]);
        Engine().RunFrame();
        for (int i = 1; i <= frames; ++i) {
            const double t = double(i) / frames;
            _drive.Pointer().PointerMove(v[0] + (v[2] - v[0]) * t, v[1] + (v[3] - v[1]) * t);
            Engine().RunFrame();
        }
        _drive.Pointer().PointerUp(v[2], v[3]);
        Engine().RunFrame();
        return true;
    }
    bool Key(const std::vector<std::string>& w) {
        if (w.size() != 2) return Fail("key takes one key name");
        _drive.Pointer().Key(w[1]);
        Engine().RunFrames(2);
        return true;
    }
    bool Type(const std::vector<std::string>& w) {
        if (w.size() < 2) return Fail("type takes a text");
        std::string text = w[1];
        for (size_t i = 2; i < w.size(); ++i) text += " " + w[i];
        _drive.Pointer().Type(text);
        Engine().RunFrame();
        return true;
    }
    /// Goes to a level ("Level01_04"), a chapter map ("Map1"), the chapter screen or the workshop
    /// ("YourLevel_01", on slot 1), the way the game does, and waits until it has arrived.
    bool Open(const std::vector<std::string>& w) {
        if (w.size() != 2) return Fail("open takes a level or scene name");
        const std::string& name = w[1];
        // The game boots through its logo, which hands over to the chapter screen once its tune has
        // played: a screen opened before then would be replaced by it, so the boot is waited out first.
        constexpr int MAX_BOOT_FRAMES = 60 * 30;
        for (int i = 0; i < MAX_BOOT_FRAMES && Booting(); ++i) Engine().RunFrame();
        if (Booting()) return Fail("the game did not get past its logo");
        game::SceneTransitionManager& flow = game::SceneTransitionManager::Instance();
        int chapter = 0, level = 0;
        char rest = 0;
        if (std::sscanf(name.c_str(), "Level%2d_%2d%c", &chapter, &level, &rest) == 2) {
            flow.GoToLevel(chapter, level);
        } else if (std::sscanf(name.c_str(), "Map%d%c", &chapter, &rest) == 1) {
            flow.GoToMap(chapter);
        } else if (name == game::SceneTransitionManager::CHAPTER_SELECT_SCENE) {
            flow.GoToChapterSelectScreen();
        } else if (name == game::SceneTransitionManager::CUSTOM_LEVEL_SCENE) {
            // The workshop, on the player's first slot: edited when it holds an invention, else new.
            if (game::StorageControl::FileExists(SANDBOX_SLOT))
                flow.GoToEditCustomLevel(SANDBOX_SLOT);
            else
                flow.GoToNewCustomLevel(SANDBOX_SLOT);
        } else {
            return Fail("cannot open '" + name + "': not a level, a map, the chapter screen or the workshop");
        }
        constexpr int MAX_FRAMES = 600; // a scene change takes about half a second
        for (int i = 0; i < MAX_FRAMES; ++i) {
            Engine().RunFrame();
            if (!flow.IsTransitioning() && !Engine().world().Scenes().HasPending()) return true;
        }
        return Fail("'" + name + "' did not open");
    }
    /// Lays the open story level's solution from tests/solutions/ into it, as placed parts, ready for start.
    bool Solve(const std::vector<std::string>& w) {
        if (w.size() != 1) return Fail("solve takes nothing");
        const std::string level = game::SceneTransitionManager::Instance().GetLoadedLevelName();
        int chapter = 0, number = 0;
        if (!game::MapDatabase::GetMapAndLevelIndex(level, chapter, number))
            return Fail("solve needs a story level open, not '" + level + "'");
        const std::filesystem::path file = std::filesystem::path(SOLUTIONS_FOLDER) / (level + ".txt");
        const std::optional<std::string> solution = engine::ReadFileAt(file);
        if (!solution) return Fail("no solution for " + level + " in " + SOLUTIONS_FOLDER);
        if (game::StorageControl::LoadItemsFromString(*solution, false).empty())
            return Fail("the solution of " + level + " holds no part");
        Engine().RunFrames(2);
        return true;
    }
    /// Whether the game has not yet left its first scene and its logo (before the first frame, no scene is
    /// active at all).
    bool Booting() {
        const std::string& active = Engine().world().Scenes().ActiveName();
        return active.empty() || active == game::FIRST_SCENE || active == game::BaseComponentsSettings::logoScene;
    }
    bool State() {
        nlohmann::json state;
        state["scene"] = Engine().world().Scenes().ActiveName();
        state["popups"] = game::PopupWindow::windowsOpen;
        state["gameState"] = int(game::SceneTransitionManager::Instance().CurrentState());
        state["running"] = game::InventionController::isInventionRunning;
        // Every text on screen: enabled text renderers on active objects, in creation order.
        nlohmann::json texts = nlohmann::json::array();
        for (engine::Component* component : Engine().world().AllComponents()) {
            auto* text = dynamic_cast<engine::TextMesh*>(component);
            if (text && text->IsActiveAndEnabled() && !text->text.empty()) texts.push_back(text->text);
        }
        state["texts"] = texts;
        nlohmann::json parts = nlohmann::json::array();
        for (const engine::Ref<game::InventionPart>& part : game::InventionController::InventionParts()) {
            if (!part) continue;
            const engine::Transform& t = part->transform();
            parts.push_back({{"name", part->object().Name()},
                             {"x", t.Position().x},
                             {"y", t.Position().y},
                             {"angle", t.Euler().z}});
        }
        state["parts"] = parts;
        nlohmann::json clickable = nlohmann::json::array();
        for (const game::Clickable& c : game::Clickable::OnScreen())
            clickable.push_back({{"name", c.name}, {"x", c.x}, {"y", c.y}});
        state["clickable"] = clickable;
        _out << state.dump() << '\n';
        return true;
    }

    /// As the side menu's language buttons choose one: every text on screen changes now.
    bool ChooseLanguage(const std::vector<std::string>& w) {
        const auto language = w.size() == 2 ? game::LanguageFromName(w[1]) : std::nullopt;
        if (!language) return Fail("language takes one language's name (English, German, Japanese...)");
        game::MenuStripConfig::Instance().UpdateGlobalLanguageSetting(*language);
        Engine().RunFrame();
        return true;
    }
    bool Shot(const std::vector<std::string>& w) {
        if (w.size() != 2 || !w[1].ends_with(".png")) return Fail("shot takes one FILE.png");
        return engine::Screenshot::Save(w[1]) || Fail("could not write " + w[1]);
    }

    DriveEngine& _drive;
    std::ostream& _out;
};

} // namespace

bool RunPlayScript(DriveEngine& drive, std::istream& script, std::ostream& out) {
    Player player(drive, out);
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        const std::vector<std::string> words = Words(line);
        if (words.empty() || words[0].starts_with('#')) continue;
        if (!player.Run(words)) {
            Log::Error("drive play: stopped at line {}: {}", number, line);
            return false;
        }
        if (drive.Engine().QuitRequested()) break;
    }
    return true;
}

} // namespace drive
