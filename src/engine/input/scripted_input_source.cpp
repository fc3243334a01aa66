/*
 * Turns scripted calls into InputEvents in one shared queue, which Poll hands over whole and in
 * call order. Positions go through Screen as they are queued, so the queue already holds
 * bottom-left coordinates: with the default height of 720, a script's y of 100 is stored as 620.
 */
#include "engine/input/scripted_input_source.h"

namespace engine {

void ScriptedInputSource::PointerDown(double x, double y) {
    _queued.push_back(InputEvent::PointerButton(0, true, Screen(x, y)));
}
void ScriptedInputSource::PointerMove(double x, double y) { _queued.push_back(InputEvent::PointerMove(Screen(x, y))); }
void ScriptedInputSource::PointerUp(double x, double y) {
    _queued.push_back(InputEvent::PointerButton(0, false, Screen(x, y)));
}
void ScriptedInputSource::FingerDown(int finger, double x, double y) {
    _queued.push_back(InputEvent::Finger(finger, true, Screen(x, y)));
}
void ScriptedInputSource::FingerMove(int finger, double x, double y) {
    _queued.push_back(InputEvent::FingerMove(finger, Screen(x, y)));
}
void ScriptedInputSource::FingerUp(int finger, double x, double y) {
    _queued.push_back(InputEvent::Finger(finger, false, Screen(x, y)));
}
void ScriptedInputSource::Wheel(double notches) { _queued.push_back(InputEvent::Wheel(Vec2(0, notches))); }
void ScriptedInputSource::KeyDown(std::string_view name) {
    _queued.push_back(InputEvent::Key(std::string(name), true));
}
void ScriptedInputSource::KeyUp(std::string_view name) { _queued.push_back(InputEvent::Key(std::string(name), false)); }

// One Poll delivers both events, the press ahead of the release.
void ScriptedInputSource::Key(std::string_view name) {
    KeyDown(name);
    KeyUp(name);
}

void ScriptedInputSource::Type(std::string_view text) { _queued.push_back(InputEvent::Text(std::string(text))); }
void ScriptedInputSource::Focus(bool focused) { _queued.push_back(InputEvent::Focus(focused)); }

// Appends behind whatever the caller already collected, then empties the queue so that no event is
// delivered twice.
void ScriptedInputSource::Poll(std::vector<InputEvent>& events) {
    events.insert(events.end(), _queued.begin(), _queued.end());
    _queued.clear();
}

} // namespace engine
