// Templates and clones: building trees from data, changing them, and copying live ones.
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Holds a number, a count, a reference and a list, so that templates and clones have each of these
// kinds of field to fill.
class Spinner : public Component {
public:
    float speed = 1;
    int turns = 0;
    Ref<SceneObject> wheel;
    std::vector<float> gears;
    // The names given here are the keys a template may use under Spinner. A key that is not among
    // them, such as sped, is reported as an error. The wheel is written as a path in the template
    // and becomes a reference to an object.
    void Describe(Fields& f) override { f("speed", speed)("turns", turns)("wheel", wheel)("gears", gears); }
};
// Makes the name Spinner known to templates; an unregistered name ends as an unknown component.
REGISTER_COMPONENT(Spinner);

class Templates_ : public testing::Test {
protected:
    // The files are written before the engine is made, because it finds the templates when it
    // starts. Tests that add files later therefore build a new engine.
    void SetUp() override {
        // A layer's number is its place in this list, counted from 0: Parts is 1 and TouchBounds
        // is 2.
        assets.Write("Layers.yaml", "names: [Default, Parts, TouchBounds]\n");
        assets.Write("Parts/_Base.yaml", R"(name: Base
layer: Parts
components:
  - Spinner: {speed: 2, wheel: Visual/Wheel}
children:
  - name: Visual
    children:
      - name: Wheel
        position: [0, 1, 0]
)");
        // Changes the base piece by piece. The Spinner entry sets turns and gears and leaves speed
        // 2 and the wheel as the base has them; the child called Visual is matched by name and
        // gets a scale, keeping its Wheel. Handle has no match in the base and is added from
        // another template.
        assets.Write("Parts/Cog.yaml", R"(extends: Parts/_Base
name: Cog
components:
  - Spinner: {turns: 3, gears: [1, 2.5]}
children:
  - name: Visual
    scale: 2
  - template: Parts/_Handle
    name: Handle
)");
        assets.Write("Parts/_Handle.yaml", "layer: TouchBounds\ncomponents: [Spinner]\n");
        // Only errors are kept, so tests can count them and look at the first. The sink goes in
        // before the engine so that errors from its start are caught too.
        sink = Log::SetSink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) errors.emplace_back(text);
        });
        engine = std::make_unique<Engine>(assets.Options());
    }
    void TearDown() override {
        // The engine goes first, while the sink that writes into errors is still in place. The
        // error count is shared, so it is cleared for the next test.
        engine.reset();
        Log::SetSink(sink);
        Log::ResetErrorCount();
    }

    testing_support::TempAssets assets;
    std::unique_ptr<Engine> engine;
    std::vector<std::string> errors;
    Log::Sink sink;
};

TEST_F(Templates_, EachTemplateIsParsedOnceHoweverOftenItIsMade) {
    // Counted from here, so templates the engine may have met on its own do not matter. Making the
    // cog meets three, and the later calls meet no new one.
    const size_t before = engine->world().Templates().Count();
    ASSERT_NE(Templates::Instantiate("Parts/Cog"), nullptr);
    EXPECT_EQ(engine->world().Templates().Count(), before + 3) << "the cog, its base and its handle";
    ASSERT_NE(Templates::Instantiate("Parts/Cog"), nullptr);
    ASSERT_NE(Templates::Instantiate("Parts/_Base"), nullptr);
    EXPECT_EQ(engine->world().Templates().Count(), before + 3);
}

TEST_F(Templates_, ExtendsAndNestsAndResolvesReferences) {
    SceneObject* cog = Templates::Instantiate("Parts/Cog");
    ASSERT_NE(cog, nullptr) << (errors.empty() ? "" : errors.front());
    EXPECT_EQ(cog->Name(), "Cog(Clone)");
    // Cog.yaml names no layer, so this is the base's Parts.
    EXPECT_EQ(cog->Layer(), 1);
    auto* spinner = cog->GetComponent<Spinner>();
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(cog->GetComponents<Spinner>().size(), 1u) << "the base's component is changed, not added";
    EXPECT_EQ(spinner->speed, 2);
    EXPECT_EQ(spinner->turns, 3);
    EXPECT_EQ(spinner->gears, (std::vector<float>{1, 2.5f}));
    ASSERT_TRUE(spinner->wheel);
    EXPECT_EQ(spinner->wheel.Get(), &cog->transform().Find("Visual/Wheel")->object()) << "points into this copy";
    EXPECT_EQ(cog->transform().Find("Visual")->LocalScale(), Vec3(2));
    Transform* handle = cog->transform().Find("Handle");
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->object().Layer(), 2);
    // Visual and Handle. A third child would mean that the cog's Visual had been added beside the
    // base's.
    EXPECT_EQ(cog->transform().ChildCount(), 2u);
}

