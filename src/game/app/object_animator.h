#pragma once
/// Animates an object by showing one drawn frame at a time: blinking eyes, a flickering flame, a counting
/// timer. Every direct child of the animator's object is one frame, named by one character and its number
/// ("F0", "F1", ...: numbers 0 to the child count minus 1). A named animation is a list of steps, each
/// showing one frame for a while; frames are shown and hidden by switching their renderers.
///
///     - ObjectAnimator:
///         objectAnimations: [Animation/Fire/Flicker.frames, Animation/Fire/Out.frames]
///         defaultFrameName: F0        # shown when idle; empty for none
///     ...
///     const float seconds = _fire->PlayAnimation("Out");   // time what follows by it
///
/// Clips start and stop the animators of their object tree through `ObjAnimatorEventHandler`.

#include "engine/scene/component.h"
#include "game/app/object_animation.h"
#include "game/app/object_animator_action.h"
#include "game/app/object_frame.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

class ObjectAnimator : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Plays the first animation of that name, when the object is active in the tree (an animation
    /// already running ends at its next frame first). Returns the animation's duration, also when the
    /// object is inactive and nothing starts; 0 when no animation has that name.
    float PlayAnimation(std::string_view animationName);
    /// Ends the running animation at its next frame.
    void StopAnimation();
    /// The same, only when the running animation has that name.
    void StopAnimation(std::string_view animName);
    bool IsPlaying() const { return isPlaying; }

    /// Finds the frames and hides them (all but the default frame); once.
    void Initialize();
    /// Shows the default frame and hides all others.
    void ShowDefaultFrame();
    /// Hides the frames, then shows the default one.
    void HideFramesShowDefault();
    /// The frame that step `animationFrameIndex` of `anim` shows; null when it names no frame.
    ObjectFrame* GetObjectFrame(const ObjectAnimation& anim, int animationFrameIndex);
    /// The play routine of one `PlayAnimation` call.
    engine::Routine PlayAnimationRoutine(ObjectAnimationAsset anim);
    /// A clip's request from `animatorTrans`; carried out when this animator listens and is on or below it.
    void OnObjectAnimatorEvent(ObjectAnimatorAction action, const std::string& animName,
                               engine::Transform* animatorTrans);

    std::vector<ObjectAnimationAsset> objectAnimations;
    std::string defaultFrameName;
    /// While clear, clips' play and stop requests pass this animator by.
    bool listenToAnimationEvents = true;

    const ObjectAnimation* CurrentAnimation() const { return currentAnimation.get(); }
    int DefaultFrameIndex() const { return defaultFrameIndex; }
    const std::vector<ObjectFrame>& FrameObjects() const { return frameObjects; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// Switches off every frame but the default one (all of them without a default).
    void HideFrames();
    void SetFrameVisible(int frameIndex, bool visible);
    void SetFrameVisible(ObjectFrame* frame, bool visible);
    /// Waits out one step, or less when the animation is interrupted.
    engine::Routine WaitStep(float duration);
    /// Ends the routine's animation: the default frame if the animation asks for it, and nothing current.
    void Finish(const ObjectAnimation& anim);
    /// The number in a frame's name: all but its first character. -1 when that is no number.
    static int FrameNumber(std::string_view name);

    engine::SceneObject* _sceneObject = nullptr;
    engine::Transform* _transform = nullptr;
    std::vector<ObjectFrame> frameObjects;
    int defaultFrameIndex = -1;
    bool isInitialized = false;
    bool isPlaying = false;
    bool isAnimating = false;
    bool interrupted = false;
    ObjectAnimationAsset currentAnimation;
};

} // namespace game
