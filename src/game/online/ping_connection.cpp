/*
 * An endless routine opens one connection per pass, waits frame by frame for its callback or the
 * deadline, cancels the request and publishes the verdict in a static flag.
 */
#include "game/online/ping_connection.h"

#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/net/http_client.h"
#include "engine/net/http_response.h"
#include "engine/platform/platform_settings.h"

#include <memory>

namespace game {

REGISTER_COMPONENT(PingConnection);

void PingConnection::OnDestroy() {
    if (_ping) engine::Engine::Current().http().Cancel(_ping);
}

engine::Routine PingConnection::PingPong() {
    engine::Engine& engine = engine::Engine::Current();
    const std::string host = engine.settings().Value("PING_HOST").value_or(engine.settings().ServerAddress());
    for (;;) {
        // The callback shares ownership of this flag, so it stays valid however long the callback
        // is kept, and a new pass starts from a fresh false.
        auto answered = std::make_shared<bool>(false);
        _ping =
            engine.http().Connect(host, this, [answered](const engine::HttpResponse& reply) { *answered = reply.ok; });
        double remaining = PING_TIMEOUT;
        while (!*answered && remaining > 0) {
            co_await engine::NextFrame();
            remaining -= engine::Time::Delta();
        }
        engine.http().Cancel(_ping);
        _ping = 0;
        hasConneciton = *answered;
        if (*answered) co_await engine::Seconds(PING_INTERVAL);
    }
}

} // namespace game
