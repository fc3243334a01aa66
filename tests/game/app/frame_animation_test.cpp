// Frame animation on the real engine: one drawn frame at a time, steps timed by frame time, an animation
// interrupting another, clips driving the animators below them, contacts that fire an animation once,
// and a scrolling texture.
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/app/animated_uv.h"
#include "game/app/collision_animator_animation.h"
#include "game/app/obj_animator_event_handler.h"
#include "game/app/object_animation.h"
#include "game/app/object_animator.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

namespace game {
namespace {

using engine::SceneObject;
using Frames = std::vector<int>;

// Step lengths and expected films are worked out in frames of this length: a step of 0.05 s is
// three frames, one of 0.1 s is six.
constexpr double FRAME = 1.0 / 60.0;

// Builds animators out of plain sprite objects and reads back which sprites are enabled after each
// frame, so the tests can compare whole films instead of single states.
class FrameAnimationTest : public ::testing::Test {
protected:
    /// The assets these tests play: a frame animation file, a clip whose event starts "Loop", and a
    /// state machine that squashes on "Animate" and comes back on "Reset".
    static engine::EngineOptions Options(const testing_support::TempAssets& temp) {
        temp.Write("Animation/Test/Wink.frames.yaml",
                   "loop: true\nanimationFrames:\n  - {index: 1, duration: 0.25}\n  - {index: 0, duration: 0.5}\n");
        temp.Write("Animation/Test/PlayLoop.clip.yaml",
                   "length: 1\nevents:\n  - {time: 0, call: PlayObjectAnim, text: Loop}\n");
        // `Idle` takes `Reset` too, back to itself, so a reset that arrives while nothing is
        // squashed is used up and does not stay set to undo the next squash.
        temp.Write("Animation/Test/Squash.controller.yaml", R"(parameters:
  Animate: trigger
  Reset: trigger
layers:
  - name: Base Layer
    states:
      - name: Idle
        transitions:
          - {to: Squash, when: [Animate]}
          - {to: Idle, when: [Reset]}
      - name: Squash
        transitions:
          - {to: Idle, when: [Reset]}
)");
        return temp.Options();
    }
    void TearDown() override {
        // Both values are static and outlive the fixture. Left alone, a running invention or a
        // logged error would leak into the next test, and one test here expects exactly one error.
        InventionController::isInventionRunning = false;
        engine::Log::ResetErrorCount();
    }

    /// An animation of steps (frame, seconds).
    static ObjectAnimationAsset Animation(std::string name, std::initializer_list<std::pair<int, float>> steps,
                                          bool loop = false, bool defaultFrameOnEnd = false) {
        auto animation = std::make_shared<ObjectAnimation>();
        animation->name = std::move(name);
        animation->loop = loop;
        animation->defaultFrameOnEnd = defaultFrameOnEnd;
        for (auto [index, duration] : steps) {
            AnimationFrame frame;
            frame.index = index;
            frame.duration = duration;
            animation->animationFrames.push_back(frame);
            // An animation built by hand has to sum its own length, as no file is loaded for it:
            // two steps of 0.1 s make the 0.2 that `PlayAnimation` returns.
            animation->duration += duration;
        }
        return animation;
    }

    /// An animator with `count` frames "F0".. under `parent`, each with a sprite renderer.
    ObjectAnimator& Animator(int count, std::string defaultFrame = "", engine::Transform* parent = nullptr) {
        SceneObject& root = SceneObject::Create("Frames", parent);
        // Kept inactive until the frames, the default frame name and the animations are all in
        // place, so the animator first becomes active with its full setup and not with an empty
        // one.
        root.SetActive(false);
        for (int i = 0; i < count; ++i)
            SceneObject::Create("F" + std::to_string(i), &root.transform()).AddComponent<engine::SpriteRenderer>();
        auto& animator = root.AddComponent<ObjectAnimator>();
        animator.defaultFrameName = std::move(defaultFrame);
        animator.objectAnimations = {Animation("Loop", {{0, 0.05f}, {1, 0.05f}, {2, 0.05f}}, true),
                                     Animation("Blink", {{1, 0.1f}, {2, 0.1f}}, false, true),
                                     Animation("Hold", {{2, 1}}),
                                     Animation("Same", {{1, 2 * FRAME}, {1, 2 * FRAME}}, true),
                                     Animation("Skip", {{1, 0}, {2, 0}}),
                                     Animation("Empty", {})};
        root.SetActive(true);
        return animator;
    }
    // Gives the enabled frames in child order, or an empty list when all are hidden. The number is
    // read from the one character after "F", so an animator may have ten frames at most, and each
    // child needs a sprite renderer.
    static Frames Shown(const ObjectAnimator& animator) {
        Frames shown;
        for (engine::Transform* child : animator.transform().Children())
            if (child->object().GetComponent<engine::SpriteRenderer>()->IsEnabled())
                shown.push_back(child->object().Name()[1] - '0');
        return shown;
    }
    /// The frames shown at the end of each of the next `count` frames (just one each, or -1).
    Frames Film(const ObjectAnimator& animator, int count) {
        // The -1 marks a frame with no sprite or with several showing, so a flicker between two
        // steps cannot pass for a valid picture.
        Frames film;
        for (int i = 0; i < count; ++i) {
            engine.RunFrame();
            const Frames shown = Shown(animator);
            film.push_back(shown.size() == 1 ? shown[0] : -1);
        }
        return film;
    }

