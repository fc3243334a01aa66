/*
 * Drains SDL's event queue and rewrites what counts as input in the game's own terms. Poll passes
 * each event to Translate, which appends the input events and reports whether it consumed the
 * event; the rest goes to the handler in _other. Pointer and finger positions pass through
 * ToScreen, and _fingers remembers between polls which small number each finger holds, so a
 * finger's landing has to be translated before its moves and its lift.
 */
#include "engine/input/sdl_input_source.h"

#include "engine/core/log.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

// The logical screen the game lays itself out on, in pixels. Used until the window installs its mapping.
constexpr double LOGICAL_WIDTH = 1280;
constexpr double LOGICAL_HEIGHT = 720;

/// Touchpads report fingers too, but there the mouse is the pointer: only screens count.
bool IsScreen(SDL_TouchID device) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return true; // touch devices are known only with video running
    // Only the two indirect kinds are turned away, so a device whose type SDL cannot tell still
    // counts as a screen here, while HasTouchScreen insists on a direct one.
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(device);
    return type != SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE && type != SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

// The game's button numbers: left 0, middle 1, right 2. Other buttons, such as those on the side
// of a mouse, give -1, and Translate drops them.
int ButtonNumber(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_MIDDLE:
        return 1;
    case SDL_BUTTON_RIGHT:
        return 2;
    default:
        return -1;
    }
}

std::string KeyName(SDL_Keycode key) {
    if (key == SDLK_AC_BACK) return "Escape"; // a phone's back key is the game's back key
    return SDL_GetKeyName(key);
}

} // namespace

SdlInputSource::SdlInputSource() {
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0)
            Log::Error("Input: cannot start event handling: {}", SDL_GetError());
        else
            _ownsEvents = true;
    }
}

SdlInputSource::~SdlInputSource() {
    if (_ownsEvents) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void SdlInputSource::Poll(std::vector<InputEvent>& events) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        const bool input = Translate(event, events);
        // Window events go to the handler even when Translate used them, so a focus change reaches
        // both the game and the window.
        if ((!input || event.type == SDL_WINDOWEVENT) && _other) _other(event);
    }
}

bool SdlInputSource::HasTouchScreen() const {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    const int devices = SDL_GetNumTouchDevices();
    for (int i = 0; i < devices; ++i) {
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT) return true;
    }
    return false;
}

void SdlInputSource::SetTextEntry(bool on) {
    // A desktop types through its own keyboard all the time; only a phone's keyboard comes and goes.
    if (on || !SDL_HasScreenKeyboardSupport())
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

// Without a mapping the window is stretched over the logical screen and the rows are flipped: in a
// 640x360 window the point (160, 90) becomes x = 160 / 640 * 1280 = 320 and y = 720 - 90 / 360 *
// 720 = 540. An unknown window id falls back to the logical size.
Vec2 SdlInputSource::ToScreen(uint32_t windowId, Vec2 point, bool fraction) const {
    int width = static_cast<int>(LOGICAL_WIDTH), height = static_cast<int>(LOGICAL_HEIGHT);
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &width, &height);
    // Keeps the divisions below from dividing by zero when a window reports no size.
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Fractions become window coordinates first, because the mapping takes its points in those.
    if (fraction) point *= Vec2(width, height);
    if (_mapping) return _mapping(point);
    return {point.x / width * LOGICAL_WIDTH, LOGICAL_HEIGHT - point.y / height * LOGICAL_HEIGHT};
}

// Looks a finger up by device and id together, since two devices may use the same id. A new number
// is given only on landing: with 0 and 2 taken, the next finger gets 1. A move or lift of a finger
// that was not seen landing gives -1, and Translate drops it.
int SdlInputSource::FingerNumber(int64_t device, int64_t finger, bool landing) {
    const std::pair<int64_t, int64_t> key{device, finger};
    auto it = std::find_if(_fingers.begin(), _fingers.end(), [&](const auto& f) { return f.first == key; });
    if (it != _fingers.end()) return it->second;
    if (!landing) return -1;
    int number = 0;
    while (std::any_of(_fingers.begin(), _fingers.end(), [number](const auto& f) { return f.second == number; }))
        ++number;
    _fingers.emplace_back(key, number);
    return number;
}

bool SdlInputSource::Translate(const SDL_Event& event, std::vector<InputEvent>& out) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        out.push_back(InputEvent::PointerMove(ToScreen(event.motion.windowID, Vec2(event.motion.x, event.motion.y))));
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const int button = ButtonNumber(event.button.button);
        // Returning true without an event marks it as consumed, so it does not go on to the other
        // handler.
        if (button < 0) return true;
        out.push_back(InputEvent::PointerButton(button, event.type == SDL_MOUSEBUTTONDOWN,
                                                ToScreen(event.button.windowID, Vec2(event.button.x, event.button.y))));
        return true;
    }
    case SDL_MOUSEWHEEL: {
        // With flipped scrolling SDL reports the values negated; multiplying by -1 restores the
        // usual direction.
        const double flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
        out.push_back(InputEvent::Wheel(Vec2(event.wheel.preciseX, event.wheel.preciseY) * flip));
        return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
        if (!IsScreen(event.tfinger.touchId)) return true;
        const bool down = event.type == SDL_FINGERDOWN;
        const int number = FingerNumber(event.tfinger.touchId, event.tfinger.fingerId, down);
        if (number < 0) return true;
        const Vec2 position = ToScreen(event.tfinger.windowID, Vec2(event.tfinger.x, event.tfinger.y), true);
        if (event.type == SDL_FINGERMOTION) {
            out.push_back(InputEvent::FingerMove(number, position));
        } else {
            out.push_back(InputEvent::Finger(number, down, position));
            if (!down) {
                // The number is freed only after the lift has been reported under it; the next
                // finger to land may then reuse it.
                std::erase_if(_fingers, [number](const auto& f) { return f.second == number; });
            }
        }
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A held key makes the system send repeated presses; only the first one becomes an event.
        if (event.key.repeat) return true;
        out.push_back(InputEvent::Key(KeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN));
        return true;
    case SDL_TEXTINPUT:
        out.push_back(InputEvent::Text(event.text.text));
        return true;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            out.push_back(InputEvent::Focus(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED));
            return true;
        }
        return false;
    // Going to the background is reported as losing the focus and coming back as gaining it, so
    // the game handles both alike.
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        out.push_back(InputEvent::Focus(event.type == SDL_APP_DIDENTERFOREGROUND));
        return true;
    default:
        return false;
    }
}

} // namespace engine
