#pragma once
// The real game server for tests: starts build/bin/cogwrights-server on a free port of 127.0.0.1 with a
// throwaway data folder, and stops it (and removes the folder) when destroyed. `Kill` ends it without
// warning, as a power cut would; `Restart` brings it back on the same port and data.

#include "engine/core/md5.h"

#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

extern char** environ;

namespace testing_support {

class GameServer {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    /// The request key that the game uses by default.
    static constexpr const char* DEFAULT_KEY = "brass";

    /// `extraArguments` go on the server's command line (such as "--cert", FILE, "--key", FILE).
    explicit GameServer(std::string requestKey = DEFAULT_KEY, std::vector<std::string> extraArguments = {})
        : _key(std::move(requestKey)), _extraArguments(std::move(extraArguments)) {
        std::random_device seed;
        _folder = std::filesystem::temp_directory_path() / ("cogwrights-server-" + std::to_string(seed()));
        Start(0);
    }
    ~GameServer() {
        Stop(SIGTERM);
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    /// Ends the server at once (SIGKILL): nothing it has not written yet survives.
    void Kill() { Stop(SIGKILL); }
    /// Starts the server again on the same port and data folder.
    void Restart() {
        Stop(SIGTERM);
        Start(_port);
    }

    int Port() const { return _port; }
    const std::string& Key() const { return _key; }
    /// "http://127.0.0.1:PORT" (https with a certificate): what discovery answers as the server address.
    const std::string& ServerDns() const { return _url; }
    /// The discovery script's address, as COGWRIGHTS_SERVER gives it to the game.
    std::string DiscoveryUrl() const { return ServerDns() + "/cogwrights/inventions/get_server_dns.php"; }
    /// The server's data folder (the announcement picture goes here).
    std::filesystem::path DataFolder() const { return _folder / "data"; }

    /// A signed form post to a script ("try_create_user" ...): the hash covers the values of `fields` in
    /// order; `unsignedFields` (such as account creation's "client") travel outside it.
    httplib::Result Post(const std::string& script, const Fields& fields, const Fields& unsignedFields = {}) const {
        std::string values;
        httplib::Params form;
        for (const auto& [name, value] : fields) {
            values += value;
            form.emplace(name, value);
        }
        for (const auto& [name, value] : unsignedFields) form.emplace(name, value);
        return Client().Post(ScriptPath(script) + "?hash=" + engine::MD5Sum::Md5Crypt(values + _key), form);
    }
    /// An invention upload, with userid, slotid and version in the query as the game sends them.
    httplib::Result PostInvention(int user, int slot, int version, const std::string& text) const {
        const std::string u = std::to_string(user), s = std::to_string(slot), v = std::to_string(version);
        return Client().Post(ScriptPath("create_invention") + "?userid=" + u + "&slotid=" + s + "&version=" + v +
                                 "&hash=" + engine::MD5Sum::Md5Crypt(u + s + v + text + _key),
                             httplib::Params{{"inventioninfo", text}});
    }
    httplib::Client Client() const {
        httplib::Client client("127.0.0.1", _port);
        client.set_read_timeout(10, 0);
        return client;
    }
    static std::string ScriptPath(const std::string& script) { return "/cogwrights/inventions/" + script + ".php"; }

private:
    void Start(int port) {
        const std::string binary =
            (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "cogwrights-server").string();
        std::vector<std::string> arguments = {
            binary, "--data", DataFolder().string(), "--port", std::to_string(port), "--request-key", _key};
        arguments.insert(arguments.end(), _extraArguments.begin(), _extraArguments.end());
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);

        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const int failed = posix_spawn(&_pid, binary.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        if (failed != 0) {
            close(out[0]);
            throw std::runtime_error("cannot start " + binary);
        }
        // The server's first line: "listening URL port N".
        std::string line;
        char c = 0;
        while (read(out[0], &c, 1) == 1 && c != '\n') line.push_back(c);
        _output = out[0];
        const std::size_t at = line.rfind(" port ");
        if (at == std::string::npos) {
            Stop(SIGKILL);
            throw std::runtime_error("the server did not start: " + line);
        }
        _port = std::stoi(line.substr(at + 6));
        _url = line.substr(std::string_view("listening ").size(), at - std::string_view("listening ").size());
    }
    void Stop(int signal) {
        if (_pid <= 0) return;
        kill(_pid, signal);
        int status = 0;
        waitpid(_pid, &status, 0);
        _pid = -1;
        if (_output >= 0) close(_output);
        _output = -1;
    }

    std::string _key;
    std::vector<std::string> _extraArguments;
    std::filesystem::path _folder;
    std::string _url;
    pid_t _pid = -1;
    int _output = -1;
    int _port = 0;
};

} // namespace testing_support
