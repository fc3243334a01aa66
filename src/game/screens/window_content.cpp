/*
 * Registers the window's content object as a described field.
 */
#include "game/screens/window_content.h"

#include "engine/scene/scene_object.h"

namespace game {

void WindowContent::Describe(engine::Fields& fields) { fields("content", content); }

} // namespace game
