/*
 * Runs a frame animation as a routine that switches renderers on and off. `PlayAnimation`, called
 * directly or through a clip event, finds the animation and starts the routine, which waits out a
 * running animation, shows its own steps in turn and ends in `Finish`. Stopping is cooperative:
 * `interrupted` is only a request, which the routine notices when it next resumes. The frames are
 * collected once, at the first enable unless `Initialize` is called sooner.
 */
#include "game/app/object_animator.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/app/obj_animator_event_handler.h"

#include <charconv>

namespace game {

REGISTER_COMPONENT(ObjectAnimator);

namespace {
constexpr const char* PLAY_ROUTINE = "PlayAnimationRoutine";
}

void ObjectAnimator::Describe(engine::Fields& fields) {
    fields("objectAnimations", objectAnimations)("defaultFrameName", defaultFrameName)("listenToAnimationEvents",
                                                                                       listenToAnimationEvents);
}

void ObjectAnimator::OnEnable() {
    if (!_sceneObject) {
        _sceneObject = &object();
        _transform = &transform();
        Initialize();
    }
    // Paired with the unsubscribe in `OnDisable`, so a disabled animator receives no requests.
    ObjAnimatorEventHandler::objectAnimatorEvent.Subscribe(this, &ObjectAnimator::OnObjectAnimatorEvent);
}

void ObjectAnimator::OnDisable() {
    // A routine stopped here never reaches `Finish`, so the lines below reset the state in its
    // place.
    StopAllRoutines();
    HideFrames();
    currentAnimation = nullptr;
    // Nothing runs any more, so nothing may read as playing or hold off the next animation.
    isPlaying = isAnimating = interrupted = false;
    ObjAnimatorEventHandler::objectAnimatorEvent.Unsubscribe(this);
}

void ObjectAnimator::OnDestroy() {
    for (ObjectFrame& frame : frameObjects) frame.renderers.clear();
}

int ObjectAnimator::FrameNumber(std::string_view name) {
    if (name.size() < 2) return -1;
    int number = -1;
    const auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), number);
    // The whole rest must be a number: "F12" gives 12, while "F1a" and a number too large for an
    // int give -1. The first character is not checked, so "X3" gives 3.
    return error == std::errc() && end == name.data() + name.size() ? number : -1;
}

void ObjectAnimator::Initialize() {
    if (isInitialized) return;
    isInitialized = true;
    const std::vector<engine::Transform*>& children = transform().Children();
    // One slot per child, filled by number and not by child order. With children F0, F1 and F3
    // there are slots 0 to 2: F3 is reported and left out, and slot 2 keeps no renderers.
    frameObjects.assign(children.size(), {});
    // Must be set before the `HideFrames` call below, which spares this index.
    defaultFrameIndex = defaultFrameName.empty() ? -1 : FrameNumber(defaultFrameName);
    for (engine::Transform* child : children) {
        const std::string& name = child->object().Name();
        const int number = FrameNumber(name);
        if (number < 0 || size_t(number) >= frameObjects.size()) {
            engine::Log::Warn("ObjectAnimator on {}: the child {} is not a frame numbered 0 to {}", object().Name(),
                              name, frameObjects.size() - 1);
            continue;
        }
        // Two children with the same number share a slot: the renderers of both are switched
        // together, and the later name is kept.
        ObjectFrame& frame = frameObjects[size_t(number)];
        frame.frameObjectName = name;
        for (engine::Renderer* renderer : child->object().GetComponentsInChildren<engine::Renderer>(true))
            frame.renderers.emplace_back(renderer);
    }
    HideFrames();
}

void ObjectAnimator::SetFrameVisible(ObjectFrame* frame, bool visible) {
    if (!frame) return;
    for (const engine::Ref<engine::Renderer>& renderer : frame->renderers)
        if (renderer) renderer->SetEnabled(visible);
}

void ObjectAnimator::SetFrameVisible(int frameIndex, bool visible) {
    // An index out of range is ignored, so callers can pass `defaultFrameIndex` unchecked even
    // when it is -1.
    if (frameIndex >= 0 && size_t(frameIndex) < frameObjects.size())
        SetFrameVisible(&frameObjects[size_t(frameIndex)], visible);
}

void ObjectAnimator::HideFrames() {
    // The default frame is left as it is, not switched on; callers that want it shown do that
    // themselves.
    for (size_t i = 0; i < frameObjects.size(); ++i)
        if (int(i) != defaultFrameIndex) SetFrameVisible(&frameObjects[i], false);
}

void ObjectAnimator::ShowDefaultFrame() {
    for (size_t i = 0; i < frameObjects.size(); ++i) SetFrameVisible(&frameObjects[i], int(i) == defaultFrameIndex);
}

void ObjectAnimator::HideFramesShowDefault() {
    HideFrames();
    SetFrameVisible(defaultFrameIndex, true);
}

