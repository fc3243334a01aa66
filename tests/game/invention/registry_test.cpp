// The registry of the scene's parts, the hub's subscription rules, and the contact relay.
#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/scene_manager.h"
#include "game/app/scene_transition_manager.h"
#include "game/invention/advance_collision.h"
#include "game/invention/collision_detector_helper.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_part_capabilities.h"
#include "game/invention/storage_control.h"
#include "invention_fixture.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Transform;
using engine::Vec3;

// Tests place, map, flip and destroy parts in a live scene and read the outcome back through the
// static InventionController; others throw events through the hub and let contacts travel from a
// part's body to its child. Controller and hub are static, so their state is not tied to one test
// object: the body count is compared with a value taken beforehand, and the hub test takes its
// listeners off again. Several results are read only after a frame, so the order is to build, run
// the engine, then check.
class Registry : public InventionFixture {};

TEST_F(Registry, EveryObjectOfAPartLeadsBackToItUntilItIsDestroyed) {
    InventionPart& ball = Place("Parts/BathingBall", {0, 0, 0});
    SceneObject& trigger = ball.transform().Find("TouchTrigger")->object();
    EXPECT_EQ(InventionController::GetInventionPart(trigger.GetHandle()), &ball);
    EXPECT_EQ(InventionController::InventionParts().size(), 1u);

    // An object mapped already keeps its first part.
    InventionPart& other = Place("Parts/BathingBall", {3, 0, 0});
    // The trigger was mapped when the first ball was placed, so this call must change nothing;
    // otherwise a lookup from the first ball's trigger would lead to the second ball.
    InventionController::MapInventionPart(trigger, other);
    EXPECT_EQ(InventionController::GetInventionPart(trigger.GetHandle()), &ball);

    // The handle is copied out first because the reference to the trigger is of no use once its
    // ball is destroyed. A lookup by the stale handle gives null.
    const engine::Handle triggerHandle = trigger.GetHandle();
    SceneObject::Destroy(&ball.object());
    engine.RunFrame();
    EXPECT_EQ(InventionController::GetInventionPart(triggerHandle), nullptr);
    EXPECT_EQ(InventionController::InventionParts().size(), 1u);
    EXPECT_EQ(InventionController::inventionPartsParent(), &partsRoot->transform());
}

TEST_F(Registry, BothLevelScenesHoldTheControllerAndThePartsRoot) {
    for (const char* scene : {"Level", "YourLevel_01"}) {
        engine::Log::ResetErrorCount();
        engine::Scenes::Load(scene);
        engine.RunFrames(2);
        EXPECT_EQ(engine::Log::ErrorCount(), 0) << scene;
        ASSERT_NE(InventionController::inventionPartsParent(), nullptr) << scene;
        EXPECT_EQ(InventionController::inventionPartsParent()->object().Name(), "InventionParts");
        EXPECT_TRUE(InventionController::isInInvention);
        // Starts half a unit above its resting height of -3, and the 1.5 s run gives it time to
        // fall and settle.
        InventionPart& ball = Place("Parts/BathingBall", {0, -2.5, 0});
        engine.RunFrame();
        InventionController::StartInvention();
        engine.RunSeconds(1.5);
        EXPECT_NEAR(ball.transform().Position().y, -3, 0.02) << scene << ": resting on the ground";
        InventionController::StopInvention();
    }
}

TEST_F(Registry, AnEditedInventionLoadsMovableAndAPlayedOneFixed) {
    ASSERT_TRUE(StorageControl::SaveStringToDisc(
        "3", "[I]:[D]:0:[D][N]:BathingBall:[N][P]:(1,-2,0):[P][R]:(0.00, 0.00, 0.00):[R][S]:(1,1,1):[S]"
             "[A]:[ID]:1:[ID]:[A]:[I][Q]::[Q][BG]:BgHills:[BG]"));
    SceneTransitionManager& flow = SceneTransitionManager::Instance();
    // One name serves both passes: the same slot text is loaded, and the game state decides
    // whether its ball can be moved.
    flow.SetCustomLevelName("3");
    for (const auto& [state, fixed] :
         {std::pair{GameState::EditCustomLevel, false}, {GameState::PlayCustomLevel, true}}) {
        flow.GoToScene(SceneTransitionManager::CUSTOM_LEVEL_SCENE, state);
        engine.RunSeconds(1);
        ASSERT_EQ(flow.CurrentState(), state);
        EXPECT_NE(InventionController::GetCameraController(), nullptr);
        // Fetched after each load, so no pointer is carried over from the pass before. One child
        // then means that the saved ball came once and nothing is left of the earlier pass.
        Transform* root = InventionController::inventionPartsParent();
        ASSERT_EQ(root->ChildCount(), 1u);
        EXPECT_EQ(root->Child(0).object().GetComponent<InventionPart>()->type,
                  fixed ? InventionPartType::levelObject : InventionPartType::placeable);
    }
}

