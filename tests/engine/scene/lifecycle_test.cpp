// The order of component hooks, deferred destruction and weak references.
#include "engine/engine.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Points at the running test's journal and is null between tests, so that hooks which fire outside
// a test body have nowhere to write.
std::vector<std::string>* g_journal = nullptr;
void Note(const std::string& text) {
    if (g_journal) g_journal->push_back(text);
}

/// Writes every hook it receives into the journal, tagged with its object's name.
class Recorder : public Component {
public:
    // Optional actions for a test to run inside a hook. They are called after the hook's own
    // entry, so whatever they set off is journalled behind it.
    std::function<void(Recorder&)> onAwake, onStart, onUpdate, onDestroy;

protected:
    void Awake() override {
        Note(Tag("awake"));
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { Note(Tag("enable")); }
    void OnDisable() override { Note(Tag("disable")); }
    void Start() override {
        Note(Tag("start"));
        if (onStart) onStart(*this);
    }
    void Update() override {
        Note(Tag("update"));
        if (onUpdate) onUpdate(*this);
    }
    void OnDestroy() override {
        Note(Tag("destroy"));
        if (onDestroy) onDestroy(*this);
    }

private:
    // Reads the name through the owning object, so each hook, OnDestroy included, relies on that
    // object still being there.
    std::string Tag(const char* hook) const { return object().Name() + ":" + hook; }
};

class Lifecycle : public testing::Test {
protected:
    void SetUp() override { g_journal = &journal; }
    // Members are destroyed in reverse order, the journal before the engine. Objects still alive
    // then may run their hooks while the engine closes, and a null pointer keeps them from writing
    // to a journal that is gone.
    void TearDown() override { g_journal = nullptr; }

    // Must stay above the engine, whose initializer calls assets.Options().
    testing_support::TempAssets assets;
    Engine engine{assets.Options()};
    std::vector<std::string> journal;
};

TEST_F(Lifecycle, WakesAtOnceStartsNextFrameThenUpdates) {
    SceneObject& a = SceneObject::Create("A");
    a.AddComponent<Recorder>();
    // Awake and OnEnable run inside AddComponent itself; Start waits for the next frame and comes
    // before the first Update.
    EXPECT_EQ(journal, (std::vector<std::string>{"A:awake", "A:enable"}));
    journal.clear();
    engine.RunFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"A:start", "A:update"}));
}

TEST_F(Lifecycle, ComponentsMadeDuringUpdateStartInTheNextFrame) {
    SceneObject& a = SceneObject::Create("A");
    auto& maker = a.AddComponent<Recorder>();
    maker.onUpdate = [](Recorder& self) {
        // The update runs each frame, so without the lookup a second B would appear in the next
        // one.
        if (!SceneObject::Find("B")) SceneObject::Create("B").AddComponent<Recorder>();
    };
    engine.RunFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"A:awake", "A:enable", "A:start", "A:update", "B:awake", "B:enable"}));
    journal.clear();
    engine.RunFrame();
    // B starts before A updates although A is older: pending starts all come before the frame's
    // updates.
    EXPECT_EQ(journal, (std::vector<std::string>{"B:start", "A:update", "B:update"}));
}

TEST_F(Lifecycle, InactiveObjectsWakeAndStartOnlyWhenFirstActivated) {
    SceneObject& parent = SceneObject::Create("P");
    // The parent is switched off before the recorder is added, which is why adding it to the child
    // wakes nothing.
    parent.SetActive(false);
    SceneObject& child = SceneObject::Create("C", &parent.transform());
    child.AddComponent<Recorder>();
    engine.RunFrame();
    EXPECT_TRUE(journal.empty());
    // The search passes over inactive objects unless its argument is true.
    EXPECT_EQ(parent.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(parent.GetComponentInChildren<Recorder>(true), nullptr);
    parent.SetActive(true);
    engine.RunFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"C:awake", "C:enable", "C:start", "C:update"}));
}

TEST_F(Lifecycle, DestroyWaitsForTheFrameEndAndRunsEveryHookBeforeAnythingReadsAsNone) {
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& child = SceneObject::Create("Child", &root.transform());
    auto& rootRecorder = root.AddComponent<Recorder>();
    auto& childRecorder = child.AddComponent<Recorder>();
    Ref<SceneObject> rootRef(root), childRef(child);
    bool childAliveDuringRootDestroy = false;
    // The two hooks look at each other's object: the root's runs first and must still see the
    // child, and the child's runs later and must still see the root.
    rootRecorder.onDestroy = [&](Recorder&) { childAliveDuringRootDestroy = bool(childRef); };
    childRecorder.onDestroy = [&](Recorder&) { EXPECT_TRUE(rootRef); };
    engine.RunFrame();
    // Drops the entries of waking and of the first frame, so the list below holds only the frame
    // that destroys.
    journal.clear();

    rootRecorder.onUpdate = [&](Recorder&) {
        SceneObject::Destroy(&root);
        EXPECT_TRUE(rootRef) << "still there until the frame ends";
        // Two states differ here: IsDestroyed turns true at the call, while a Ref keeps reading as
        // alive until the frame ends.
        EXPECT_TRUE(root.IsDestroyed());
    };
    engine.RunFrame();
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(childRef);
    EXPECT_TRUE(childAliveDuringRootDestroy);
    // The child still updates after its root was marked. At the frame end both are disabled before
    // either is destroyed, parent first each time.
    EXPECT_EQ(journal, (std::vector<std::string>{"Root:update", "Child:update", "Root:disable", "Child:disable",
                                                 "Root:destroy", "Child:destroy"}));
    EXPECT_EQ(engine.world().ObjectCount(), 0u);
}

