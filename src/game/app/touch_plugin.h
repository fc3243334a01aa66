#pragma once
/// The native touch plug-in "Win8Touch" of Windows 8 touch screens, reached through its entry points.
/// Other platforms have none: `Current()` is then null, and the platform's own touch input is used.

#include "game/app/touch_data.h"

#include <functional>
#include <memory>
#include <string_view>

namespace game {

class TouchPlugin {
public:
    using TouchHandlingFunction = std::function<void(TouchData)>;

    virtual ~TouchPlugin() = default;

    /// Prepares the plug-in for the process of that name; negative on failure.
    virtual int Initialise(std::string_view appName) = 0;
    /// Starts taking the window's touches; negative on failure.
    virtual int Hook() = 0;
    /// Turns off the system's own touch feedback; whether that worked.
    virtual bool RemoveFeedback() = 0;
    /// Where every touch event goes, synchronously, on the main thread.
    virtual void SetTouchHandlingFunction(TouchHandlingFunction function) = 0;
    virtual int Destroy() = 0;

    /// The plug-in of this platform, or null when there is none.
    static TouchPlugin* Current() { return instance.get(); }
    /// Puts in a plug-in (or none), for the platforms that have one and for tests.
    static void SetCurrent(std::unique_ptr<TouchPlugin> plugin) { instance = std::move(plugin); }

private:
    static inline std::unique_ptr<TouchPlugin> instance;
};

} // namespace game
