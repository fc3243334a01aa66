/*
 * Swaps two lid objects to show the bin open or closed, triggers the swallowing animation, and
 * runs an info bubble as a routine. A tap on the bin starts the routine, which puts up the bubble,
 * dims the screen and waits on `showingInfoBubble`; the next tap clears that flag and lets the
 * routine fold everything away.
 */
#include "game/online/trash_can.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "game/screens/fade_master.h"
#include "game/screens/fade_master_fade_plane.h"

namespace game {

REGISTER_COMPONENT(TrashCan);

void TrashCan::Start() {
    TouchHandler::Start();
    instance = this;
    if (engine::Transform* closed = transform().Find("TrashCanLidClosed")) lidClosed = &closed->object();
    if (engine::Transform* open = transform().Find("TrashCanLidOpen")) lidOpen = &open->object();
    bubbleParent = transform().Find("BubblePosition");
    if (lidOpen) lidOpen->SetActive(false);
    animator = GetComponent<engine::Animator>();
}

void TrashCan::OnDestroy() {
    // A newer bin may already have taken `instance`, so it is cleared only by the bin that holds
    // it.
    if (instance.Get() == this) instance = nullptr;
}

void TrashCan::Open() {
    if (isOpen) return;
    if (lidClosed) lidClosed->SetActive(false);
    if (lidOpen) lidOpen->SetActive(true);
    isOpen = true;
}

void TrashCan::Close() {
    if (!isOpen) return;
    if (lidClosed) lidClosed->SetActive(true);
    if (lidOpen) lidOpen->SetActive(false);
    isOpen = false;
}

void TrashCan::PlayTrashAnimation() {
    if (animator) animator->SetTrigger("PlayTrashCan");
}

void TrashCan::OnBeganTouch(const GenericTouch& touch, int) {
    // Two flags are needed: `showingInfoBubble` drops at the closing tap, `showRoutineRunning`
    // only after the 0.5 s fade. A tap in between starts no second routine, which would overwrite
    // `_bubble` before the first one destroyed it.
    if (showingInfoBubble) {
        showingInfoBubble = false; // a tap anywhere sends the bubble away
        return;
    }
    if (!showRoutineRunning && TouchHitSceneObject(touch, &object())) StartRoutine("ShowInfoBubble", ShowInfoBubble());
}

engine::Routine TrashCan::ShowInfoBubble() {
    showRoutineRunning = true;
    showingInfoBubble = true;
    _bubble = engine::Templates::Instantiate(BUBBLE_TEMPLATE, bubbleParent ? bubbleParent : &transform());
    engine::Ref<FadeMasterFadePlane> plane;
    if (_bubble) {
        _bubble->transform().SetLocalPosition({0, 0, 0});
        if (auto* bubbleAnimator = _bubble->GetComponent<engine::Animator>())
            bubbleAnimator->SetBool("ConsequenceBubbleUp", true);
        plane = FadeMaster::Fade(0, DIM_ALPHA, FADE_TIME, _bubble->transform(), nullptr, 0);
    }
    while (showingInfoBubble) co_await engine::NextFrame();
    if (_bubble)
        if (auto* bubbleAnimator = _bubble->GetComponent<engine::Animator>())
            bubbleAnimator->SetBool("ConsequenceBubbleUp", false);
    if (plane) plane->Fade(DIM_ALPHA, 0, FADE_TIME, nullptr);
    // The bubble stays alive until its folding and the fade have had their time.
    co_await engine::Seconds(FADE_TIME);
    if (_bubble) engine::SceneObject::Destroy(_bubble.Get());
    _bubble = nullptr;
    showRoutineRunning = false;
}

} // namespace game
