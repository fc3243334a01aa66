/*
 * Creates a notice from its template and gives it a text that fits the camera's view. The static
 * call only stores the type on the new component; Start later turns it into words, measures them,
 * breaks them into rows and starts the floating. The break is computed from an average character
 * width, so the text must be set once unbroken before it can be measured.
 */
#include "game/screens/event_message.h"

#include "engine/core/utf8.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/screens/localizations.h"

#include <vector>

namespace game {

REGISTER_COMPONENT(EventMessage);

void EventMessage::Describe(engine::Fields& fields) {
    FloatingMessage::Describe(fields);
    fields("eventType", eventType);
}

void EventMessage::Show(EventMessageType eventMessageType) {
    // The sound does not depend on the template: it plays even if no notice can be made.
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(SFX::save);
    engine::SceneObject* made = engine::Templates::Instantiate(TEMPLATE);
    if (!made) return;
    if (auto* message = made->GetComponent<EventMessage>()) message->eventType = eventMessageType;
}

void EventMessage::Start() {
    std::string text;
    if (eventType == EventMessageType::ProgressCleared) text = Localizations::GetProgressClearedMessage();
    SetText(text);
    const engine::Camera* camera = engine::Camera::Main();
    if (textMesh && camera) {
        // orthographicSize is half the view's height. At a size of 500 and an aspect of 1.5 the
        // view is 1500 wide and the limit 1425.
        const double limit = camera->View().Aspect() * 2 * camera->orthographicSize * MAX_VIEW_WIDTH;
        SetText(BreakIntoRows(text, textMesh->WorldBounds().Size().x, limit));
    }
    StartRoutine("Float", Float(TIMING));
}

std::string EventMessage::BreakIntoRows(std::string_view text, double width, double maxWidth) {
    const size_t characters = engine::utf8::Length(text);
    if (width <= maxWidth || characters == 0) return std::string(text);
    const double charWidth = width / double(characters);
    std::string rows;
    double x = 0;
    for (const std::string_view word : engine::utf8::Words(text)) {
        const double length = double(engine::utf8::Length(word));
        // Take "aaaa bbbb cccc" at 140 wide with a limit of 100, so 10 a character. The first two
        // words end at 40 and 90; the third would end at 140 and starts a new row. x includes the
        // blank after each word, but the test does not, so a word may end exactly at the limit.
        if (maxWidth < x + charWidth * length) {
            rows += '\n';
            x = charWidth * (length + 1);
        } else {
            x += charWidth * (length + 1);
        }
        rows += word;
        rows += ' ';
    }
    return rows;
}

} // namespace game