TEST_F(Templates_, ClonesOfLiveTreesPointAtTheirOwnParts) {
    SceneObject* cog = Templates::Instantiate("Parts/Cog");
    // The template says 2, so a 9 in the copy can only have come from the live object.
    cog->GetComponent<Spinner>()->speed = 9;
    SceneObject& copy = SceneObject::Clone(*cog);
    auto* copied = copy.GetComponent<Spinner>();
    EXPECT_EQ(copied->speed, 9);
    EXPECT_EQ(copied->wheel.Get(), &copy.transform().Find("Visual/Wheel")->object());
    // Cloning adds its suffix to the name the live object has, even if that already ends in one.
    EXPECT_EQ(copy.Name(), "Cog(Clone)(Clone)");
}

TEST_F(Templates_, ABrokenTemplateNamesItsFileAndLine) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"components:\n  - Spinner: {speed: 1}\n  - NoSuchThing: {}\n", "Bad.yaml:3: unknown component 'NoSuchThing'"},
        {"components:\n  - Spinner:\n      sped: 1\n", "Bad.yaml:3: Spinner has no field 'sped'"},
        {"components:\n  - Spinner: {speed: fast}\n", "Bad.yaml:2: 'fast' is not a number"},
        {"layer: Nowhere\n", "Bad.yaml:1: unknown layer 'Nowhere'"},
        {"children:\n  - template: Parts/Missing\n", "Bad.yaml:2: unknown template 'Parts/Missing'"},
        {"components:\n  - Spinner: {wheel: No/Such}\n", "Bad.yaml:2: no object at 'No/Such'"},
        {"extends: Parts/Bad\n", "includes itself"},
        {"nmae: Typo\n", "Bad.yaml:1: unknown key 'nmae'"},
        {"components: [\n", "Bad.yaml:"},
    };
    for (const Case& c : cases) {
        assets.Write("Parts/Bad.yaml", c.text);
        // A new engine reads the rewritten file afresh instead of using what an earlier round met.
        // The explicit reset ends the old one first; assignment alone would build the new engine
        // while the old still ran.
        engine.reset();
        engine = std::make_unique<Engine>(assets.Options());
        // Cleared after the start, so that the first error is the one from Instantiate.
        errors.clear();
        EXPECT_EQ(Templates::Instantiate("Parts/Bad"), nullptr) << c.text;
        ASSERT_FALSE(errors.empty()) << c.text;
        EXPECT_NE(errors.front().find(c.expected), std::string::npos) << errors.front();
        // Checked apart from the expected text because the loop case above does not name the file
        // there.
        EXPECT_NE(errors.front().find("assets/Parts/Bad.yaml"), std::string::npos) << errors.front();
    }
}

TEST_F(Templates_, TemplatesParsedAheadTogetherBuildAsEverAndABrokenOneStillNamesItsLine) {
    assets.Write("Parts/Bad.yaml", "components: [\n");
    engine.reset();
    engine = std::make_unique<Engine>(assets.Options()); // which finds it
    // The list holds a broken file, an unknown name and a repeat on purpose. None of them may stop
    // the others or log an error at this point; the broken one is reported only when it is asked
    // for below.
    Templates::Preload({"Parts/Cog", "Parts/_Handle", "Parts/Bad", "Parts/Missing", "Parts/Cog"});
    SceneObject* cog = Templates::Instantiate("Parts/Cog");
    ASSERT_NE(cog, nullptr) << (errors.empty() ? "" : errors.front());
    EXPECT_EQ(cog->GetComponent<Spinner>()->turns, 3);
    EXPECT_EQ(cog->GetComponent<Spinner>()->speed, 2) << "its base, not parsed ahead, is read as ever";
    EXPECT_NE(cog->transform().Find("Handle"), nullptr);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Templates::Instantiate("Parts/Bad"), nullptr);
    ASSERT_EQ(errors.size(), 2u) << "the broken one, and that it cannot be made";
    EXPECT_NE(errors.front().find("assets/Parts/Bad.yaml:"), std::string::npos) << errors.front();
}

