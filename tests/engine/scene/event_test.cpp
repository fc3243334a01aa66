// Subscriber lists: order, snapshots, and owners that go away.
#include "engine/core/event.h"
#include "engine/engine.h"
#include "engine/scene/component.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Listener : public Component {
public:
    std::vector<int>* heard = nullptr;
    int id = 0;
    std::function<void()> onHeard;
    void Hear(int value) {
        heard->push_back(id * 100 + value);
        if (onHeard) onHeard();
    }
    void Other(int) {}
};

// Raises the event from its own destroy hook, as a rope that tells its ends it is going.
class Farewell : public Component {
public:
    Event<int>* event = nullptr;
    size_t* countInHook = nullptr;

private:
    void OnDestroy() override {
        *countInHook = event->Count();
        event->Raise(7);
    }
};

class Events : public testing::Test {
protected:
    testing_support::TempAssets assets;
    Engine engine{assets.Options()};
    Event<int> event;
    std::vector<int> heard;

    Listener& Make(int id) {
        auto& l = SceneObject::Create("L" + std::to_string(id)).AddComponent<Listener>();
        l.heard = &heard;
        l.id = id;
        event.Subscribe(&l, &Listener::Hear);
        return l;
    }
};

TEST_F(Events, CallsInSubscriptionOrderOverASnapshot) {
    Listener& a = Make(1);
    Listener& b = Make(2);
    a.onHeard = [&] {
        event.Unsubscribe(&b);                                     // still called in this raise
        event.Subscribe([&](int v) { heard.push_back(900 + v); }); // first called by the next raise
    };
    event.Raise(5);
    EXPECT_EQ(heard, (std::vector<int>{105, 205}));
    heard.clear();
    a.onHeard = nullptr;
    event.Raise(6);
    EXPECT_EQ(heard, (std::vector<int>{106, 906}));
}

TEST_F(Events, ADestroyedOwnerIsNeverCalledAgain) {
    Listener& a = Make(1);
    Make(2);
    SceneObject::Destroy(&a.object());
    event.Raise(1); // destruction waits for the frame end: still heard
    engine.RunFrame();
    event.Raise(2);
    EXPECT_EQ(heard, (std::vector<int>{101, 201, 202}));
    EXPECT_EQ(event.Count(), 1u);
}

TEST_F(Events, NothingDestroyedInTheSameBatchHearsADestroyHook) {
    auto& farewell = SceneObject::Create("F").AddComponent<Farewell>();
    size_t countInHook = 0;
    farewell.event = &event;
    farewell.countInHook = &countInHook;
    Listener& wholeObject = Make(1); // created after the raiser, so its own hook has not run yet
    Listener& alone = Make(2);
    Make(3);
    event.Subscribe([&](int v) { heard.push_back(900 + v); });
    SceneObject::Destroy(&farewell.object());
    SceneObject::Destroy(&wholeObject.object());
    SceneObject::Destroy(&alone);
    engine.RunFrame();
    EXPECT_EQ(heard, (std::vector<int>{307, 907}));
    EXPECT_EQ(countInHook, 2u);
}

TEST_F(Events, UnsubscribingAMemberPairEndsOnlyItsLatestSubscription) {
    Listener& a = Make(1);
    event.Subscribe(&a, &Listener::Hear);
    Listener& b = Make(2);
    event.Raise(1);
    EXPECT_EQ(heard, (std::vector<int>{101, 101, 201}));
    heard.clear();
    event.Unsubscribe(&a, &Listener::Hear);
    event.Unsubscribe(&b, &Listener::Other); // not subscribed: nothing changes
    event.Raise(2);
    EXPECT_EQ(heard, (std::vector<int>{102, 202}));
    heard.clear();
    event.Unsubscribe(&a, &Listener::Hear);
    event.Unsubscribe(&a, &Listener::Hear);
    event.Raise(3);
    EXPECT_EQ(heard, (std::vector<int>{203}));
}

TEST_F(Events, RaiseWithoutSubscribersDoesNothing) {
    event.Raise(1);
    EXPECT_FALSE(event.HasSubscribers());
}

} // namespace
