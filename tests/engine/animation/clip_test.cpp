// Clips: keyed curves on an object tree, clip events, and the clip player.
#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_events.h"
#include "engine/animation/clip_player.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/data_node.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

/// Stands in for a renderer: a colour, a number and a flag that clips can key by their field names.
class Glow : public Component {
public:
    Color color = Color::White();
    float intensity = 1;
    bool lit = false;
    Vec3 offset{0};
    std::string label;
    // The names given here are the ones a clip uses as its property. "color.a" in a clip finds the
    // field listed as "color" and keys only its alpha. The label is listed too, though it is text
    // and cannot be keyed, because the test of unusable targets needs such a field.
    void Describe(Fields& f) override {
        f("color", color)("intensity", intensity)("lit", lit)("offset", offset)("label", label);
    }
};
REGISTER_COMPONENT(Glow);

/// Takes clip events and records them; what it does on "Poke" can be changed by each test.
class Listener : public Component {
public:
    std::vector<std::string> heard;
    std::vector<std::string>* journal = nullptr; // outlives the listener, for tests that destroy it
    std::function<void()> onPoke;
    void Say(const std::string& text) { Note(text); }
    // The call is noted before onPoke runs, since that function may stop the clip or destroy the
    // object holding this listener. Nothing here touches the listener after onPoke returns, and
    // that order must stay.
    void Poke() {
        Note("poke");
        if (onPoke) onPoke();
    }

private:
    void Note(const std::string& text) {
        heard.push_back(text);
        if (journal) journal->push_back(text);
    }
};
REGISTER_COMPONENT(Listener);
// Registration lets a clip event reach the method by name: "call: Say" passes on the event's text,
// while "call: Poke" needs none.
REGISTER_ANIMATION_EVENT(Listener, Say);
REGISTER_ANIMATION_EVENT(Listener, Poke);

class Clips : public testing::Test {
public:
    // The asset files are written and the log sink is set before the engine is built, so the
    // engine starts with the files in place and its warnings are caught from the beginning. A test
    // that writes another clip later has to mount the asset root again.
    void SetUp() override {
        // Wave gives no length, so its last keys, at 1 s, decide where it ends. It mixes whole
        // vectors, single parts, flags and described fields so that one run covers each kind of
        // target.
        assets.Write("Animation/Wave.clip.yaml", R"(loop: false
curves:
  - path: Arm
    property: localPosition
    keys: [[0, [0, 0, 0]], [1, [2, 4, 0]]]
  - path: Arm
    property: localEuler.z
    keys: [[0, 0], [1, 720]]
  - path: Arm/Hand
    property: localScale.x
    interpolation: smooth
    keys: [[0, 1], [1, 2]]
  - path: Arm/Hand
    property: active
    keys: [[0, true], [0.5, false]]
  - path: Arm
    component: Glow
    property: enabled
    keys: [[0, false], [0.25, true]]
  - path: Arm
    component: Glow
    property: color.a
    keys: [[0, 1], [1, 0]]
  - path: Arm
    component: Glow
    property: intensity
    interpolation: step
    keys: [[0, 1], [0.5, 3]]
  - path: Arm
    component: Glow
    property: offset
    keys: [[0, [0, 0, 0]], [1, [1, 2, 3]]]
)");
        // The length is given because the last event is at 0.5 s: each loop then lasts a full
        // second, with "open" on the second and "shut" half a second after.
        assets.Write("Animation/Blink.clip.yaml", R"(loop: true
length: 1
events:
  - {time: 0, call: Say, text: open}
  - {time: 0.5, call: Say, text: shut}
)");
        // Two events share the time 0.2 and must fire in file order. The tests use the second to
        // see whether something done during the first still cancels events of that same moment.
        assets.Write("Animation/Poke.clip.yaml", R"(events:
  - {time: 0.2, call: Poke}
  - {time: 0.2, call: Say, text: after}
  - {time: 0.4, call: Say, text: later}
)");
        assets.Write("Toy.yaml", R"(name: Toy
components:
  - ClipPlayer: {clip: Animation/Blink.clip, clips: [Animation/Wave.clip, Animation/Poke.clip]}
  - Listener: {}
children:
  - name: Arm
    components: [Glow]
    children:
      - name: Hand
)");
        // SetSink hands back the sink it replaces, which TearDown needs. The lambda holds this
        // fixture's pointer, so it must be uninstalled before the fixture goes away.
        sink = Log::SetSink([this](LogLevel level, std::string_view text) {
            if (level >= LogLevel::Warning) warnings.emplace_back(text);
        });
        engine = std::make_unique<Engine>(EngineOptions{assets.Root()});
        toy = Templates::Instantiate("Toy");
        // A failed ASSERT leaves SetUp at once and the test body is not run, so the lookups below
        // do not go through a null toy.
        ASSERT_NE(toy, nullptr);
        player = toy->GetComponent<ClipPlayer>();
        listener = toy->GetComponent<Listener>();
        arm = &toy->transform().Find("Arm")->object();
        hand = &toy->transform().Find("Arm/Hand")->object();
        glow = arm->GetComponent<Glow>();
    }
    // The engine goes first, while the sink can still write to the warnings list. Only then is the
    // earlier sink put back, and the error count is cleared so that warnings and errors provoked
    // here do not carry over to other tests.
    void TearDown() override {
        engine.reset();
        Log::SetSink(sink);
        Log::ResetErrorCount();
    }

