#pragma once
/// The shorter notice of a reset: "Progress cleared!" bounces in, floats upward and is gone in under
/// two seconds. `EventMessage` is the one the settings use.

#include "game/screens/floating_message.h"

#include <string_view>

namespace game {

class ProgressClearedMessage : public FloatingMessage {
public:
    static constexpr std::string_view TEMPLATE = "GUI/ProgressClearedMessage";
    static void Show();

private:
    void Start() override;
    static constexpr Timing TIMING{0.75, 0.76, 1.0, 1.0};
};

} // namespace game
