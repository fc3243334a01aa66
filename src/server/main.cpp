// cogwrights-server: the web server that a family's or a classroom's players share inventions through.

#include "server/benchmark.h"
#include "server/server_options.h"
#include "server/store.h"
#include "server/web_server.h"

#include <csignal>
#include <filesystem>
#include <iostream>
#include <thread>

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    for (const std::string& argument : arguments)
        if (argument == "--help" || argument == "-h") {
            std::cout << server::SERVER_USAGE;
            return 0;
        }
    std::string error;
    const auto options = server::ParseServerOptions(arguments, error);
    if (!options) {
        std::cerr << "cogwrights-server: " << error << "\n" << server::SERVER_USAGE;
        return 2;
    }
    try {
        if (options->benchmark) return server::RunBenchmark(*options);

        std::filesystem::create_directories(options->data);
        std::filesystem::permissions(options->data, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace);
        server::Store store(options->data);
        server::WebServer web(store, *options);

        // Stop cleanly on Ctrl-C or a polite kill: the signals wait for a thread of their own.
        sigset_t signals;
        sigemptyset(&signals);
        sigaddset(&signals, SIGINT);
        sigaddset(&signals, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &signals, nullptr);

        const int port = web.Bind();
        if (port < 0) {
            std::cerr << "cogwrights-server: cannot listen on " << options->host << ":" << options->port << "\n";
            return 1;
        }
        std::thread waiter([&] {
            int signal = 0;
            sigwait(&signals, &signal);
            web.Stop();
        });
        waiter.detach();
        // The first line of standard output says where the server is, for scripts and tests.
        std::cout << "listening " << web.PublicUrl() << " port " << port << std::endl;
        web.Listen();
    } catch (const std::exception& failure) {
        std::cerr << "cogwrights-server: " << failure.what() << "\n";
        return 1;
    }
    return 0;
}
