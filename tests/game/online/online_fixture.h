#pragma once
// The real game's engine in a test, talking to a scripted server on 127.0.0.1: each script answers
// what the test says, as late as the test says, and every request is written down.

#include "engine/engine.h"
#include "engine/input/scripted_input_source.h"
#include "engine/net/http_client.h"
#include "engine/platform/environment.h"
#include "engine/platform/virtual_clock.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "game/app/u_log.h"
#include "game/online/database_consistency_manager.h"
#include "game/online/networking_phpsql.h"
#include "game/progress/progress_manager.h"
#include "support/game_session.h"
#include "support/loopback_server.h"
#include "support/temp_assets.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace game::testing {

/// Runs `game`'s frames, a little real time each so that loopback replies come within few frames, until
/// `done` holds; false when `realSeconds` went by first.
inline bool RunFramesUntil(engine::Engine& game, const std::function<bool()>& done, double realSeconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        game.RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

/// One request as the server saw it.
struct SeenRequest {
    std::string script; // "try_create_user.php"
    std::map<std::string, std::string> query, form;
    std::string fileName, fileBytes;
};

/// What a script answers: a status and a body.
struct ScriptedReply {
    int status = 200;
    std::string body;
};

class ScriptedServer {
public:
    ScriptedServer() {
        auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            const std::string path = request.path;
            SeenRequest seen;
            seen.script = path.substr(path.rfind('/') + 1);
            for (const auto& [name, value] : request.params) seen.query[name] = value;
            if (request.is_multipart_form_data()) {
                for (const auto& [name, file] : request.files) {
                    if (file.filename.empty())
                        seen.form[name] = file.content;
                    else
                        seen.fileName = file.filename, seen.fileBytes = file.content;
                }
            } else {
                httplib::Params fields;
                httplib::detail::parse_query_text(request.body, fields);
                for (const auto& [name, value] : fields) seen.form[name] = value;
            }
            std::unique_lock lock(_mutex);
            _seen.push_back(seen);
            const std::string key = path.starts_with("/upload/") ? "bucket" : seen.script;
            _held.wait(lock, [&] { return !_holding.contains(key) || _stopping; });
            const auto it = _replies.find(key);
            ScriptedReply reply = it != _replies.end() ? it->second(seen) : ScriptedReply{404, ""};
            response.status = reply.status;
            response.set_content(reply.body, "text/plain");
        };
        _server.Get(".*", handle);
        _server.Post(".*", handle);
        _port = _server.Start();
    }
    ~ScriptedServer() {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _held.notify_all();
    }

    std::string Address() const { return fmt::format("http://127.0.0.1:{}", _port); }
    std::string DiscoveryAddress() const { return Address() + "/cogwrights/inventions/get_server_dns.php"; }

    /// The script's answer; "bucket" stands for picture downloads.
    void Answer(const std::string& script, std::function<ScriptedReply(const SeenRequest&)> reply) {
        std::lock_guard lock(_mutex);
        _replies[script] = std::move(reply);
    }
    void Answer(const std::string& script, std::string body, int status = 200) {
        Answer(script, [body, status](const SeenRequest&) { return ScriptedReply{status, body}; });
    }
    /// Holds every answer of the script until `Release`.
    void Hold(const std::string& script) {
        std::lock_guard lock(_mutex);
        _holding.insert(script);
    }
    void Release(const std::string& script) {
        {
            std::lock_guard lock(_mutex);
            _holding.erase(script);
        }
        _held.notify_all();
    }
    std::vector<SeenRequest> Seen(const std::string& script) const {
        std::lock_guard lock(_mutex);
        std::vector<SeenRequest> seen;
        for (const SeenRequest& request : _seen)
            if (request.script == script) seen.push_back(request);
        return seen;
    }
    size_t Count(const std::string& script) const { return Seen(script).size(); }

private:
    testing_support::LoopbackServer _server;
    int _port = 0;
    mutable std::mutex _mutex;
    std::condition_variable _held;
    std::map<std::string, std::function<ScriptedReply(const SeenRequest&)>> _replies;
    std::set<std::string> _holding;
    std::vector<SeenRequest> _seen;
    bool _stopping = false;
};

/// A test with the real engine and baked assets, a temporary data folder and the scripted server. The
/// server's addresses are known already unless a test forgets them.
class OnlineTest : public ::testing::Test {
protected:
    static constexpr std::string_view KEY = "tests";

    void SetUp() override {
        ULog::Reset();
        server.Answer("get_server_dns.php",
                      fmt::format("[serverdns]{0}[/serverdns][bucketname]{0}[/bucketname]", server.Address()));
        Boot();
        NetworkingPHPSQL::SetServerDns(server.Address());
        NetworkingPHPSQL::SetBucketName(server.Address());
    }
    void TearDown() override {
        Shutdown();
        ULog::Reset();
    }

    /// Starts the game's engine on the data folder (again, after `Shutdown`: a restart).
    void Boot() {
        engine::EngineOptions options = data.ShippedAssetsOptions();
        std::map<std::string, std::string, std::less<>> variables = environment;
        variables["COGWRIGHTS_SERVER"] = server.DiscoveryAddress();
        variables["COGWRIGHTS_KEY"] = std::string(KEY);
        options.environment = engine::Environment::Fixed(std::move(variables));
        options.clock = clock = std::make_shared<engine::VirtualClock>();
        auto scripted = std::make_unique<engine::ScriptedInputSource>();
        input = scripted.get();
        options.input = std::move(scripted);
        game = std::make_unique<engine::Engine>(std::move(options));
        ProgressManager::Init();
    }
    void Shutdown() {
        if (!game) return;
        game.reset();
        testing_support::ForgetGame();
    }
    void Register(int id, const std::string& name) {
        LocalUserData::Save(LocalUserData(name, std::to_string(id)));
        ProgressManager::OnRegisteredLocalUser();
    }

    /// Runs frames, a little real time each so that loopback replies come within few frames, until
    /// `done` holds; false when 5 real seconds went by first.
    bool RunUntil(const std::function<bool()>& done) { return RunFramesUntil(*game, done, 5); }
    /// Runs frames until no request is in flight.
    bool Settle() {
        return RunUntil([this] { return game->http().Pending() == 0; });
    }
    /// Lets game time pass at once, with no frame in between.
    void Wait(double seconds) { clock->Advance(seconds); }

    NetworkingPHPSQL& Client() { return NetworkingPHPSQL::Instance(); }
    DatabaseConsistencyManager& Manager() { return DatabaseConsistencyManager::Instance(); }

    ScriptedServer server;
    testing_support::TempAssets data;
    /// Further platform settings of the game, for the next `Boot`.
    std::map<std::string, std::string, std::less<>> environment;
    std::shared_ptr<engine::VirtualClock> clock;
    engine::ScriptedInputSource* input = nullptr;
    std::unique_ptr<engine::Engine> game;
};

} // namespace game::testing
