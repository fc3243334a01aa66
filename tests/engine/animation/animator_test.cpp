// Animators: parameters and latching triggers, transitions, state paths, clips and events from states.
#include "engine/animation/animation_events.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/engine.h"
#include "engine/scene/data_node.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Counts calls of the clip event. The template can name Fuse and the clip can call Spark because
// of the two registrations below.
class Fuse : public Component {
public:
    // Counts one fuse only, so it can be read only while that fuse exists.
    int sparks = 0;
    static inline int allSparks = 0; // outlives the fuses, for tests that destroy them
    void Spark() {
        ++sparks;
        ++allSparks;
    }
};
REGISTER_COMPONENT(Fuse);
REGISTER_ANIMATION_EVENT(Fuse, Spark);

/// Does something drastic when the clip sparks.
class Quitter : public Component {
public:
    // Set by the test after the component is added. It receives the component, so that a case can
    // reach the object and its Animator.
    std::function<void(Quitter&)> act;
    void Spark() {
        if (act) act(*this);
    }
};
REGISTER_COMPONENT(Quitter);
REGISTER_ANIMATION_EVENT(Quitter, Spark);

// No layer names a default state, so the first one, Idle, is where the animator starts. Hit is
// both a trigger and a state, and the any-state transition joins the two. Explode leaves only when
// Reset is set and Lit is off.
constexpr const char* FUSE_CONTROLLER = R"(parameters:
  Lit: bool
  Reset: trigger
  Hit: trigger
  Speed: {type: float, default: 1}
  Count: int
layers:
  - name: Base Layer
    states:
      - name: Idle
        transitions:
          - {to: Burning, when: [Lit]}
          - {to: Idle, when: [Reset]}
      - name: Burning
        clip: Animation/Burn.clip
        speedParameter: Speed
        transitions:
          - {to: Explode, exitTime: 1}
      - name: Explode
        transitions:
          - {to: Idle, when: [Reset, "!Lit"]}
      - name: Hit
        transitions:
          - {to: Idle, exitTime: 0.5}
          - {to: Explode, when: ["Count > 2"]}
    anyState:
      - {to: Hit, when: [Hit]}
)";

class Animators : public testing::Test {
protected:
    // Leaves every test with a running engine and one Bomb in Idle. The files are written before
    // the engine is built over their folder.
    void SetUp() override {
        assets.Write("Animation/Fuse.controller.yaml", FUSE_CONTROLLER);
        // Spark means two things here: the curve's path is the child object of that name, while
        // the event calls the method Spark. The curve rises from 0 to 1 over 2 s, so y is half the
        // time in seconds.
        assets.Write("Animation/Burn.clip.yaml", R"(curves:
  - {path: Spark, property: localPosition.y, keys: [[0, 0], [2, 1]]}
events:
  - {time: 1, call: Spark}
)");
        // Assets are named without the .yaml ending: this file is the template "Bomb", and its
        // controller is "Animation/Fuse.controller". The child must stay named Spark for the
        // clip's curve to find it.
        assets.Write("Bomb.yaml", R"(name: Bomb
components:
  - Animator: {controller: Animation/Fuse.controller}
  - Fuse: {}
children:
  - name: Spark
)");
        // The sink in place before is kept for TearDown. The text is copied into a string, since a
        // view need not outlive the call.
        sink = Log::SetSink([this](LogLevel level, std::string_view text) {
            if (level >= LogLevel::Warning) warnings.emplace_back(text);
        });
        engine = std::make_unique<Engine>(EngineOptions{assets.Root()});
        bomb = Templates::Instantiate("Bomb");
        // A fatal failure here leaves SetUp before the null pointer is used, and the test body is
        // then not run.
        ASSERT_NE(bomb, nullptr);
        animator = bomb->GetComponent<Animator>();
    }
    void TearDown() override {
        // The engine goes while the capturing sink is still installed, so what it logs on the way
        // out still lands in warnings. The sink captures this fixture and must be replaced before
        // the fixture is gone.
        engine.reset();
        Log::SetSink(sink);
        Log::ResetErrorCount();
    }