ObjectFrame* ObjectAnimator::GetObjectFrame(const ObjectAnimation& anim, int animationFrameIndex) {
    if (animationFrameIndex < 0 || size_t(animationFrameIndex) >= anim.animationFrames.size()) return nullptr;
    // A step refers to its frame by number. In an animator with three children, a step with index
    // 4 yields null, so it draws nothing but still takes its duration.
    const int index = anim.animationFrames[size_t(animationFrameIndex)].index;
    if (index < 0 || size_t(index) >= frameObjects.size()) return nullptr;
    return &frameObjects[size_t(index)];
}

float ObjectAnimator::PlayAnimation(std::string_view animationName) {
    for (const ObjectAnimationAsset& anim : objectAnimations) {
        if (!anim || anim->name != animationName) continue;
        if (object().IsActiveInHierarchy()) StartRoutine(PLAY_ROUTINE, PlayAnimationRoutine(anim));
        // This is one pass only: a looping animation runs on beyond it, and the wait for an
        // earlier animation to end is not counted.
        return anim->duration;
    }
    return 0;
}

void ObjectAnimator::StopAnimation() {
    // Only the flag changes here; `IsPlaying` stays true until the routine reaches `Finish`.
    if (currentAnimation) interrupted = true;
}

void ObjectAnimator::StopAnimation(std::string_view animName) {
    if (currentAnimation && currentAnimation->name == animName) interrupted = true;
}

engine::Routine ObjectAnimator::PlayAnimationRoutine(ObjectAnimationAsset anim) {
    // Another animation ends itself at its next frame; this one then takes over.
    if (currentAnimation) {
        interrupted = true;
        while (currentAnimation && isAnimating) co_await engine::NextFrame();
    }
    currentAnimation = anim;
    // Cleared only after the wait, since the flag was raised for the previous animation. Left set,
    // it would cut this one off at its first step.
    interrupted = false;
    isPlaying = isAnimating = true;
    // `HideFrames` spares the default frame, so without this line it would be drawn together with
    // the steps.
    SetFrameVisible(defaultFrameIndex, false);

    const int count = int(anim->animationFrames.size());
    // A single step is shown once, even with `loop` set. An animation without steps goes straight
    // to `Finish`.
    if (count == 1) {
        HideFrames();
        SetFrameVisible(GetObjectFrame(*anim, 0), true);
        co_await WaitStep(anim->animationFrames[0].duration);
    } else if (count > 1) {
        int i = 0;
        while (anim->loop || i < count) {
            // The step before first, then this one: a step that repeats the frame before it still shows it.
            SetFrameVisible(GetObjectFrame(*anim, i == 0 ? count - 1 : i - 1), false);
            SetFrameVisible(GetObjectFrame(*anim, i), true);
            co_await WaitStep(anim->animationFrames[size_t(i)].duration);
            // With three steps, i goes from 2 back to 0 when looping; otherwise it becomes 3 and
            // the loop ends.
            i = anim->loop && i == count - 1 ? 0 : i + 1;
            if (interrupted) break;
        }
    }
    Finish(*anim);
}

engine::Routine ObjectAnimator::WaitStep(float duration) {
    // The frame time is added up at each resume: a positive duration shows for at least one frame, a
    // duration of 0 passes within the frame. Summed as singles, like the durations, so that six frames
    // make the 0.1 s that an artist wrote.
    float waited = 0;
    while (waited < duration && !interrupted) {
        co_await engine::NextFrame();
        waited += float(engine::Time::Delta());
    }
}

void ObjectAnimator::Finish(const ObjectAnimation& anim) {
    // Without this option the last step's frame stays visible after the end.
    if (anim.defaultFrameOnEnd) {
        HideFrames();
        SetFrameVisible(defaultFrameIndex, true);
    }
    // Clearing these also releases a later `PlayAnimationRoutine` that is waiting for its turn.
    currentAnimation = nullptr;
    isPlaying = isAnimating = false;
}

void ObjectAnimator::OnObjectAnimatorEvent(ObjectAnimatorAction action, const std::string& animName,
                                           engine::Transform* animatorTrans) {
    if (!listenToAnimationEvents || !object().IsActiveInHierarchy() || !animatorTrans) return;
    // The event is shared, so requests from unrelated handlers arrive here too; only one sent from
    // this object or from above it passes.
    if (&transform() != animatorTrans && !transform().IsChildOf(*animatorTrans)) return;
    switch (action) {
    case ObjectAnimatorAction::play:
        // A play request needs a name, whereas a stop request without one ends whatever is
        // running.
        if (!animName.empty()) PlayAnimation(animName);
        break;
    case ObjectAnimatorAction::stop:
        if (animName.empty())
            StopAnimation();
        else
            StopAnimation(animName);
        break;
    }
}

} // namespace game