TEST_F(Registry, AnObjectWithoutAPartBecomesALevelObject) {
    SceneObject& candle = SceneObject::Create("Candle", &partsRoot->transform());
    // Lookup by object adds a part where there is none and registers it, so the second call and
    // the lookup by handle both return this same part.
    InventionPart* part = InventionController::GetInventionPart(candle);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->type, InventionPartType::levelObject);
    EXPECT_TRUE(part->IsInitialized());
    EXPECT_EQ(InventionController::GetInventionPart(candle), part);
    EXPECT_EQ(InventionController::GetInventionPart(candle.GetHandle()), part);
}

TEST_F(Registry, FreshPartsGetIdsAboveEveryIdInTheScene) {
    EXPECT_EQ(InventionController::GetIdLegacy(), 0);
    InventionPart& a = Place("Parts/BathingBall", {0, 0, 0});
    // Fresh ids continue from the highest in use: with 7 here, b gets 8 and c gets 9. Asking b
    // again still gives 8, so an id is kept once given.
    a.SetIdFromStorageControll(7);
    InventionPart& b = Place("Parts/BathingBall", {1, 0, 0});
    InventionPart& c = Place("Parts/BathingBall", {2, 0, 0});
    EXPECT_EQ(b.GetId(), 8);
    EXPECT_EQ(c.GetId(), 9);
    EXPECT_EQ(b.GetId(), 8);
}

TEST_F(Registry, TheBodyCountCountsEachPartOnce) {
    const int before = InventionController::RigidbodyCount();
    // The bodies go under the root before InventionPart is added, so they are already in the tree
    // when the part arrives. The flag is written again at the end so that it holds on return,
    // whatever adding the part did to it.
    auto make = [&](const char* name, int bodies, bool flippable) -> SceneObject& {
        SceneObject& root = SceneObject::Create(name, &partsRoot->transform());
        root.AddComponent<InventionPartCapabilities>().isFlippable = flippable;
        for (int i = 0; i < bodies; ++i)
            SceneObject::Create("Body", &root.transform()).AddComponent<engine::Rigidbody>();
        root.AddComponent<InventionPart>();
        root.GetComponent<InventionPartCapabilities>()->isFlippable = flippable; // as a hero keeps it
        return root;
    };
    make("Wheel", 3, true);
    make("BeltPart", 2, false);
    SceneObject& stripped = make("Figure", 1, false);
    SceneObject::Destroy(&stripped); // before its first frame: never counted, never taken off
    engine.RunFrame();
    // Wheel accounts for the whole difference of 1, so BeltPart's two bodies and the destroyed
    // Figure add nothing. The ball placed next brings it to 2.
    EXPECT_EQ(InventionController::RigidbodyCount() - before, 1); // 3 bodies of a flippable part count 1
    Place("Parts/BathingBall", {0, 0, 0});
    engine.RunFrame();
    EXPECT_EQ(InventionController::RigidbodyCount() - before, 2);
}

TEST_F(Registry, ALoadedFlipShowsOneVariantAndAPartWithoutVariantsCannotFlip) {
    SceneObject& root = SceneObject::Create("Cheese", &partsRoot->transform());
    SceneObject& normal = SceneObject::Create("Normal", &root.transform());
    SceneObject& flipped = SceneObject::Create("Flipped", &root.transform());
    auto& caps = root.AddComponent<InventionPartCapabilities>();
    caps.isFlippable = true;
    caps.normalParent = &normal;
    caps.flippedParent = &flipped;
    InventionPart& part = root.AddComponent<InventionPart>();
    part.isFlipped = true;
    part.SetFlippingFromStorageControll();
    EXPECT_TRUE(flipped.IsActiveSelf());
    EXPECT_FALSE(normal.IsActiveSelf());

    InventionPart& plain = Place("Parts/BathingBall", {0, 0, 0});
    // Set by hand so that the false read afterwards comes from the call, which clears the flag on
    // a part that has no variants.
    plain.GetInventionPartCapabilitys()->isFlippable = true;
    plain.SetFlippingFromStorageControll();
    EXPECT_FALSE(plain.GetInventionPartCapabilitys()->isFlippable);
}