    testing_support::TempAssets assets;
    std::unique_ptr<Engine> engine;
    std::vector<std::string> warnings;
    Log::Sink sink;
    SceneObject* toy = nullptr;
    SceneObject* arm = nullptr;
    SceneObject* hand = nullptr;
    ClipPlayer* player = nullptr;
    Listener* listener = nullptr;
    Glow* glow = nullptr;
};

TEST_F(Clips, KeyTheTreeTransformsFlagsAndDescribedFields) {
    ASSERT_TRUE(player->Play("Wave"));
    engine->RunFrames(15); // 0.25 s
    const Transform& a = arm->transform();
    EXPECT_NEAR(a.LocalPosition().x, 0.5, 1e-9);
    EXPECT_NEAR(a.LocalPosition().y, 1.0, 1e-9);
    EXPECT_NEAR(a.LocalEuler().z, 180, 1e-6);
    EXPECT_NEAR(hand->transform().LocalScale().x, 1 + 0.15625, 1e-9); // smooth: 3u^2 - 2u^3 at u = 0.25
    EXPECT_TRUE(hand->IsActiveSelf());
    // The key that switches the component on sits at exactly 0.25 s, so a key already counts at
    // its own time.
    EXPECT_TRUE(glow->IsEnabled());
    EXPECT_FLOAT_EQ(glow->color.a, 0.75f);
    EXPECT_FLOAT_EQ(glow->color.r, 1.0f); // only the keyed part changes
    // Step interpolation holds 1 until the key at 0.5 s. A straight line from 1 to 3 would already
    // give 2 here.
    EXPECT_FLOAT_EQ(glow->intensity, 1);
    EXPECT_NEAR(glow->offset.z, 0.75, 1e-9);

    engine->RunFrames(30); // 0.75 s
    EXPECT_FALSE(hand->IsActiveSelf());
    EXPECT_FLOAT_EQ(glow->intensity, 3);
    EXPECT_NEAR(a.LocalEuler().z, 180, 1e-6); // 540 degrees: the arm has turned one and a half times
    EXPECT_TRUE(player->IsPlaying("Wave"));

    // This makes 65 frames, about 1.08 s, which is past the last keys at 1 s.
    engine->RunFrames(20);
    EXPECT_FALSE(player->IsPlaying()); // does not loop: stops at its end, holding its last frame
    EXPECT_EQ(a.LocalPosition(), Vec3(2, 4, 0));
    EXPECT_FLOAT_EQ(glow->color.a, 0);
    EXPECT_EQ(glow->offset, Vec3(1, 2, 3));
}

