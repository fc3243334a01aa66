/*
 * Shows the gate's challenge and reports a tap on the close button to the gate that owns it.
 * Create stores the texts, Start lays out the board from them, and Open then grows it from nothing
 * to the scale that Start settled. CloseWindow shrinks the box and destroys it when the tween
 * ends. The close button's colliders are on only while the box stands still: they are off during
 * opening, shaking and closing.
 */
#include "game/screens/parental_gate_message_box.h"

#include "engine/animation/tweens.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/app/fade_screen.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/app/vantro_util.h"
#include "game/screens/menu_text_box.h"
#include "game/screens/parental_gate.h"

namespace game {

REGISTER_COMPONENT(ParentalGateMessageBox);

namespace {
constexpr double TEXT_DEPTH = -0.1; // the instruction lies just in front of the board

void PlaySound(const char* key) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(key);
}
} // namespace

// Returns null when the template cannot be made or lacks this component. The texts are only stored
// here; Start puts them on the board.
ParentalGateMessageBox* ParentalGateMessageBox::Create(const std::string& header, const std::string& instruction,
                                                       ParentalGate& owner) {
    engine::SceneObject* made = engine::Templates::Instantiate(TEMPLATE);
    ParentalGateMessageBox* box = made ? made->GetComponent<ParentalGateMessageBox>() : nullptr;
    if (!box) return nullptr;
    box->owner = &owner;
    box->headerText = header;
    box->instructionText = instruction;
    return box;
}

void ParentalGateMessageBox::Start() {
    TouchHandler::Start();
    if (engine::SceneObject* header = VantroUtil::GetChildByName(object(), "Header"))
        if (auto* text = header->GetComponent<engine::TextMesh>()) {
            text->text = headerText;
            // A long title is made smaller to stay on the board.
            const double width = text->LocalBounds().Size().x;
            if (width > MAX_HEADER_WIDTH) {
                // A title 600 wide gets 420 / 600 = 0.7 of its scale in x and y, so its
                // proportions stay.
                const double shrink = MAX_HEADER_WIDTH / width;
                const engine::Vec3 scale = header->transform().LocalScale();
                header->transform().SetLocalScale({scale.x * shrink, scale.y * shrink, scale.z});
            }
        }
    closeButton = VantroUtil::GetChildByName(object(), "CloseButton");
    SetCloseButtonHittable(false);

    instructionTextBox = MenuTextBox::Create({TEXT_BOX_SIZE, TEXT_BOX_SIZE}, instructionText,
                                             MenuTextBoxTextStyle::Normal, engine::Color(0, 0, 0, 1));
    if (instructionTextBox) {
        instructionTextBox->transform().SetParent(&transform());
        // Moved left by half its width, 200 for a width of 400, which centres a text box that
        // extends to the right from its origin.
        instructionTextBox->transform().SetLocalPosition({-0.5 * instructionTextBox->GetSize().x, 0, TEXT_DEPTH});
    }

    engine::Camera* camera = engine::Camera::Main();
    if (camera && camera->orthographicSize > DESIGN_ORTHOGRAPHIC_SIZE) {
        // A half height of 512 gives 512 / 384, about 1.33 times the size, so the box keeps its
        // share of a taller view. Smaller views leave the scale alone.
        const double grow = camera->orthographicSize / DESIGN_ORTHOGRAPHIC_SIZE;
        const engine::Vec3 scale = transform().LocalScale();
        transform().SetLocalScale({scale.x * grow, scale.y * grow, 1});
    }
    const double cameraZ = camera ? camera->transform().Position().z : 0;
    transform().SetPosition({0, 0, cameraZ + BOX_CAMERA_OFFSET});
    // Must come last, since Open takes the current scale as the size to grow to.
    Open();
}

void ParentalGateMessageBox::Open() {
    PlaySound(SFX::popup);
    // A dim that is already up belongs to another screen: it is only moved behind this box, and
    // closing puts it back instead of fading it out.
    if (FadeScreen::FadePlaneIsActive()) {
        FadeScreen::UpdatePosition(FADE_CAMERA_OFFSET);
        fadeOutOnClose = false;
    } else {
        FadeScreen::Fade(0, DIM_ALPHA, float(ParentalGate::BOX_TIME), FADE_CAMERA_OFFSET);
    }
    openScale = transform().LocalScale();
    transform().SetLocalScale(engine::Vec3(0));
    // The tween may outlast the box, so its end checks a reference instead of using `this`.
    engine::Ref<ParentalGateMessageBox> self(this);
    engine::Tweens::Scale(transform(), openScale, ParentalGate::BOX_TIME)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self] {
            if (!self) return;
            self->SetCloseButtonHittable(true);
            self->isOpening = false;
        });
}

// Both the close button and the gate's routine call this; the first call does the work and later
// ones return at once.
void ParentalGateMessageBox::CloseWindow() {
    if (isClosing) return;
    isClosing = true;
    SetCloseButtonHittable(false);
    StopRoutine("Shake");
    if (fadeOutOnClose) FadeScreen::Fade(DIM_ALPHA, 0, float(ParentalGate::BOX_TIME), FADE_CAMERA_OFFSET);
    // An opening or shaking tween still running would fight the shrink, so it is ended first.
    engine::Tweens::Kill(object());
    const bool returnFade = !fadeOutOnClose;
    engine::Ref<engine::SceneObject> box = &object();
    engine::Tweens::Scale(transform(), engine::Vec3(0), ParentalGate::BOX_TIME)
        .SetEase(engine::Ease::InBack)
        .OnComplete([box, returnFade] {
            // A dim borrowed from another screen goes back to its place only once the box has
            // shrunk away.
            if (returnFade) FadeScreen::ReturnToPreviousPosition();
            if (box) engine::SceneObject::Destroy(box.Get());
        });
}

// Before Start there is no text box yet; the stored text is then what Start shows.
void ParentalGateMessageBox::ShowNewInstruction(const std::string& text) {
    instructionText = text;
    if (!instructionTextBox) return;
    instructionTextBox->UpdateText(text);
    // The new text may change the width, so the box is centred again.
    instructionTextBox->transform().SetLocalPosition({-0.5 * instructionTextBox->GetSize().x, 0, TEXT_DEPTH});
}

// Returns at once while the shake runs on. The routine has a name so that CloseWindow can stop it.
double ParentalGateMessageBox::ShakeWindow(double seconds) {
    StartRoutine("Shake", Shake(seconds));
    return seconds;
}

engine::Routine ParentalGateMessageBox::Shake(double seconds) {
    SetCloseButtonHittable(false);
    engine::Tweens::ShakeRotation(transform(), SHAKE_ROTATION, seconds);
    engine::Tweens::ShakePosition(transform(), SHAKE_POSITION, seconds);
    co_await engine::Seconds(seconds);
    // A close that began during the shake keeps the button off.
    if (!isClosing) SetCloseButtonHittable(true);
}

void ParentalGateMessageBox::OnBeganTouch(const GenericTouch& touch, int) {
    if (!closeButton || isClosing || !TouchHitSceneObject(touch, closeButton.Get())) return;
    PlaySound(SFX::button_click);
    engine::Tweens::PunchScale(closeButton->transform(), CLOSE_PUNCH, CLOSE_PUNCH_TIME);
    // The gate hears of the close first, so its routine ends the attempt as not passed.
    if (owner) owner->OnManualClose();
    CloseWindow();
}

void ParentalGateMessageBox::SetCloseButtonHittable(bool hittable) {
    if (!closeButton) return;
    for (engine::Collider* collider : closeButton->GetComponents<engine::Collider>()) collider->SetEnabled(hittable);
}

} // namespace game
