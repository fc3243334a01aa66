/*
 * Draws a small chat window over the picture and handles its input in the same pass. While
 * enabled, it is subscribed to the overlay drawing, which calls `OnGui`; that method lays out each
 * control anew and acts at once on its result. `hasAName` chooses between the page for the two
 * names and the chat page, whose messages are added to the local `history`.
 */
#include "game/online/phpsql_debug_gui.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"

#include <cmath>

namespace game {

REGISTER_COMPONENT(PHPSQL_DebugGui);

void PHPSQL_DebugGui::Describe(engine::Fields& fields) {
    fields("refreshTimer", refreshTimer)("refreshTimeLimit", refreshTimeLimit)("history", history)(
        "textFieldString", textFieldString)("yourName", yourName)("buddyName", buddyName)("hasAName", hasAName);
}

void PHPSQL_DebugGui::Start() { history.clear(); }

void PHPSQL_DebugGui::OnEnable() {
    if (engine::RenderSystem* render = engine::RenderSystem::Current())
        _subscription = render->drawOverlay.Subscribe(this, [this] { OnGui(); });
}

void PHPSQL_DebugGui::OnDisable() {
    if (engine::RenderSystem* render = engine::RenderSystem::Current()) render->drawOverlay.Unsubscribe(_subscription);
}

void PHPSQL_DebugGui::OnGui() {
    const engine::Vec2 screen = engine::RenderSystem::ScreenSize();
    // All sizes are multiples of `a`, 3% of the screen's width: at 1000 wide, `a` is 30 and the
    // text size 45.
    const double W = screen.x, H = screen.y, a = 0.03 * W;
    // The layout is written from the top left; the interface counts from the bottom left.
    auto at = [H](double x, double y, double width, double height) {
        // With H = 600, a box at y = 30 and 75 high gets its lower edge at 600 - 30 - 75 = 495.
        return engine::Rect{x, H - y - height, width, height};
    };
    // Mouse and keys are handed over before the first control, since each control answers as it is
    // drawn.
    _gui.Begin(engine::Input::MousePosition(), engine::Input::MouseButton(0));
    _gui.Typing(engine::Input::TypedText(), engine::Input::KeyDown("Backspace"));
    _gui.SetTextSize(std::floor(1.5 * a));
    _gui.BoxAt(at(a, a, W - 2 * a, H - 2 * a), TITLE);
    if (!hasAName) {
        _gui.LabelAt(at(W / 2 - 13 * a, H / 2 - 4 * a, 10 * a, 2.5 * a), "YourName: ");
        _gui.LabelAt(at(W / 2 - 13 * a, H / 2 - a, 10 * a, 2.5 * a), "BuddyName: ");
        _gui.TextFieldAt(at(W / 2, H / 2 - 4 * a, 12 * a, 2.5 * a), yourName);
        _gui.TextFieldAt(at(W / 2, H / 2 - a, 12 * a, 2.5 * a), buddyName);
        // The button comes first in the condition, so it is drawn even while a name is empty.
        if (_gui.ButtonAt(at(W / 2 - 13 * a, H / 2 + 2 * a, 25 * a, 2.5 * a), "CHAT") && !yourName.empty() &&
            !buddyName.empty())
            hasAName = true;
    } else {
        _gui.TextAreaAt(at(2 * a, 3.5 * a, W - 4 * a, H - 7 * a), history);
        scrollPosition = HISTORY_AT_END;
        _gui.TextFieldAt(at(a, H - 3.5 * a, W - 11 * a, 2.5 * a), textFieldString);
        if (_gui.ButtonAt(at(W - 10 * a, H - 6 * a, 9 * a, 2.5 * a), "REFRESH")) refreshTimer = refreshTimeLimit;
        if (_gui.ButtonAt(at(W - 10 * a, H - 3.5 * a, 9 * a, 2.5 * a), "SEND!") && !textFieldString.empty()) {
            history += "\n" + yourName + ": " + textFieldString;
            textFieldString.clear();
        }
        // The name page appears from the next pass on, as this one has already chosen its branch.
        if (_gui.ButtonAt(at(W - 11 * a, a, 10 * a, 2.5 * a), "Disconnect")) {
            yourName.clear();
            buddyName.clear();
            history.clear();
            hasAName = false;
        }
    }
    _gui.End();
}

void PHPSQL_DebugGui::LateUpdate() {
    // Counts down by the frame's time and starts over in the frame after it has dropped below
    // zero.
    if (refreshTimer < 0)
        refreshTimer = refreshTimeLimit;
    else
        refreshTimer -= float(engine::Time::Delta());
}

} // namespace game