TEST_F(Templates_, TemplatesBuiltLaterAreBuiltAFewAFrameOnceEachAndABrokenOneStillNamesItsLine) {
    // Enough that one frame cannot work through the queue, which the checks after the first frame
    // rely on.
    constexpr int MANY = 30;
    std::vector<std::string> names;
    for (int i = 0; i < MANY; ++i) {
        names.push_back("Parts/Icon" + std::to_string(i));
        assets.Write(names.back() + ".yaml", "children:\n  - template: Parts/_Handle\n");
    }
    assets.Write("Parts/Bad.yaml", "components: [\n");
    engine.reset();
    engine = std::make_unique<Engine>(assets.Options()); // which finds them
    // Meets the cog, its base and its handle beforehand. Each icon holds only the handle, so
    // building one then raises the count by exactly one.
    ASSERT_NE(Templates::Instantiate("Parts/Cog"), nullptr);
    TemplateLibrary& library = engine->world().Templates();
    const size_t met = library.Count();

    std::vector<std::string> asked = names;
    // Of these four only Bad is queued, which gives 30 icons + 1 = 31.
    asked.insert(asked.end(), {"Parts/Cog", "Parts/Missing", "Parts/Icon3", "Parts/Bad"});
    Templates::BuildLater(asked);
    EXPECT_EQ(library.QueuedCount(), size_t(MANY + 1)) << "not the one met already, the unknown one or the repeat";
    EXPECT_EQ(library.Count(), met) << "nothing is built at once";

    engine->RunFrame();
    EXPECT_GT(library.Count(), met);
    EXPECT_LT(library.Count(), met + MANY) << "a frame builds only a few";
    // Bounded by MANY frames, so a queue that never empties fails the checks below instead of
    // hanging the test.
    for (int frame = 0; frame < MANY && library.QueuedCount() > 0; ++frame) engine->RunFrame();
    // The broken template counts as met as well, hence the extra 1. It logs one error here and not
    // two, as nobody has asked for an object made from it.
    EXPECT_EQ(library.Count(), met + MANY + 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("assets/Parts/Bad.yaml:"), std::string::npos) << errors.front();

    SceneObject* icon = Templates::Instantiate("Parts/Icon7");
    ASSERT_NE(icon, nullptr);
    // Neither the icon's entry nor _Handle.yaml gives a name, so the child is called after the
    // last part of the template's path.
    EXPECT_NE(icon->transform().Find("_Handle"), nullptr);
    EXPECT_EQ(library.Count(), met + MANY + 1) << "made from what was built";
}

TEST_F(Templates_, ScenesLoadDeferredKeepKeptObjectsAndAnnounceBeforeStarting) {
    assets.Write("Scenes/One.yaml", "objects:\n  - template: Parts/Cog\n  - name: Plain\n");
    assets.Write("Scenes/Two.yaml", "objects:\n  - name: Second\n");
    engine.reset();
    engine = std::make_unique<Engine>(assets.Options());

    // Kept and Doomed differ only in the call to Keep, so that alone decides which of them
    // outlives the load.
    SceneObject& kept = SceneObject::Create("Kept");
    Scenes::Keep(kept);
    SceneObject::Create("Doomed");
    std::vector<std::string> announced;
    Scenes::Loaded().Subscribe([&](const std::string& name) {
        announced.push_back(name);
        // Scene Two has no Cog, so the lookup is tested before it is used. For scene One the Cog
        // is there but has not started; by the end of the same frame it has.
        EXPECT_FALSE(SceneObject::Find("Cog") && SceneObject::Find("Cog")->GetComponent<Spinner>()->HasStarted());
    });
    // Only asks for the scene. The swap, the announcement and the start of the new objects all
    // happen in the next RunFrame.
    Scenes::Load("One");
    EXPECT_EQ(Scenes::ActiveName(), "") << "the caller runs on with the old scene";
    EXPECT_NE(SceneObject::Find("Doomed"), nullptr);
    engine->RunFrame();
    EXPECT_EQ(Scenes::ActiveName(), "One");
    EXPECT_EQ(SceneObject::Find("Doomed"), nullptr);
    EXPECT_NE(SceneObject::Find("Kept"), nullptr);
    ASSERT_NE(SceneObject::Find("Cog"), nullptr);
    EXPECT_TRUE(SceneObject::Find("Cog")->GetComponent<Spinner>()->HasStarted());

    auto held = Scenes::LoadAsync("Two");
    // Set before any frame runs, or the scene could become active first. While held, progress
    // stands at 0.9 however many frames pass, and the old scene stays active.
    held->allowActivation = false;
    engine->RunFrames(3);
    EXPECT_EQ(Scenes::ActiveName(), "One");
    EXPECT_FLOAT_EQ(held->Progress(), 0.9f);
    held->allowActivation = true;
    engine->RunFrame();
    EXPECT_EQ(Scenes::ActiveName(), "Two");
    EXPECT_EQ(announced, (std::vector<std::string>{"One", "Two"}));
}

TEST_F(Templates_, ABrokenSceneLeavesTheOldOneStanding) {
    assets.Write("Scenes/Broken.yaml", "objects:\n  - components: [Nope]\n");
    engine.reset();
    engine = std::make_unique<Engine>(assets.Options());
    // Belongs to the old scene, so finding it after the frame shows that the failed load had not
    // begun to clear anything.
    SceneObject::Create("Still");
    Scenes::Load("Broken");
    engine->RunFrame();
    EXPECT_NE(SceneObject::Find("Still"), nullptr);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("Broken.yaml:2"), std::string::npos) << errors.front();
}

} // namespace