    // Must stay ahead of `engine`: `Options` writes the test files into it while the engine member
    // is being built, and the engine must be gone before the files are.
    testing_support::TempAssets temp;
    engine::Engine engine{Options(temp)};
};

TEST_F(FrameAnimationTest, AnAnimationShowsOneFrameAtATimeAndLoopsUntilStopped) {
    ObjectAnimator& animator = Animator(3, "F0");
    EXPECT_EQ(Shown(animator), (Frames{0})) << "only the default frame at first";
    EXPECT_FLOAT_EQ(animator.PlayAnimation("Loop"), 0.15f);
    // The first picture appears inside the call, before any frame runs. That is why the film below
    // holds only two 0s before the first 1: the third frame already completes the 0.05 s.
    EXPECT_EQ(Shown(animator), (Frames{0})) << "step 0 is frame 0";
    EXPECT_TRUE(animator.IsPlaying());
    // Three frames a step (0.05 s): 0, 1, 2, 0, 1, ...
    EXPECT_EQ(Film(animator, 12), (Frames{0, 0, 1, 1, 1, 2, 2, 2, 0, 0, 0, 1}));
    // The twelfth frame above was the first to show 1, so the step has two frames left before 2
    // follows. Any hitch from the refused stop would shift this film.
    animator.StopAnimation("Blink");
    EXPECT_EQ(Film(animator, 3), (Frames{1, 1, 2})) << "another name stops nothing";
    animator.StopAnimation();
    engine.RunFrame();
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_EQ(animator.CurrentAnimation(), nullptr);
    EXPECT_EQ(Shown(animator), (Frames{2})) << "without defaultFrameOnEnd the last frame stays";
}

TEST_F(FrameAnimationTest, AStepThatRepeatsTheFrameBeforeItStillShowsIt) {
    // Two steps of two frames each, both showing frame 1. If the old step's sprite were hidden
    // after the new one's was shown, the film would hold a -1 at each change; nine frames cover
    // two full loops.
    ObjectAnimator& animator = Animator(3);
    animator.PlayAnimation("Same");
    EXPECT_EQ(Film(animator, 9), (Frames{1, 1, 1, 1, 1, 1, 1, 1, 1}));
}

TEST_F(FrameAnimationTest, StepsLastTheirTimeAndAnEndShowsTheDefaultFrameWhenAsked) {
    ObjectAnimator& animator = Animator(3, "F0");
    EXPECT_FLOAT_EQ(animator.PlayAnimation("Blink"), 0.2f);
    EXPECT_EQ(Shown(animator), (Frames{1})) << "the default frame hides while it plays";
    // Each step lasts six frames. The sixth already shows 2, the twelfth ends the animation, and
    // `defaultFrameOnEnd` brings frame 0 back from there on.
    EXPECT_EQ(Film(animator, 13), (Frames{1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 0, 0}));
    EXPECT_FALSE(animator.IsPlaying());

    // Steps of no length pass within the frame; an animation of no steps ends at once.
    animator.PlayAnimation("Skip");
    // No frame has run since the call, so both empty steps passed inside it. Frame 2 of the last
    // step stays, as this animation does not ask for the default frame.
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_EQ(Shown(animator), (Frames{2}));
    animator.PlayAnimation("Empty");
    EXPECT_FALSE(animator.IsPlaying());
}

TEST_F(FrameAnimationTest, AnUnknownNamePlaysNothingAndAnInactiveAnimatorOnlyAnswersTheDuration) {
    ObjectAnimator& animator = Animator(3, "F0");
    EXPECT_EQ(animator.PlayAnimation("Nothing"), 0);
    EXPECT_FALSE(animator.IsPlaying());
    animator.object().SetActive(false);
    // The length is still returned, so a caller can time itself by it, but nothing is queued:
    // after the object is active again the animator is idle.
    EXPECT_FLOAT_EQ(animator.PlayAnimation("Hold"), 1);
    animator.object().SetActive(true);
    EXPECT_FALSE(animator.IsPlaying());
}

TEST_F(FrameAnimationTest, PlayingAnotherAnimationEndsTheFirstAtItsNextFrame) {
    ObjectAnimator& animator = Animator(3, "F0");
    animator.PlayAnimation("Hold");
    engine.RunFrames(3);
    // `Hold` is still current at this moment and gives way only as frames run, so a caller gets
    // the length of the new animation before its first picture shows.
    EXPECT_FLOAT_EQ(animator.PlayAnimation("Blink"), 0.2f) << "the duration comes back at once";
    engine.RunFrames(2);
    ASSERT_NE(animator.CurrentAnimation(), nullptr);
    EXPECT_EQ(animator.CurrentAnimation()->name, "Blink");
    EXPECT_EQ(Shown(animator), (Frames{1}));

    // Switching off ends it: frames hidden, nothing current, nothing playing.
    animator.SetEnabled(false);
    // Checked without running a frame: disabling has to clean up within the call. The default
    // frame is hidden along with the rest.
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_EQ(animator.CurrentAnimation(), nullptr);
    EXPECT_EQ(Shown(animator), (Frames{}));
    animator.SetEnabled(true);
    animator.PlayAnimation("Hold");
    // Nothing is left to interrupt after the switch-off, so this animation shows its picture
    // within the call, unlike `Blink` above, which had to wait for `Hold` to end.
    EXPECT_EQ(Shown(animator), (Frames{2})) << "and the next one starts at once";
}

TEST_F(FrameAnimationTest, AClipEventDrivesTheListeningAnimatorsOnAndBelowItsObject) {
    SceneObject& character = SceneObject::Create("Character");
    auto& handler = character.AddComponent<ObjAnimatorEventHandler>();
    // Five animators, of which only `eyes` and `mouth` may react: `deaf` has opted out, `asleep`
    // is inactive, and `elsewhere` does not lie below the character.
    ObjectAnimator& eyes = Animator(3, "F0", &character.transform());
    ObjectAnimator& mouth = Animator(3, "F0", &character.transform());
    ObjectAnimator& deaf = Animator(3, "F0", &character.transform());
    deaf.listenToAnimationEvents = false;
    ObjectAnimator& asleep = Animator(3, "F0", &character.transform());
    asleep.object().SetActive(false);
    ObjectAnimator& elsewhere = Animator(3, "F0");

    // Through the real path: a clip whose event at 0 s calls the handler.
    auto& clips = character.AddComponent<engine::ClipPlayer>();
    // Switched off so that the clip starts from the `Play` call below and its event at 0 s is due
    // in the one frame that follows.
    clips.playAutomatically = false;
    clips.clip = engine::AnimationClip::Load("Animation/Test/PlayLoop.clip");
    clips.Play();
    engine.RunFrame();
    EXPECT_TRUE(eyes.IsPlaying());
    EXPECT_TRUE(mouth.IsPlaying());
    EXPECT_FALSE(deaf.IsPlaying());
    EXPECT_FALSE(asleep.IsPlaying());
    EXPECT_FALSE(elsewhere.IsPlaying());

    handler.StopSpecificObjectAnim("Blink");
    engine.RunFrame();
    EXPECT_TRUE(eyes.IsPlaying()) << "not the running animation's name";
    handler.StopObjectAnim();
    engine.RunFrame();
    EXPECT_FALSE(eyes.IsPlaying());
    EXPECT_FALSE(mouth.IsPlaying());

    // The old "Part:Name" form is reported, and still plays by its name.
    handler.PlayObjectAnim("Eyes:Hold");
    // Exactly one error for the whole call, although more than one animator listens. The text
    // behind the colon is the name that gets played.
    EXPECT_EQ(engine::Log::ErrorCount(), 1);
    ASSERT_NE(eyes.CurrentAnimation(), nullptr);
    EXPECT_EQ(eyes.CurrentAnimation()->name, "Hold");
}

TEST_F(FrameAnimationTest, AFrameAnimationAssetIsNamedByItsFileAndLastsItsSteps) {
    const ObjectAnimationAsset wink = ObjectAnimation::Load("Animation/Test/Wink.frames");
    // The folder and the ".frames" suffix are both dropped from the resource name.
    EXPECT_EQ(wink->name, "Wink");
    EXPECT_TRUE(wink->loop);
    EXPECT_FALSE(wink->defaultFrameOnEnd);
    ASSERT_EQ(wink->animationFrames.size(), 2u);
    EXPECT_EQ(wink->animationFrames[0].index, 1);
    EXPECT_FLOAT_EQ(wink->duration, 0.75f);
    // The same shared object comes back, not an equal copy, so a change made to a loaded animation
    // would be seen by everyone who uses it.
    EXPECT_EQ(ObjectAnimation::Load("Animation/Test/Wink.frames"), wink) << "read once";
    // A missing file throws and does not give null, so callers that want to go on have to catch
    // `DataError`.
    EXPECT_THROW(ObjectAnimation::Load("Animation/Test/Nothing.frames"), engine::DataError);
}

TEST_F(FrameAnimationTest, AScrollingTextureStaysWithinOneTexture) {
    SceneObject& water = SceneObject::Create("Water");
    auto& sprite = water.AddComponent<engine::SpriteRenderer>();
    auto& scroll = water.AddComponent<AnimatedUV>();
    scroll.animationVector = {-0.5, 0};
    engine.RunSeconds(1);
    // The vector is in textures per second: -0.5 over one second gives -0.5. The sprite's material
    // must carry the same value, or nothing would move on screen.
    EXPECT_NEAR(scroll.TextureOffset().x, -0.5, 1e-9);
    EXPECT_NEAR(sprite.material().textureOffset.x, -0.5, 1e-9);
    engine.RunSeconds(1);
    // After two seconds the offset has gone one whole texture. Rounding may leave it just above -1
    // or at 0, and `remainder` measures the distance to the nearest whole number, so both pass.
    // The two checks below then hold it above -1 and at most 0.
    EXPECT_NEAR(std::remainder(scroll.TextureOffset().x, 1.0), 0, 1e-9) << "a whole texture on: as at the start";
    EXPECT_GT(scroll.TextureOffset().x, -1);
    EXPECT_LE(scroll.TextureOffset().x, 0);
}

/// A trigger with `CollisionAnimatorAnimation` at the origin, and a ball that falls or rests in it.
class ContactAnimationTest : public FrameAnimationTest {
protected:
    // Sets `animator`, which `Squashed` follows unchecked, so it has to be called first. The
    // collider is a trigger, so the ball passes through it and is not stopped on top.
    void Cushion() {
        SceneObject& cushion = SceneObject::Create("Cushion");
        auto& trigger = cushion.AddComponent<engine::BoxCollider>();
        trigger.size = {2, 0.5, 2};
        trigger.isTrigger = true;
        animator = &cushion.AddComponent<engine::Animator>();
        animator->controller = engine::AnimatorController::Load("Animation/Test/Squash.controller");
        cushion.AddComponent<CollisionAnimatorAnimation>()._animator = animator;
    }
    SceneObject& Ball(double height) {
        SceneObject& ball = SceneObject::Create("Ball");
        // Placed before the collider and the body are added, so physics first meets the ball at
        // its starting height and sees no jump from the origin.
        ball.transform().SetPosition({0, height, 0});
        ball.AddComponent<engine::SphereCollider>().radius = 0.2;
        ball.AddComponent<engine::Rigidbody>();
        return ball;
    }
    bool Squashed() const { return animator->GetCurrentState().IsName("Squash"); }
    engine::Animator* animator = nullptr;
};

TEST_F(ContactAnimationTest, OnlyAFastContactDuringARunAnimatesAndTheStopResetsIt) {
    // The second and third case each change one thing of the first, the fall or the run, so
    // neither alone may be enough to animate.
    struct Case {
        const char* what;
        bool running;
        double height; // from which the ball falls; 0 rests inside the trigger
        bool squashes;
    } cases[] = {
        {"a fast fall in a run", true, 3, true},
        {"a ball resting in the trigger", true, 0, false},
        {"a fall while editing", false, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new cushion for each case, so its state machine starts in `Idle` and a squash from the
        // case before cannot count.
        Cushion();
        InventionController::isInventionRunning = c.running;
        SceneObject& ball = Ball(c.height);
        // A trigger holds nothing up, so without this the ball would drop out under gravity.
        // Kinematic, it stays at the origin in contact the whole time, but without speed.
        if (c.height == 0) ball.GetComponent<engine::Rigidbody>()->isKinematic = true;
        engine.RunSeconds(1.5);
        EXPECT_EQ(Squashed(), c.squashes);
        if (c.squashes) {
            // Sent through the game's own event, so this also proves that the component listens
            // for the stop. Two frames give the state machine time to take `Reset` back to `Idle`.
            GameEventManager::ThrowStopInventionEvent();
            engine.RunFrames(2);
            EXPECT_FALSE(Squashed()) << "the stop resets it";
        }
        SceneObject::Destroy(&ball);
        SceneObject::Destroy(&animator->object());
        // Lets both destructions take effect before the next cushion and ball are made in the same
        // place; otherwise the old pair could still touch the new one.
        engine.RunFrame();
    }
}

} // namespace
} // namespace game
