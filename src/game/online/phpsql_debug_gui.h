#pragma once
/// A developer's mock-up of a chat between two players, drawn over the screen: the two names first, then
/// the history, a line to type, and buttons to send, refresh and leave. Nothing is sent anywhere. No screen
/// of the game has it; it works where its object is put in a scene.

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/render/dev_gui.h"
#include "engine/scene/component.h"

#include <string>

namespace game {

class PHPSQL_DebugGui : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// The title along the frame's top.
    static constexpr std::string_view TITLE = "Cogwrights chat";
    /// The scroll offset that keeps the history at its end.
    static constexpr engine::Vec2 HISTORY_AT_END{0, 7777};

    float refreshTimer = 0;     // s
    float refreshTimeLimit = 2; // s
    std::string history = "history text";
    std::string textFieldString;
    std::string yourName;
    std::string buddyName;
    bool hasAName = false;
    engine::Vec2 scrollPosition{0};

    /// One pass of the interface: the widgets of the present state, with what the pointer and keys did.
    void OnGui();

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    engine::DevGui _gui;
    engine::SubscriptionId _subscription = 0;
};

} // namespace game