    std::string State() const { return std::string(animator->GetCurrentState().fullPath); }
    /// Frames until the animator is in `state`, or -1.
    int FramesUntil(std::string_view state, int limit = 600) {
        // A frame is run before the first look, so the result is at least 1 even if the animator
        // was already in the state. The limit of 600 frames is 10 s at 60 frames a second.
        for (int frame = 1; frame <= limit; ++frame) {
            engine->RunFrame();
            if (animator->GetCurrentState().IsName(state)) return frame;
        }
        return -1;
    }

    testing_support::TempAssets assets;
    std::unique_ptr<Engine> engine;
    std::vector<std::string> warnings;
    Log::Sink sink;
    SceneObject* bomb = nullptr;
    Animator* animator = nullptr;
};

TEST_F(Animators, StatesFollowTheParametersAndTheirPathsLengthsAndSpeedsCanBeRead) {
    EXPECT_EQ(State(), "Base Layer.Idle"); // the default state, before the first frame
    animator->SetBool("Lit", true);        // settable and readable before the first frame too
    EXPECT_TRUE(animator->GetBool("Lit"));
    engine->RunFrame();
    AnimatorStateInfo burning = animator->GetCurrentState();
    EXPECT_TRUE(burning.IsName("Base Layer.Burning"));
    EXPECT_TRUE(burning.IsName("Burning"));
    EXPECT_FALSE(burning.IsName("Base Layer.Idle"));
    EXPECT_EQ(burning.fullPathHash, AnimatorController::Hash("Base Layer.Burning"));
    // Length is the clip's 2 s, and speed is the default of the Speed parameter.
    EXPECT_DOUBLE_EQ(burning.length, 2);
    EXPECT_DOUBLE_EQ(burning.speed, 1);

    // With the frame above this makes 60 frames, or 1 s. The result of exactly half the clip shows
    // that the frame that enters a state also advances it by 1/60 s.
    engine->RunFrames(59);
    EXPECT_NEAR(animator->GetCurrentState().normalizedTime, 0.5, 1e-9);
    const Transform& spark = *bomb->transform().Find("Spark");
    EXPECT_NEAR(spark.LocalPosition().y, 0.5, 1e-9);
    EXPECT_EQ(bomb->GetComponent<Fuse>()->sparks, 1); // the clip's event at 1 s

    animator->SetFloat("Speed", 2);
    EXPECT_DOUBLE_EQ(animator->GetCurrentState().speed, 2);
    // Each frame now covers 2/60 s, so 30 frames play the remaining second. The exit time is met
    // at the end of the 30th, and the 31st takes the transition.
    EXPECT_EQ(FramesUntil("Base Layer.Explode"), 31); // the last second at double speed, then the exit
    // Explode has no clip, so the child keeps the last value the curve gave it.
    EXPECT_DOUBLE_EQ(spark.LocalPosition().y, 1);
    EXPECT_EQ(bomb->GetComponent<Fuse>()->sparks, 1);
}

TEST_F(Animators, TriggersLatchUntilATransitionUsesThemOrTheyAreReset) {
    animator->SetBool("Lit", true);
    engine->RunFrame();
    animator->SetTrigger("Reset"); // nothing in Burning asks for it
    // Burning ends after 2 s and Explode follows. Reset is set by then, but Lit is still on, so
    // Explode's one transition has to wait.
    engine->RunSeconds(3);
    EXPECT_EQ(State(), "Base Layer.Explode");
    EXPECT_TRUE(animator->GetBool("Reset")); // still set, and readable
    animator->SetBool("Lit", false);
    engine->RunFrame();
    EXPECT_EQ(State(), "Base Layer.Idle");
    EXPECT_FALSE(animator->GetBool("Reset")); // used up by the transition

    // Fired while idle, it is used up at once and cannot cut the next fuse short.
    animator->SetTrigger("Reset");
    engine->RunFrame();
    EXPECT_FALSE(animator->GetBool("Reset"));
    animator->SetBool("Lit", true);
    engine->RunFrames(2);
    EXPECT_EQ(State(), "Base Layer.Burning");

    animator->SetTrigger("Hit");
    animator->ResetTrigger("Hit");
    engine->RunFrame();
    EXPECT_EQ(State(), "Base Layer.Burning");
}

