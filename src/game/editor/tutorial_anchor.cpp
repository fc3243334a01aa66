/*
 * Prepares a marked place at start and reveals it on request. Start either removes the whole
 * object or adds the point for the bubble and hides the drawing; ShowHint later turns the drawing
 * on and aims a new bubble at that point, so it relies on Start having run.
 */
#include "game/editor/tutorial_anchor.h"

#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/editor/menu_hint.h"
#include "game/editor/tutorial.h"

namespace game {

namespace {

// Searches depth first from the object itself and accepts a name that merely contains the anchor's
// name.
engine::SceneObject* FindHintAnchor(engine::SceneObject& object) {
    if (object.Name().find(TutorialAnchor::HINT_ANCHOR_NAME) != std::string::npos) return &object;
    for (engine::Transform* child : object.transform().Children())
        if (engine::SceneObject* found = FindHintAnchor(child->object())) return found;
    return nullptr;
}

} // namespace

void TutorialAnchor::Start() {
    if (RemovedWithoutTutorial() && !Tutorial::Current()) {
        engine::SceneObject::Destroy(&object());
        return;
    }
    _transform = &transform();
    engine::SceneObject& anchor = engine::SceneObject::Create(HINT_ANCHOR_NAME, _transform);
    // A local position, so the point moves with the place.
    anchor.transform().SetLocalPosition(HintAnchorPosition());
    SetRenderersTo(false);
}

void TutorialAnchor::SetRenderersTo(bool visible) {
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(true)) renderer->SetEnabled(visible);
}

engine::SceneObject* TutorialAnchor::ShowHint() {
    SetRenderersTo(true);
    engine::SceneObject* anchor = FindHintAnchor(object());
    engine::SceneObject* hint = Tutorial::MakeHint(HintText(), Direction(), Type());
    if (hint && anchor)
        if (MenuHint* bubble = hint->GetComponent<MenuHint>())
            bubble->positionOfObjectInWorldSpace = anchor->transform().Position();
    return hint;
}

} // namespace game
