/*
 * Passes on the platform setting for the old data folder, asked anew at each call.
 */
#include "game/app/android_path_holder.h"

#include "engine/engine.h"
#include "engine/platform/platform_settings.h"

namespace game {

std::string AndroidPathHolder::AndroidLocalDirPath() { return engine::Engine::Current().settings().OldDataFolder(); }

} // namespace game
