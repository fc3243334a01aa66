#pragma once
/// A notice that bounces in, floats 350 units upward and fades away: "Progress cleared!" after a reset.
///
///     EventMessage::Show(EventMessageType::ProgressCleared);
///
/// The template "GUI/EventMessage" places it in front of the menu strip; nothing else moves it. A text
/// wider than the view is broken into rows at its blanks.

#include "game/screens/event_message_type.h"
#include "game/screens/floating_message.h"

#include <string>
#include <string_view>

namespace game {

class EventMessage : public FloatingMessage {
public:
    void Describe(engine::Fields& fields) override;

    static constexpr std::string_view TEMPLATE = "GUI/EventMessage";
    static void Show(EventMessageType eventMessageType);

    /// The rows of `text` when it measures `width` against a limit `maxWidth`: broken before each word
    /// that would end past the limit, with a blank after every word.
    static std::string BreakIntoRows(std::string_view text, double width, double maxWidth);

    EventMessageType eventType = EventMessageType::ProgressCleared;

private:
    void Start() override;
    /// The share of the view's width that the text may take.
    static constexpr double MAX_VIEW_WIDTH = 0.95;
    static constexpr Timing TIMING{1.0, 1.5, 2.0, 2.0};
};

} // namespace game
