/*
 * Sets up the touch plug-in and passes its events on to the game's touch handlers. Start launches
 * a routine that initialises, hooks and at last registers OnTouch; flags remember the finished
 * steps, so a retry repeats only what failed. From then on OnTouch converts each event with
 * ToGenericTouch and raises it through TouchManager. The finger positions are static because
 * OnTouch runs without an instance.
 */
#include "game/app/win8_touch_listener.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/render_system.h"
#include "game/app/touch_manager.h"
#include "game/app/touch_plugin.h"

#include <fstream>

namespace game {

REGISTER_COMPONENT(Win8TouchListener);

void Win8TouchListener::Start() {
    _previousPositions = std::make_unique<std::map<int, engine::Vec3>>();
    _appName = ProcessName();
    StartRoutine("SetUpPlugin", SetUpPlugin());
}

std::string Win8TouchListener::ProcessName() {
    std::string name;
    // Extraction stops at the first blank, and the name stays empty if the file cannot be read.
    std::ifstream("/proc/self/comm") >> name;
    return name;
}

engine::Routine Win8TouchListener::SetUpPlugin() {
    TouchPlugin* plugin = TouchPlugin::Current();
    if (!plugin) {
        engine::Log::Info("No touch plug-in on this platform; touches come from the platform");
        co_return;
    }
    while (!_touchDelegateReady) {
        if (!_isInitialized) {
            // Without a name the plug-in is not called at all; the routine just waits for the next
            // frame.
            if (_appName.empty()) {
                co_await engine::NextFrame();
                continue;
            }
            _initOutput = plugin->Initialise(_appName);
            if (_initOutput < 0) {
                engine::Log::Warn("Failed to initialize!");
                co_await engine::NextFrame();
                continue;
            }
            _isInitialized = true;
        }
        if (!_isHooked) {
            _hookOutput = plugin->Hook();
            // A failed hook falls through to the wait at the loop's end. Initialise is not
            // repeated then, since _isInitialized is already set.
            if (_hookOutput < 0)
                engine::Log::Warn("Failed to Hook!");
            else
                _isHooked = true;
        }
        if (_isInitialized && _isHooked) {
            engine::Log::Info("RemoveFeedback: {}", plugin->RemoveFeedback() ? "True" : "False");
            // Registered last, after both steps have succeeded; setting the ready flag then ends
            // the loop.
            plugin->SetTouchHandlingFunction(&Win8TouchListener::OnTouch);
            _touchDelegateReady = true;
        }
        co_await engine::NextFrame();
    }
}

GenericTouch Win8TouchListener::ToGenericTouch(const TouchData& touchData, const engine::Vec3& previous,
                                               double screenHeight) {
    GenericTouch touch;
    touch.fingerId = touchData.id;
    // Flips y so that it grows upward: on a screen 1080 high, a native y of 200 becomes 880.
    touch.position = {double(touchData.x), screenHeight - touchData.y, 0};
    touch.deltaPosition = touch.position - previous;
    // The fixed frame length, not the time measured since the finger's last event.
    touch.deltaTime = static_cast<float>(engine::Time::FRAME);
    touch.tapCount = 1;
    switch (touchData.type) {
    case TouchData::MOVE:
        touch.phase = GenericTouchPhase::Moved;
        break;
    case TouchData::UP:
        touch.phase = GenericTouchPhase::Ended;
        break;
    default:
        touch.phase = GenericTouchPhase::Began;
        break;
    }
    return touch;
}

void Win8TouchListener::OnTouch(TouchData touchData) {
    // Makes the map on demand, so an event can be handled before any Start has run.
    if (!_previousPositions) _previousPositions = std::make_unique<std::map<int, engine::Vec3>>();
    std::map<int, engine::Vec3>& positions = *_previousPositions;
    const auto known = positions.find(touchData.id);
    // Read before the map is updated below; afterwards a move would be compared with itself and
    // its delta would be zero.
    const engine::Vec3 previous = known != positions.end() ? known->second : engine::Vec3(0);
    engine::Log::Debug("touchData: {}", touchData.ToString());
    const GenericTouch touch = ToGenericTouch(touchData, previous, engine::RenderSystem::ScreenSize().y);
    // Lifting a finger forgets its position, so a later touch with the same id does not start from
    // the old one.
    if (touchData.type == TouchData::MOVE || touchData.type == TouchData::DOWN)
        positions[touchData.id] = touch.position;
    else if (touchData.type == TouchData::UP)
        positions.erase(touchData.id);
    TouchManager::Instance().ThrowGeneralTouchEvent({touch});
}

} // namespace game