// Records which method ran and in what order: step 2 is logged as 2 by One and as 102 by Two.
struct Heard : engine::Component {
    std::vector<int> calls;
    void One(int step) { calls.push_back(step); }
    void Two(int step) { calls.push_back(100 + step); }
};

TEST_F(Registry, TheHubCallsInSubscriptionOrderOverASnapshot) {
    Heard& heard = SceneObject::Create("Heard").AddComponent<Heard>();
    auto& event = GameEventManager::completedTutorialStepEvent;
    event.Subscribe(&heard, &Heard::One);
    event.Subscribe(&heard, &Heard::One);
    GameEventManager::ThrowCompletedTutorialStepEvent(1);
    EXPECT_EQ(heard.calls, (std::vector<int>{1, 1}));
    event.Unsubscribe(&heard, &Heard::One); // one of the two goes
    struct Changer : engine::Component {
        Heard* target = nullptr;
        void Change(int) {
            GameEventManager::completedTutorialStepEvent.Unsubscribe(target, &Heard::Two); // still heard now
            GameEventManager::completedTutorialStepEvent.Subscribe(target, &Heard::One);   // first heard next time
        }
    };
    Changer& changer = SceneObject::Create("Changer").AddComponent<Changer>();
    changer.target = &heard;
    // The order is now One, Change, Two. Change drops Two and adds One in the middle of the throw,
    // yet the throw runs over the list as it stood at its start: 2, then 102.
    event.Subscribe(&changer, &Changer::Change);
    event.Subscribe(&heard, &Heard::Two);
    heard.calls.clear();
    GameEventManager::ThrowCompletedTutorialStepEvent(2);
    EXPECT_EQ(heard.calls, (std::vector<int>{2, 102}));
    heard.calls.clear();
    // Taken off before the next throw, or Change would add One yet again. The two entries left are
    // the old One and the one added during the last throw, hence 3 twice.
    event.Unsubscribe(&changer, &Changer::Change);
    GameEventManager::ThrowCompletedTutorialStepEvent(3);
    EXPECT_EQ(heard.calls, (std::vector<int>{3, 3}));
    event.Unsubscribe(&heard);
    GameEventManager::ThrowGoalAchivedEvent(nullptr); // nobody listens: nothing happens
}

struct Bump : AdvanceCollision {
    int contacts = 0;
    void OnAdvancedCollisionEnter(const engine::Contact&) override { ++contacts; }
};

TEST_F(Registry, ContactsOfAPartsBodyReachAComponentOnItsChild) {
    InventionPart& ball = Place("Parts/BathingBall", {0, -2.9, 0});
    Bump& onChild = ball.transform().Find("Art")->object().AddComponent<Bump>();
    Bump& onBody = ball.object().AddComponent<Bump>();
    // Made under the body after the part mapped its tree: it belongs to no part and hears nothing.
    Bump& loose = SceneObject::Create("Loose", &ball.transform()).AddComponent<Bump>();
    engine.RunFrame();
    EXPECT_EQ(ball.object().GetComponents<CollisionDetectorHelper>().size(), 1u) << "one relay, for the child only";
    EXPECT_EQ(onBody.Body(), ball.GetComponent<engine::Rigidbody>());
    EXPECT_EQ(onChild.Body(), ball.GetComponent<engine::Rigidbody>());
    EXPECT_EQ(loose.Body(), nullptr);

    InventionController::StartInvention();
    engine.RunSeconds(1);
    EXPECT_GE(onChild.contacts, 1);
    // Equal counts show that the relay passes on as many contacts as the body's own component
    // hears, neither dropping nor doubling them.
    EXPECT_EQ(onChild.contacts, onBody.contacts);
    EXPECT_EQ(loose.contacts, 0);

    // This destroys the component, not its object; with its listener gone, the relay on the body
    // goes too.
    SceneObject::Destroy(&onChild);
    engine.RunFrame();
    EXPECT_TRUE(ball.object().GetComponents<CollisionDetectorHelper>().empty());
}

} // namespace
} // namespace game