TEST_F(Clips, ThePlayerPlaysItsDefaultClipOnEnableAndStopsAndRewinds) {
    EXPECT_TRUE(player->IsPlaying("Blink"));
    // Nothing has called Play: Blink is the player's default clip. In 2.25 s its events fall at 0,
    // 0.5, 1, 1.5 and 2 s, which gives the five entries below.
    engine->RunSeconds(2.25);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"open", "shut", "open", "shut", "open"}));

    player->Stop();
    engine->RunSeconds(1);
    EXPECT_EQ(listener->heard.size(), 5u);

    player->Play("Wave");
    engine->RunSeconds(0.5);
    // Rewind has to apply the first keys itself, because no frame runs between it and the checks.
    // The key at 0 also turns the hand on again, whatever the half second before did to it.
    player->Rewind();
    EXPECT_EQ(arm->transform().LocalPosition(), Vec3(0)); // the first frame shows at once
    EXPECT_TRUE(hand->IsActiveSelf());
    EXPECT_DOUBLE_EQ(player->Time(), 0);

    // An unknown name makes Play return false and leaves the current clip running.
    EXPECT_FALSE(player->Play("Nothing"));
    EXPECT_TRUE(player->IsPlaying("Wave"));
}

TEST_F(Clips, EventsFireOnceEachInTimeOrderEvenInALongFrame) {
    // Blink has been the playing clip since the toy was made, so anything it has said is dropped.
    // Playing Poke then replaces it, and no "open" or "shut" may appear among Poke's events.
    listener->heard.clear();
    player->Play("Poke");
    engine->RunFrames(30);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"poke", "after", "later"}));
    EXPECT_FALSE(player->IsPlaying());

    // One long step over a whole looping clip and more passes each event once per loop.
    const ClipAsset blink = AnimationClip::Load("Animation/Blink.clip");
    std::vector<double> times;
    // The times passed on are clip times, not running totals: the span meets events at 0.5, 1,
    // 1.5, 2 and 2.5 s, which read as 0.5, 0, 0.5, 0, 0.5. The one at 2.5 shows that the end of
    // the span is included.
    blink->EventsBetween(0.25, 2.5, false, [&](const ClipEvent& e) {
        times.push_back(e.time);
        return true;
    });
    EXPECT_EQ(times, (std::vector<double>{0.5, 0, 0.5, 0, 0.5}));
}

TEST_F(Clips, AnEventMayStopTheClipOrDeactivateOrDestroyItsObject) {
    struct Case {
        const char* name;
        std::function<void(Clips&)> act;
        std::vector<std::string> heard;
    };
    // The actions take the fixture as an argument so that they work on the toy and player of the
    // current round. Restarting gives "poke" twice: the first run is cut off before "after", and
    // the second plays through.
    const std::vector<Case> cases = {
        {"stop", [](Clips& c) { c.player->Stop(); }, {"poke"}},
        {"deactivate", [](Clips& c) { c.toy->SetActive(false); }, {"poke"}},
        {"destroy", [](Clips& c) { SceneObject::Destroy(c.toy); }, {"poke"}},
        {"restart", [](Clips& c) { c.player->Play("Poke"); }, {"poke", "poke", "after", "later"}},
    };
    for (const Case& c : cases) {
        toy = Templates::Instantiate("Toy");
        // This handle reads as none once the object is destroyed, which is how the end of the
        // round tells the survivors from the destroyed toy. The plain toy pointer cannot tell.
        Ref<SceneObject> alive = toy;
        player = toy->GetComponent<ClipPlayer>();
        std::vector<std::string> journal;
        toy->GetComponent<Listener>()->journal = &journal;
        bool once = false;
        // The exchange returns the old value, so the action runs for the first poke only. Without
        // that, the restart case would restart the clip at each poke and never reach "later".
        toy->GetComponent<Listener>()->onPoke = [&] {
            if (!std::exchange(once, true)) c.act(*this);
        };
        player->Play("Poke");
        // The restart case needs the most time: 0.2 s to the first poke and 0.4 s more to "later"
        // make 36 frames, so 40 are enough.
        engine->RunFrames(40);
        // The rest of the clip's events are dropped at once, even those of the same moment.
        EXPECT_EQ(journal, c.heard) << c.name;
        // A surviving listener still points at this round's journal, which ends with the loop
        // body, so the pointer is cleared before the object is destroyed.
        if (alive) {
            alive->GetComponent<Listener>()->journal = nullptr;
            SceneObject::Destroy(alive);
        }
        engine->RunFrame();
    }
}

