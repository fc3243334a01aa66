/*
 * Looks up the current engine on each call, which aborts if none exists.
 */
#include "engine/input/input.h"

#include "engine/engine.h"

namespace engine {

InputSystem& Input::System() { return Engine::Current().input(); }

} // namespace engine
