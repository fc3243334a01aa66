/*
 * Passes the environment to the online services on start; the callback captures nothing, so it
 * does not rely on this component still existing.
 */
#include "game/app/initialize_services.h"

#include "engine/core/log.h"
#include "game/app/online_services.h"

namespace game {

REGISTER_COMPONENT(InitializeServices);

void InitializeServices::Start() {
    OnlineServices::Current().Initialize(environment, [](bool ok, const std::string& error) {
        if (!ok) engine::Log::Warn("The online services did not start: {}", error);
    });
}

} // namespace game
