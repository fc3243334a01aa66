#pragma once
/// "Invention saved!": after a save the words bounce in in front of the level camera, float up, fade and
/// are gone about 1.76 s after they appeared. Each save shows its own.
///
///     InventionSavedMessage::Show();   // with the save sound

#include "game/screens/floating_message.h"

#include <string_view>

namespace game {

class InventionSavedMessage : public FloatingMessage {
public:
    static constexpr std::string_view TEMPLATE = "GUI/SaveMessage";
    /// Plays the save sound and shows a new message.
    static void Show();
    /// Both texts in the current language.
    void Localize();

    /// Where the message hangs under the main camera, world units: in front of the play area's parts.
    static constexpr engine::Vec3 CAMERA_LOCAL_POSITION{0, 0, 140};

private:
    void Start() override;
    /// Grows in 0.75 s, waits 0.76 s, then rises 1 unit (about a third of the view) and fades in 1 s.
    static constexpr Timing TIMING{0.75, 0.76, 1.0, 1.0, 1.0};
};

} // namespace game
