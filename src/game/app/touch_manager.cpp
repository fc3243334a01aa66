#include "game/app/touch_manager.h"

namespace game {

TouchManager& TouchManager::Instance() {
    std::lock_guard lock(padlock);
    // Never freed: subscribers of every scene come and go on it until the process ends.
    if (!referance) referance = new TouchManager();
    return *referance;
}

} // namespace game
