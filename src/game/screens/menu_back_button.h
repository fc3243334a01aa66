#pragma once
/// A picture button that goes back a screen, as the back key does: from a map to the chapters.

#include "game/app/touch_handler.h"

#include <string>

namespace game {

class MenuBackButton : public TouchHandler {
public:
    void Describe(engine::Fields& fields) override;

    /// How much the button grows when pressed; it stays grown, as it is about to leave.
    static constexpr double PRESS_GROWTH = 1.1;

    /// The back action of the scene flow.
    void GoBack();
    /// Holds the button back from acting; the message is not shown.
    void DemandUserAuthorization(const std::string& message) { demandUserAuthorization = true; }
    void Authorize() {}

    bool demandUserAuthorization = false;

protected:
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;
};

} // namespace game
