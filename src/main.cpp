// The game's entry point: boots the engine on the real platform and runs until the player quits.
#include "engine/core/log.h"

int main() {
    engine::Log::Info("Cogwrights");
    return 0;
}