TEST_F(Clips, MissingTargetsAndUnknownEventsAreReportedOnceAndSkipped) {
    // Each entry fails in its own way: an object that is not in the tree, a text field, a
    // component the arm does not have, and an event without a listener. The warnings are checked
    // in this order.
    assets.Write("Animation/Lost.clip.yaml", R"(curves:
  - {path: Nowhere, property: localPosition.x, keys: [[0, 0], [1, 1]]}
  - {path: Arm, component: Glow, property: label, keys: [[0, 0], [1, 1]]}
  - {path: Arm, component: Sprite, property: enabled, keys: [[0, true]]}
events:
  - {time: 0.1, call: NobodyListens}
)");
    Resources::Mount(assets.Root());
    player->clips.push_back(AnimationClip::Load("Animation/Lost.clip"));
    player->Play("Lost");
    engine->RunSeconds(1.5);
    // The second run meets the same four problems, yet the count stays at four, so a problem is
    // not reported again on a later play.
    player->Play("Lost");
    engine->RunSeconds(1.5);
    ASSERT_EQ(warnings.size(), 4u);
    EXPECT_NE(warnings[0].find("no such object"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("only numbers, flags"), std::string::npos) << warnings[1];
    EXPECT_NE(warnings[2].find("no Sprite"), std::string::npos) << warnings[2];
    EXPECT_NE(warnings[3].find("NobodyListens"), std::string::npos) << warnings[3];
}

TEST_F(Clips, KeyARenderersColourAndSwitchItThroughItsDescribedFields) {
    assets.Write("Animation/FadeOut.clip.yaml", R"(curves:
  - {path: Arm, component: SpriteRenderer, property: color.a, keys: [[0, 1], [0.5, 0]]}
  - {path: Arm/Hand, component: SpriteRenderer, property: enabled, keys: [[0, true], [0.25, false]]}
)");
    Resources::Mount(assets.Root());
    auto& body = arm->AddComponent<SpriteRenderer>();
    auto& frame = hand->AddComponent<SpriteRenderer>();
    // Only alpha is keyed, so the other three parts must keep this colour. After 15 of the fade's
    // 30 frames alpha is 0.5, and at the end it is 0 with the brown unchanged.
    body.color = Color::Hex(0x3b2a24);
    player->clips.push_back(AnimationClip::Load("Animation/FadeOut.clip"));
    player->Play("FadeOut");
    engine->RunFrames(15);
    EXPECT_FLOAT_EQ(body.color.a, 0.5f);
    EXPECT_FALSE(frame.IsEnabled());
    engine->RunFrames(15);
    EXPECT_EQ(body.color, Color::Hex(0x3b2a24, 0));
    // The message after the check is evaluated only when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST(ClipFiles, BrokenClipsNameTheirFileAndLine) {
    struct Case {
        const char* text;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"curves:\n  - property: localPosition\n    keys: [[0, 1]]\n", 3, "expected [x, y, z]"},
        {"curves:\n  - property: size\n    keys: [[0, 1]]\n", 2, "unknown property"},
        {"curves:\n  - property: active.x\n    keys: [[0, true]]\n", 2, "a flag has no parts"},
        {"curves:\n  - property: localScale.x\n    keys: [[1, 1], [0, 2]]\n", 3, "time order"},
        {"curves:\n  - property: localScale.q\n    keys: [[0, 1]]\n", 2, "unknown part"},
        {"events:\n  - {time: 1, text: hello}\n", 2, "operation to call"},
        {"loop: true\nspeed: 2\n", 2, "unknown key 'speed'"},
    };
    for (const Case& c : cases) {
        try {
            // The path given to the data parser is the one expected in the message. No engine is
            // needed, since the text is parsed directly.
            AnimationClip::Parse(DataNode::Parse(c.text, "assets/Broken.clip.yaml"), "Broken.clip");
            // This records a failure without leaving the loop, so one wrongly accepted clip does
            // not hide the results of the others.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const DataError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("assets/Broken.clip.yaml:" + std::to_string(c.line)), std::string::npos) << message;
            EXPECT_NE(message.find(c.says), std::string::npos) << message;
        }
    }
}

} // namespace
