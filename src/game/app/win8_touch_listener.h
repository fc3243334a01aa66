#pragma once
/// Takes touches from the Windows 8 touch plug-in instead of the platform: it sets the plug-in up,
/// trying again each frame until that works, and turns every native touch event into a one-touch array
/// raised through `TouchManager`'s general event, so that every touch handler gets it as usual.

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/app/generic_touch.h"
#include "game/app/touch_data.h"

#include <map>
#include <memory>
#include <string>

namespace game {

class Win8TouchListener : public engine::Component {
public:
    /// What the plug-in last answered; -666 before it was asked.
    int _initOutput = -666;
    int _hookOutput = -666;
    /// The running process's name, which the plug-in is set up for.
    std::string _appName;
    bool _isInitialized = false;
    bool _isHooked = false;
    bool _touchDelegateReady = false;
    /// The last position of each finger down, in screen points from the bottom left.
    static inline std::unique_ptr<std::map<int, engine::Vec3>> _previousPositions;

    /// Handles one native touch event: raises it as one touch of the general event.
    static void OnTouch(TouchData touchData);
    /// The touch that a native event stands for, given the finger's last position.
    static GenericTouch ToGenericTouch(const TouchData& touchData, const engine::Vec3& previous, double screenHeight);

protected:
    void Start() override;

private:
    engine::Routine SetUpPlugin();
    /// The running process's name, from the system.
    static std::string ProcessName();
};

} // namespace game
