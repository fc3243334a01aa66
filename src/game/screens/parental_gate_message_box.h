#pragma once
/// The box of the parental gate: its title, the swipe it asks for and a close button, over a dim. It
/// opens itself when it starts, in front of the camera and of any open menu, and is destroyed once it
/// has closed.
///
///     ParentalGateMessageBox* box = ParentalGateMessageBox::Create(title, instruction, gate);
///     box->ShakeWindow(0.75);                  // a wrong swipe
///     box->ShowNewInstruction(nextInstruction);
///
/// Made from "GUI/ParentalGateMessageBox", which has the children "Header" (a text) and "CloseButton"
/// (with a collider).

#include "engine/core/object.h"
#include "game/app/touch_handler.h"

#include <string>
#include <string_view>

namespace engine {
class SceneObject;
}

namespace game {

class MenuTextBox;
class ParentalGate;

class ParentalGateMessageBox : public TouchHandler {
public:
    static constexpr std::string_view TEMPLATE = "GUI/ParentalGateMessageBox";
    /// How dark the screen behind the box gets, unless a menu had dimmed it already.
    static constexpr float DIM_ALPHA = 0.6f;
    /// How far in front of the camera the dim lies while the box shows; the box lies 1 unit in front.
    static constexpr double FADE_CAMERA_OFFSET = 2;
    static constexpr double BOX_CAMERA_OFFSET = 1;
    /// The camera half height that the box is drawn for; a taller view scales it up.
    static constexpr double DESIGN_ORTHOGRAPHIC_SIZE = 384;
    /// The widest the title may be on the board, in the box's own units.
    static constexpr double MAX_HEADER_WIDTH = 420;
    /// The instruction's text box, in the box's own units.
    static constexpr double TEXT_BOX_SIZE = 400;
    /// A shake: how far the box turns (degrees) and moves (units).
    static constexpr engine::Vec3 SHAKE_ROTATION{0, 0, 5};
    static constexpr engine::Vec3 SHAKE_POSITION{3, 3, 0};
    /// The close button's punch when it is hit.
    static constexpr engine::Vec3 CLOSE_PUNCH{0.35, 0.35, 0};
    static constexpr double CLOSE_PUNCH_TIME = 0.5; // s

    /// A new box for `owner` with a title and an instruction; it opens when it starts.
    static ParentalGateMessageBox* Create(const std::string& header, const std::string& instruction,
                                          ParentalGate& owner);

    void CloseWindow();
    /// Puts `text` in place of the instruction.
    void ShowNewInstruction(const std::string& text);
    /// Shakes the box for `seconds`, with the close button off meanwhile; returns `seconds`.
    double ShakeWindow(double seconds);
    bool IsOpening() const { return isOpening; }
    bool IsClosing() const { return isClosing; }

    const std::string& InstructionText() const { return instructionText; }
    engine::SceneObject* CloseButton() const { return closeButton.Get(); }

protected:
    void Start() override;
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;

private:
    void Open();
    void SetCloseButtonHittable(bool hittable);
    engine::Routine Shake(double seconds);

    engine::Ref<ParentalGate> owner;
    std::string instructionText = "Do something to continue!";
    std::string headerText = "Parental Gate";
    engine::Ref<engine::SceneObject> closeButton;
    engine::Ref<MenuTextBox> instructionTextBox;
    engine::Vec3 openScale{1};
    bool isClosing = false;
    bool isOpening = true;
    bool fadeOutOnClose = true;
};

} // namespace game