TEST_F(Lifecycle, DestroyingAComponentLeavesItsObject) {
    SceneObject& a = SceneObject::Create("A");
    auto& recorder = a.AddComponent<Recorder>();
    Ref<Recorder> ref(recorder);
    // Given a component, Destroy removes just that one; the object stays and can still be found.
    SceneObject::Destroy(&recorder);
    EXPECT_TRUE(ref);
    engine.RunFrame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(a.GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(SceneObject::Find("A"));
}

TEST_F(Lifecycle, ADestroyedComponentNeverStarts) {
    SceneObject& a = SceneObject::Create("A");
    auto& recorder = a.AddComponent<Recorder>();
    SceneObject::Destroy(&recorder);
    engine.RunFrame();
    // Start and Update are left out, but disable and destroy still answer the awake and enable
    // that already ran.
    EXPECT_EQ(journal, (std::vector<std::string>{"A:awake", "A:enable", "A:disable", "A:destroy"}));
}

TEST_F(Lifecycle, DestroyHooksMayDestroyMore) {
    SceneObject& a = SceneObject::Create("A");
    SceneObject& b = SceneObject::Create("B");
    // B is marked while A's batch is being destroyed, and a single frame must clear both, so work
    // added by a hook can't be left for the next frame.
    a.AddComponent<Recorder>().onDestroy = [&](Recorder&) { SceneObject::Destroy(&b); };
    b.AddComponent<Recorder>();
    SceneObject::Destroy(&a);
    engine.RunFrame();
    EXPECT_EQ(engine.world().ObjectCount(), 0u);
}

TEST_F(Lifecycle, DeactivatingInsideAwakeStopsTheRestOfTheTree) {
    SceneObject& parent = SceneObject::Create("P");
    parent.SetActive(false);
    SceneObject& child = SceneObject::Create("C", &parent.transform());
    // The recorder is added while P is inactive, so its Awake runs only at SetActive(true) below
    // and switches P off again in the middle of that call. P is then never enabled and C never
    // wakes.
    parent.AddComponent<Recorder>().onAwake = [](Recorder& self) { self.object().SetActive(false); };
    child.AddComponent<Recorder>();
    parent.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"P:awake"}));
    EXPECT_FALSE(child.IsActiveInHierarchy());
}

TEST_F(Lifecycle, FindSeesActiveObjectsAndPaths) {
    SceneObject& top = SceneObject::Create("Top");
    SceneObject& mid = SceneObject::Create("Mid", &top.transform());
    SceneObject::Create("Leaf", &mid.transform());
    EXPECT_EQ(SceneObject::Find("Leaf"),
              top.transform().Find("Mid/Leaf") ? &top.transform().Find("Mid/Leaf")->object() : nullptr);
    EXPECT_NE(SceneObject::Find("/Top/Mid/Leaf"), nullptr);
    // A leading slash starts the path at the top level, and Mid is a child of Top.
    EXPECT_EQ(SceneObject::Find("/Mid"), nullptr);
    mid.SetActive(false);
    // Leaf itself wasn't switched off; its inactive parent is enough to hide it from a lookup by
    // name.
    EXPECT_EQ(SceneObject::Find("Leaf"), nullptr);
    EXPECT_NE(top.transform().Find("Mid/Leaf"), nullptr) << "paths see inactive objects";
}

TEST_F(Lifecycle, NoObjectOutlivesItsEngine) {
    // Taken with the fixture's own engine already running, so whatever that one holds is part of
    // the base. The inner scope then closes the second engine before the count is compared.
    const size_t before = Object::LiveCount();
    {
        testing_support::TempAssets more;
        Engine inner(more.Options());
        SceneObject& a = SceneObject::Create("A");
        a.AddComponent<Recorder>();
        SceneObject::Create("B", &a.transform());
        inner.RunFrame();
    }
    EXPECT_EQ(Object::LiveCount(), before);
}

} // namespace

namespace {

/// Counts, when it wakes, the recorders that its tree shows.
class TreeCounter : public Component {
public:
    size_t seenAtWake = 0;

protected:
    // The search skips inactive objects, so the number tells how much of the tree was already
    // active when this hook ran.
    void Awake() override { seenAtWake = object().GetComponentsInChildren<Recorder>().size(); }
};

TEST_F(Lifecycle, AWakingRootSeesItsWholeTreeActive) {
    SceneObject& root = SceneObject::Create("Root");
    root.SetActive(false);
    SceneObject& a = SceneObject::Create("A", &root.transform());
    SceneObject& b = SceneObject::Create("B", &a.transform());
    a.AddComponent<Recorder>();
    b.AddComponent<Recorder>();
    auto& counter = root.AddComponent<TreeCounter>();
    root.SetActive(true);
    // Both recorders are counted although A lies below Root and B below A. The whole tree
    // therefore has to be marked active before the first Awake runs; marking each object just
    // ahead of its own Awake would give 0.
    EXPECT_EQ(counter.seenAtWake, 2u);
}

} // namespace
