/*
 * Supplies the desktop's online services: one object, built on first use and shared by all
 * callers, whose `Initialize` reports success before it returns.
 */
#include "game/app/online_services.h"

namespace game {

namespace {

class DesktopServices : public OnlineServices {
public:
    void Initialize(const std::string&, std::function<void(bool, const std::string&)> done) override {
        if (done) done(true, {});
    }
};

} // namespace

OnlineServices& OnlineServices::Current() {
    static DesktopServices services;
    return services;
}

} // namespace game
