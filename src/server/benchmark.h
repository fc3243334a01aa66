#pragma once
/// `cogwrights-server --bench`: how fast friend-status polls are answered on loopback.

namespace server {

struct ServerOptions;

/// Fills a scratch database with 10,000 players, serves it on a free loopback port and sends friend-status
/// polls at a fixed rate from many connections; prints the figures as one line of JSON. Exit status 0
/// when every poll was answered.
int RunBenchmark(const ServerOptions& options);

} // namespace server
