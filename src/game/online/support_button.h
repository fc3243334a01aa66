#pragma once
/// The help button of the my-inventions screen: after a question and the grown-ups' gate it opens the
/// maker's support page in the player's own browser. Gone in the Steam edition.

#include "engine/core/object.h"
#include "game/app/touch_handler.h"

namespace engine {
class SceneObject;
}

namespace game {

class ParentalGate;

class SupportButton : public TouchHandler {
public:
    /// The button's punch when pressed, and its length, s.
    static constexpr engine::Vec3 PRESS_PUNCH{0.2, 0.2, 0};
    static constexpr double PRESS_PUNCH_TIME = 0.5;
    /// The page asked for from this screen.
    static constexpr std::string_view SUPPORT_SCENE = "share";

    engine::Ref<ParentalGate> parentalGate;
    /// A question or a gate attempt is under way; taps wait for it.
    bool pressed = false;

    void OnYesNoPopupClosed(bool answer);
    void OnParentalGateEntryAttemtCompleted(bool success);
    /// Opens the support page.
    void GoToSupport();

protected:
    void Start() override;
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;
};

} // namespace game