TEST_F(Animators, AnyStateTransitionsComeFirstAndDoNotRestartTheCurrentState) {
    animator->SetTrigger("Hit");
    engine->RunFrame();
    EXPECT_EQ(State(), "Base Layer.Hit");
    EXPECT_FALSE(animator->GetBool("Hit"));
    engine->RunFrames(10);
    animator->SetTrigger("Hit"); // already in Hit: waits, latched
    engine->RunFrame();
    EXPECT_TRUE(animator->GetBool("Hit"));
    // One frame to enter, ten more and this one make 12. Hit has no clip, and its normalized time
    // counts as if it were 1 s long. Starting over would give 1/60, and the exit time of 0.5 is
    // still 18 frames away.
    EXPECT_NEAR(animator->GetCurrentState().normalizedTime, 12.0 / 60, 1e-9);

    animator->SetInteger("Count", 3);
    // Only one transition is taken in a frame: Hit goes to Explode here, and the waiting trigger
    // acts in the next frame.
    engine->RunFrame();
    EXPECT_EQ(State(), "Base Layer.Explode");
    engine->RunFrame();
    EXPECT_EQ(State(), "Base Layer.Hit"); // the latched trigger, now that Hit is not current
}

TEST_F(Animators, UnknownAndWronglyTypedParametersAreHarmlessAndWarnOnce) {
    // Three rounds of five calls would give 15 warnings if each call warned. The two calls on Nope
    // share a single one.
    for (int i = 0; i < 3; ++i) {
        animator->SetFloat("Lit", 1);
        animator->SetInteger("Nope", 2);
        EXPECT_FALSE(animator->GetBool("Nope"));
        // A read of the wrong type gives 0, not the parameter's default of 1.
        EXPECT_EQ(animator->GetInteger("Speed"), 0);
        EXPECT_FALSE(animator->GetBool("Count"));
    }
    EXPECT_EQ(warnings.size(), 4u); // one for each wrong type, one for the missing name
    EXPECT_FALSE(animator->GetBool("Lit"));
    EXPECT_TRUE(animator->HasParameter("Lit"));
    EXPECT_FALSE(animator->HasParameter("Nope"));

    // Bools and triggers are both flags: a trigger fired as a bool, and one fired then cleared as a bool.
    animator->SetBool("Hit", true);
    engine->RunFrame();
    EXPECT_EQ(State(), "Base Layer.Hit");
    animator->SetTrigger("Reset");
    animator->SetBool("Reset", false);
    EXPECT_FALSE(animator->GetBool("Reset"));
    EXPECT_EQ(warnings.size(), 4u);
}

TEST_F(Animators, EnabledAgainStartsOverWithTriggersCleared) {
    animator->SetBool("Lit", true);
    engine->RunSeconds(2.5);
    EXPECT_EQ(State(), "Base Layer.Explode");
    bomb->SetActive(false);
    // Set while the object is inactive, the trigger must not survive until it is active again.
    animator->SetTrigger("Hit");
    engine->RunFrames(3);
    bomb->SetActive(true);
    // The restart happens inside SetActive, before another frame runs. Bools keep their values, so
    // Lit leads straight back to Burning in the next frame.
    EXPECT_EQ(State(), "Base Layer.Idle");
    EXPECT_FALSE(animator->GetBool("Hit"));
    EXPECT_TRUE(animator->GetBool("Lit"));
    engine->RunFrame();
    EXPECT_EQ(State(), "Base Layer.Burning");
}

