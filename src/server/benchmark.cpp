/*
 * Measures the server under a steady load: it fills a scratch store, serves it from a listener
 * thread and lets 32 sender threads poll it on a fixed timetable. Each sender keeps its own
 * latencies, which are merged and sorted once all threads have ended. The figures are then
 * printed, and a single failed poll makes the exit status 1.
 */
#include "server/benchmark.h"

#include "engine/core/md5.h"
#include "server/server_options.h"
#include "server/store.h"
#include "server/web_server.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>
#include <vector>

namespace server {

namespace {

constexpr int USERS = 10000;
constexpr int FRIENDS = 12;     // requests and friendships toward each player
constexpr int RATE = 2000;      // polls a second, spread evenly over the senders
constexpr double SECONDS = 5.0; // length of the measured run
constexpr int SENDERS = 32;     // concurrent connections, each a new one per poll as phones would

} // namespace

int RunBenchmark(const ServerOptions& given) {
    std::random_device seed;
    // The random suffix keeps runs that share a parent directory apart; the whole directory is
    // removed at the end.
    const std::filesystem::path scratch = (given.data.empty() ? std::filesystem::temp_directory_path() : given.data) /
                                          ("cogwrights-bench-" + std::to_string(seed()));
    std::filesystem::create_directories(scratch);

    int failures = 0;
    std::vector<double> latencies;
    double elapsed = 0;
    {
        Store store(scratch);
        store.FillForBenchmark(USERS, FRIENDS);
        // The caller's other options stay in force; only address, port and data directory are
        // replaced. Port 0 lets the system pick a free one, which Bind returns.
        ServerOptions options = given;
        options.host = "127.0.0.1";
        options.port = 0;
        options.data = scratch;
        WebServer web(store, options);
        const int port = web.Bind();
        if (port < 0) return 1;
        std::thread listener([&] { web.Listen(); });

        using Clock = std::chrono::steady_clock;
        // 2000 polls a second for 5 s is 10000, and divided by 32 senders gives 312 each, so 9984
        // are sent in all.
        const int perSender = static_cast<int>(RATE * SECONDS) / SENDERS;
        // One sender's gap between polls: 32 / 2000 = 16 ms. With the stagger below, neighbouring
        // senders are 0.5 ms apart.
        const auto interval = std::chrono::duration<double>(static_cast<double>(SENDERS) / RATE);
        // Lies slightly ahead so that the threads can be created before the first poll is due.
        const Clock::time_point start = Clock::now() + std::chrono::milliseconds(100);
        // Sized up front: each sender appends only to its own list, so no lock is needed.
        std::vector<std::vector<double>> measured(SENDERS);
        std::atomic<int> failed = 0;
        std::vector<std::thread> senders;
        senders.reserve(SENDERS);
        for (int s = 0; s < SENDERS; ++s)
            senders.emplace_back([&, s] {
                // Seeded by the sender's number, so every run asks for the same sequence of users,
                // from 1 to 10000.
                std::mt19937 pick(static_cast<unsigned>(s));
                httplib::Client client("127.0.0.1", port);
                client.set_tcp_nodelay(true); // as the game's HTTP client does
                // Senders are staggered, so the polls arrive evenly rather than in bursts.
                const auto offset = interval * (static_cast<double>(s) / SENDERS);
                for (int i = 0; i < perSender; ++i) {
                    const auto due = start + std::chrono::duration_cast<Clock::duration>(offset + interval * i);
                    std::this_thread::sleep_until(due);
                    const std::string user = std::to_string(1 + pick() % USERS);
                    const auto reply =
                        client.Post(std::string(WebServer::SEGMENT) + "/inventions/get_all_friend_status.php?hash=" +
                                        engine::MD5Sum::Md5Crypt(user + options.requestKey),
                                    httplib::Params{{"userid", user}});
                    // A failed poll is counted here, yet its time still enters the latencies
                    // below.
                    if (!reply || reply->status != 200 || reply->body.empty()) ++failed;
                    // Time from when the poll was due, so a slow answer also counts against those queued behind it.
                    measured[s].push_back(std::chrono::duration<double, std::milli>(Clock::now() - due).count());
                }
            });
        // The senders must finish before the server stops, or their last polls would fail; Stop
        // then lets Listen return so that the listener can be joined.
        for (std::thread& sender : senders) sender.join();
        elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        web.Stop();
        listener.join();
        failures = failed;
        for (const auto& list : measured) latencies.insert(latencies.end(), list.begin(), list.end());
    }
    std::error_code ignored;
    // The block above has closed the store and server by now. A failure to delete does not affect
    // the result.
    std::filesystem::remove_all(scratch, ignored);

    std::sort(latencies.begin(), latencies.end());
    // Picks an entry of the sorted list without interpolating: for 9984 polls, p = 0.99 gives
    // index 9884. The cap keeps p = 1 within the list.
    const auto percentile = [&](double p) {
        return latencies.empty()
                   ? 0.0
                   : latencies[std::min(latencies.size() - 1, static_cast<std::size_t>(p * latencies.size()))];
    };
    std::printf("{\"users\": %d, \"polls\": %zu, \"failed\": %d, \"polls_per_s\": %.0f, \"p50_ms\": %.2f, "
                "\"p99_ms\": %.2f, \"max_ms\": %.2f}\n",
                USERS, latencies.size(), failures, static_cast<double>(latencies.size()) / elapsed, percentile(0.5),
                percentile(0.99), latencies.empty() ? 0.0 : latencies.back());
    return failures == 0 ? 0 : 1;
}

} // namespace server
