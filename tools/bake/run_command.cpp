/*
 * Starts a program with its output sent into a pipe, collects that until end of file, then waits
 * for the exit status. RunCommand reports a failure to start as status -1 with a message in the
 * output; RunChecked builds on it and turns any status but 0 into an exception.
 */
#include "run_command.h"

#include "bake_error.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bake {

CommandResult RunCommand(const std::vector<std::string>& args) {
    CommandResult result;
    if (args.empty()) return {-1, "no program given"};

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {-1, std::strerror(errno)};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    // The actions run in the child in the order added: the write end must be copied to both
    // streams before it is closed.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    // A program that tries to read input gets end of file instead of waiting on the terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    int spawnError = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held a write end, read would never report end of file.
    close(pipeEnds[1]);
    if (spawnError != 0) {
        close(pipeEnds[0]);
        return {-1, args[0] + ": " + std::strerror(spawnError)};
    }

    char buffer[4096];
    for (;;) {
        // Draining comes before waitpid: a child that fills the pipe blocks until someone reads,
        // and could not exit.
        ssize_t count = read(pipeEnds[0], buffer, sizeof buffer);
        if (count > 0) {
            result.output.append(buffer, static_cast<size_t>(count));
        } else if (count == 0 || errno != EINTR) {
            break;
        }
    }
    close(pipeEnds[0]);

    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string RunChecked(const std::vector<std::string>& args) {
    CommandResult result = RunCommand(args);
    if (result.status != 0) {
        std::string line;
        for (const std::string& arg : args) line += (line.empty() ? "" : " ") + arg;
        throw BakeError(line + " failed (status " + std::to_string(result.status) + "):\n" + result.output);
    }
    return result.output;
}

} // namespace bake