TEST_F(Animators, AStateClipEventMayDeactivateDestroyOrSwitchOffTheAnimator) {
    // Each case pulls the animator away in the middle of its own event call. The test is that the
    // engine keeps running and the event is not called a second time.
    const std::vector<std::pair<const char*, std::function<void(Quitter&)>>> cases = {
        {"deactivate", [](Quitter& q) { q.object().SetActive(false); }},
        {"destroy", [](Quitter& q) { SceneObject::Destroy(&q.object()); }},
        {"switch off", [](Quitter& q) { q.GetComponent<Animator>()->SetEnabled(false); }},
        {"swap controller", [](Quitter& q) { q.GetComponent<Animator>()->controller = nullptr; }},
    };
    for (const auto& [name, act] : cases) {
        SceneObject* toy = Templates::Instantiate("Bomb");
        Ref<SceneObject> alive = toy;
        toy->AddComponent<Quitter>().act = act;
        // The total is shared by all fuses, so it starts from 0 for each case. The fixture's own
        // bomb stays in Idle, as its Lit is never set, and adds nothing.
        Fuse::allSparks = 0;
        toy->GetComponent<Animator>()->SetBool("Lit", true);
        // The event is due at 1 s, so 1.1 s is enough to reach it.
        engine->RunSeconds(1.1);
        EXPECT_EQ(Fuse::allSparks, 1) << name;
        engine->RunSeconds(2);
        // The reference tests false once its object is destroyed, so the case that destroyed the
        // toy itself skips this.
        if (alive) SceneObject::Destroy(alive);
        engine->RunFrame();
    }
}

TEST(ControllerFiles, BrokenControllersNameTheirFileAndLine) {
    struct Case {
        const char* text;
        int line;
        const char* says;
    };
    // Lines count from 1. In the first text the transition is on the fifth line; its Go is
    // undeclared too, but the message expected is the one about the target state.
    const Case cases[] = {
        {"layers:\n  - states:\n      - name: A\n        transitions:\n          - {to: B, when: [Go]}\n", 5,
         "no state named 'B'"},
        {"parameters: {Go: bool}\nlayers:\n  - states:\n      - name: A\n        transitions:\n          - {to: A}\n",
         6, "conditions, an exit time"},
        {"parameters: {N: int}\nlayers:\n  - states:\n      - name: A\n        transitions:\n"
         "          - {to: A, when: [N]}\n",
         6, "needs a comparison"},
        {"parameters: {Go: bool}\nlayers:\n  - states:\n      - name: A\n        transitions:\n"
         "          - {to: A, when: [\"Go > 1\"]}\n",
         6, "only int and float"},
        {"parameters: {Go: switch}\nlayers: []\n", 1, "unknown parameter type"},
        {"layers:\n  - states:\n      - name: A\n      - name: A\n", 4, "two states named 'A'"},
        {"layers:\n  - default: B\n    states:\n      - name: A\n", 2, "no state named 'B'"},
        {"layers:\n  - states:\n      - name: A\n        clip: Nowhere.clip\n", 4, "no clip named"},
        {"layers:\n  - states:\n      - {name: A, spead: 2}\n", 3, "unknown key 'spead'"},
    };
    testing_support::TempAssets assets;
    Engine engine{{assets.Root()}};
    for (const Case& c : cases) {
        try {
            AnimatorController::Parse(DataNode::Parse(c.text, "assets/Broken.controller.yaml"), "Broken.controller");
            // This failure does not end the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const DataError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("assets/Broken.controller.yaml:" + std::to_string(c.line)), std::string::npos)
                << message;
            EXPECT_NE(message.find(c.says), std::string::npos) << message;
        }
    }
}

TEST_F(Animators, ATemplateNamingAMissingControllerIsAnErrorAtItsLine) {
    assets.Write("Dud.yaml", "name: Dud\ncomponents:\n  - Animator: {controller: Animation/Missing.controller}\n");
    // Dud.yaml was written after the engine was built, so the folder is mounted again before the
    // check.
    Resources::Mount(assets.Root());
    const auto error = engine->world().Templates().Check("Dud");
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("Dud.yaml:3"), std::string::npos) << *error;
    EXPECT_NE(error->find("no controller named"), std::string::npos) << *error;
}

} // namespace
