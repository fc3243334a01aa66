#pragma once
/// Input from the platform's event queue: mouse, wheel, fingers, keys, text entry and the window's focus.
///
/// It is the one place that empties the queue. Events that are not input (the window being resized or
/// closed) are handed to `SetOtherEvents`, so the window sees them too.

#include "engine/input/input_source.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

union SDL_Event;

namespace engine {

class SdlInputSource : public InputSource {
public:
    /// Maps a point of the window (window coordinates from the top left, as events give them) to logical
    /// screen pixels from the bottom left. The window sets it to account for its letterbox; until then the
    /// whole window is taken as the 1280x720 screen.
    using ScreenMapping = std::function<Vec2(Vec2 windowPoint)>;

    /// Starts the platform's event handling if nothing has yet.
    SdlInputSource();
    ~SdlInputSource() override;

    void SetScreenMapping(ScreenMapping mapping) { _mapping = std::move(mapping); }
    void SetOtherEvents(std::function<void(const SDL_Event&)> handler) { _other = std::move(handler); }

    void Poll(std::vector<InputEvent>& events) override;
    bool HasTouchScreen() const override;
    void SetTextEntry(bool on) override;

    /// Turns one platform event into input events; false when it is not input.
    bool Translate(const SDL_Event& event, std::vector<InputEvent>& out);

private:
    int FingerNumber(int64_t device, int64_t finger, bool landing);
    /// A point of a window, in its coordinates, as a screen point; `fraction` gives it as parts of the
    /// window's size instead (fingers come that way).
    Vec2 ToScreen(uint32_t windowId, Vec2 point, bool fraction = false) const;

    ScreenMapping _mapping;
    std::function<void(const SDL_Event&)> _other;
    /// Platform finger ids are large and arbitrary; the game sees the lowest free small number instead.
    std::vector<std::pair<std::pair<int64_t, int64_t>, int>> _fingers;
    bool _ownsEvents = false;
};

} // namespace engine
