// Ropes on the real solver: tying, hanging a load, going slack, cutting, and everything whole again at
// the stop.
#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/spring_joint.h"
#include "engine/render/mesh_renderer.h"
#include "game/invention/game_event_manager.h"
#include "game/parts/balloons/bag.h"
#include "game/parts/ropes/manual_rope.h"
#include "game/parts/ropes/rope_renderer.h"
#include "rope_fixture.h"

namespace game {
namespace {

using engine::Vec3;

class RopeRun : public RopeFixture {
protected:
    // A bag hanging to the right of an anchor, so that it swings when the run starts.
    void Build(float bagSize = 1) {
        anchor = &Place("Parts/RopeAnchor", {0, 4, 0});
        bag = &Place("Parts/Bag", {2, 2.6, 0});
        engine.RunFrame();
        bag->GetComponent<Bag>()->SetSize(bagSize);
        rope = &Tie(*anchor, *bag);
        engine.RunFrame();
        length = Distance(PointOf(*anchor), PointOf(*bag));
        bagPlaced = bag->transform().Position();
    }

    InventionPart* anchor = nullptr;
    InventionPart* bag = nullptr;
    Rope* rope = nullptr;
    double length = 0;
    Vec3 bagPlaced{0};
};

TEST_F(RopeRun, ABagOnARopeSwingsUnderItsAnchor) {
    const std::vector<InventionPart*> parts = Open("bag_on_rope.txt");
    ASSERT_EQ(parts.size(), 3u);
    InventionController::StartInvention();
    double leftmost = 1e9;
    for (int frame = 0; frame < 60 * 3; ++frame) {
        engine.RunFrame();
        leftmost = std::min(leftmost, parts[1]->transform().Position().x);
    }
    EXPECT_LT(leftmost, -1) << "from the right, through the bottom, up to the left";
}

TEST_F(RopeRun, TyingTakesTwoFreePointsOnTwoParts) {
    InventionPart& a = Place("Parts/RopeAnchor", {0, 4, 0});
    InventionPart& b = Place("Parts/RopeAnchor", {3, 4, 0});
    engine.RunFrame();
    Rope& first = Tie(a, b);
    EXPECT_TRUE(first.isRopeComplete);
    EXPECT_TRUE(PointOf(a).isUsed);
    EXPECT_TRUE(PointOf(a).knotGraphics.front()->IsActiveSelf());
    EXPECT_FALSE(PointOf(a).detachedGraphics.front()->IsActiveSelf());
    ASSERT_NE(first.TouchTrigger(), nullptr);
    EXPECT_EQ(InventionController::GetInventionPart(first.TouchTrigger()->GetHandle()), first.MyInventionPart());

    // A used point, and a second end on the first end's own part, are refused.
    InventionPart& c = Place("Parts/RopeAnchor", {6, 4, 0});
    engine.RunFrame();
    Rope& second = *engine::Templates::Instantiate("Parts/Rope", &partsRoot->transform())->GetComponent<Rope>();
    second.Init();
    EXPECT_FALSE(second.AddAttachPoint(&PointOf(a), false));
    EXPECT_TRUE(second.attachPoints.empty());
    EXPECT_FALSE(second.AddAttachPoint(&PointOf(c), false));
    EXPECT_FALSE(second.AddAttachPoint(&PointOf(c), false)) << "the same point twice";
    EXPECT_FALSE(second.isRopeComplete);

    // Gone with its rope, a point is free again and shows so.
    engine::SceneObject::Destroy(&first.object());
    engine.RunFrame();
    EXPECT_FALSE(PointOf(a).isUsed);
    EXPECT_TRUE(PointOf(a).detachedGraphics.front()->IsActiveSelf());
    EXPECT_TRUE(InventionController::ropeManager->Ropes().empty());
}

TEST_F(RopeRun, AHeavyBagSwingsOnTheRopeAndComesToRestWithoutJitter) {
    Build(1.6f);
    InventionController::StartInvention();
    ASSERT_NE(rope->ropeSpring.Get(), nullptr);
    EXPECT_DOUBLE_EQ(rope->ropeSpring->maxDistance, rope->StartSegmentLength());
    EXPECT_NEAR(rope->StartSegmentLength(), length, 1e-6);
    EXPECT_NEAR(Body(*bag).mass, 0.5 + std::pow(5, 1.6) - 2, 1e-5);
    double lowest = 1e9, leftmost = 1e9, longest = 0;
    for (int i = 0; i < 60 * 8; ++i) {
        engine.RunFrame();
        lowest = std::min(lowest, bag->transform().Position().y);
        leftmost = std::min(leftmost, bag->transform().Position().x);
        longest = std::max(longest, Distance(PointOf(*anchor), PointOf(*bag)));
    }
    EXPECT_LT(leftmost, -0.5) << "it swings through under the anchor to the other side";
    EXPECT_LT(longest, length + 0.15) << "the rope's spring gives a little under 11 kg swinging, no more";
    EXPECT_GT(lowest, 4 - length - 1.5);
    // Swung out, it settles in the end.
    engine.RunSeconds(40);
    EXPECT_NEAR(bag->transform().Position().x, 0, 0.3);
}

TEST_F(RopeRun, AHangingBagRestsStill) {
    anchor = &Place("Parts/RopeAnchor", {0, 4, 0});
    bag = &Place("Parts/Bag", {0, 2, 0});
    engine.RunFrame();
    bag->GetComponent<Bag>()->SetSize(1.6f);
    rope = &Tie(*anchor, *bag);
    engine.RunFrame();
    InventionController::StartInvention();
    engine.RunSeconds(3);
    const Vec3 settled = bag->transform().Position();
    double fastest = 0;
    for (int i = 0; i < 120; ++i) {
        engine.RunFrame();
        fastest = std::max(fastest, glm::length(Body(*bag).Velocity()));
    }
    EXPECT_LT(fastest, 0.01) << "no jitter at rest";
    EXPECT_LT(glm::length(bag->transform().Position() - settled), 0.005);
}

TEST_F(RopeRun, ARopeIsSlackWhenItsEndsComeCloser) {
    // The bag starts above the anchor: it falls freely past it until the rope's length catches it below.
    anchor = &Place("Parts/RopeAnchor", {0, 4, 0});
    bag = &Place("Parts/Bag", {1.5, 6.5, 0});
    engine.RunFrame();
    rope = &Tie(*anchor, *bag);
    engine.RunFrame();
    length = Distance(PointOf(*anchor), PointOf(*bag));
    InventionController::StartInvention();
    engine.RunSeconds(0.3);
    EXPECT_NEAR(bag->transform().Position().y, 6.5 - 0.5 * 9.81 * 0.3 * 0.3, 0.05) << "nothing holds it yet";
    EXPECT_GT(rope->Renderer()->Path().size(), 2u) << "the slack rope hangs as a curve";
    engine.RunSeconds(4);
    EXPECT_LT(bag->transform().Position().y, 4 - 1);
    EXPECT_LT(Distance(PointOf(*anchor), PointOf(*bag)), length + 0.1);
}

TEST_F(RopeRun, ACutRopeLetsGoAndIsWholeAgainAfterTheStop) {
    Build();
    std::vector<bool> enabledWhenCut;
    GameEventManager::ropeWasCutEvent.Subscribe(
        &rope->object(), [&](Rope* r, AttachPoint*, AttachPoint*) { enabledWhenCut.push_back(r->isRopeEnabled); });
    InventionController::StartInvention();
    engine.RunSeconds(1);
    const double yAtCut = bag->transform().Position().y;
    rope->Cut();
    EXPECT_EQ(enabledWhenCut, std::vector<bool>{true}) << "the cut is told before the rope stops working";
    engine.RunSeconds(1.2);
    EXPECT_LT(bag->transform().Position().y, yAtCut - 2) << "the bag falls free";
    EXPECT_FALSE(rope->isRopeEnabled);
    EXPECT_TRUE(rope->Renderer()->Mesh()->mesh->vertices.empty()) << "the strip is gone";
    EXPECT_FALSE(rope->CutCollider()->GetComponent<engine::BoxCollider>()->IsEnabled());

    InventionController::StopInvention();
    engine.RunFrame();
    EXPECT_TRUE(rope->isRopeEnabled);
    EXPECT_EQ(rope->ropeSpring.Get(), nullptr);
    EXPECT_TRUE(rope->CutCollider()->GetComponent<engine::BoxCollider>()->IsEnabled());
    EXPECT_FALSE(rope->Renderer()->Mesh()->mesh->vertices.empty());
    EXPECT_EQ(bag->transform().Position(), bagPlaced);
    EXPECT_TRUE(PointOf(*bag).GetComponent<engine::Collider>()->IsEnabled());

    // The second run holds the bag again, just as the first.
    InventionController::StartInvention();
    engine.RunSeconds(2);
    EXPECT_LT(Distance(PointOf(*anchor), PointOf(*bag)), length + 0.05);
}

TEST_F(RopeRun, CuttingThingsCutOnlyTheRopesTheyCross) {
    Build();
    int cuts = 0;
    GameEventManager::ropeWasCutEvent.Subscribe(&rope->object(), [&](Rope*, AttachPoint*, AttachPoint*) { ++cuts; });
    auto cutter = [&](const Vec3& at) -> engine::SceneObject& {
        engine::SceneObject& blade = engine::SceneObject::Create("Blades");
        engine::SceneObject& area = engine::SceneObject::Create("CutArea", &blade.transform());
        area.SetLayer(InventionController::ropeCutAreaLayer);
        area.transform().SetPosition(at);
        engine::BoxCollider& box = area.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = {0.3, 0.3, 1};
        return blade;
    };
    InventionController::StartInvention();
    engine.RunFrame();
    engine::SceneObject& far = cutter({5, 5, 0});
    InventionController::ropeManager->CheckForRopeCuts(far);
    EXPECT_EQ(cuts, 0);
    EXPECT_TRUE(rope->isRopeEnabled);
    const Vec3 middle = (PointOf(*anchor).transform().Position() + PointOf(*bag).transform().Position()) * 0.5;
    engine::SceneObject& across = cutter(middle);
    InventionController::ropeManager->CheckForRopeCuts(far);
    EXPECT_EQ(cuts, 0) << "another cutter's area across the rope is not this one's";
    InventionController::ropeManager->CheckForRopeCuts(across);
    EXPECT_EQ(cuts, 1);
    EXPECT_FALSE(rope->isRopeEnabled);
}

TEST_F(RopeRun, APartLeavingPlayAndTheLaserStopTheRope) {
    Build();
    InventionController::StartInvention();
    engine.RunFrame();
    GameEventManager::ThrowActiveStatusEvent(true, bag);
    EXPECT_TRUE(rope->isRopeEnabled) << "coming back into play changes nothing";
    GameEventManager::ThrowActiveStatusEvent(false, bag);
    EXPECT_FALSE(rope->isRopeEnabled);
    InventionController::StopInvention();

    // 0.178 s of laser burns it through; the count starts again at every stop.
    InventionController::StartInvention();
    for (int frame = 0; frame < 10; ++frame) GameEventManager::ThrowHitByLazerEvent(rope->MyInventionPart(), nullptr);
    EXPECT_TRUE(rope->isRopeEnabled) << "10 frames are 0.167 s";
    GameEventManager::ThrowHitByLazerEvent(rope->MyInventionPart(), nullptr);
    EXPECT_FALSE(rope->isRopeEnabled);
    InventionController::StopInvention();
    InventionController::StartInvention();
    for (int frame = 0; frame < 10; ++frame) GameEventManager::ThrowHitByLazerEvent(rope->MyInventionPart(), nullptr);
    EXPECT_TRUE(rope->isRopeEnabled);
}

TEST_F(RopeRun, ARopeWithOneEndTakesNoPartInARun) {
    InventionPart& a = Place("Parts/RopeAnchor", {0, 4, 0});
    engine.RunFrame();
    Rope& drawn = *engine::Templates::Instantiate("Parts/Rope", &partsRoot->transform())->GetComponent<Rope>();
    drawn.Init();
    drawn.AddAttachPoint(&PointOf(a), false);
    engine.RunFrame();
    int added = 0;
    GameEventManager::addedRopePhysicsEvent.Subscribe(&drawn.object(),
                                                      [&](Rope*, AttachPoint*, AttachPoint*) { ++added; });
    InventionController::StartInvention();
    engine.RunSeconds(0.5);
    InventionController::StopInvention();
    engine.RunFrame();
    EXPECT_EQ(added, 0);
    EXPECT_EQ(drawn.ropeSpring.Get(), nullptr);
}

TEST_F(RopeRun, APartThatBreaksExplodesOrTeleportsTakesItsRopeOutOfTheRun) {
    using Raise = void (*)(InventionPart*);
    const std::pair<const char*, Raise> cases[] = {
        {"broken", &GameEventManager::ThrowInventionPartBrokenEvent},
        {"exploded", &GameEventManager::ThrowInventionPartExplodedEvent},
        {"teleported", &GameEventManager::ThrowInventionPartTeleportedEvent},
    };
    Build();
    InventionPart& bystander = Place("Parts/RopeAnchor", {6, 4, 0});
    engine.RunFrame();
    for (const auto& [what, raise] : cases) {
        SCOPED_TRACE(what);
        InventionController::StartInvention();
        engine.RunFrame();
        raise(&bystander);
        EXPECT_TRUE(rope->isRopeEnabled) << "a part the rope does not tie changes nothing";
        raise(bag);
        EXPECT_FALSE(rope->isRopeEnabled);
        EXPECT_EQ(rope->ropeSpring.Get(), nullptr);
        engine.RunSeconds(0.5);
        EXPECT_LT(bag->transform().Position().y, bagPlaced.y - 0.8) << "the bag falls free";
        InventionController::StopInvention();
        engine.RunFrame();
        EXPECT_TRUE(rope->isRopeEnabled);
    }
}

class HandLaidRope : public RopeFixture {
protected:
    /// A rope laid by hand under the manager's "ManualRopes", between the objects `ends`.
    Rope* Lay(const std::vector<engine::SceneObject*>& ends) {
        engine::SceneObject& manager = InventionController::ropeManager->object();
        engine::Transform* laid = manager.transform().Find(RopeManager::MANUAL_ROPES);
        if (!laid) laid = &engine::SceneObject::Create(RopeManager::MANUAL_ROPES, &manager.transform()).transform();
        engine::SceneObject& holder = *engine::Templates::Instantiate("Parts/Rope", laid);
        ManualRope& manual = holder.AddComponent<ManualRope>();
        for (engine::SceneObject* end : ends) manual.attachPoints.emplace_back(end);
        const auto sink =
            engine::Log::SetSink([this](engine::LogLevel, std::string_view text) { logged.emplace_back(text); });
        InventionController::ropeManager->AddManualRopes();
        engine::Log::SetSink(sink);
        return holder.IsDestroyed() ? nullptr : holder.GetComponent<Rope>();
    }
    std::vector<std::string> logged;
};

TEST_F(HandLaidRope, TiesTwoPointsEvenOnOnePartAndBelongsToTheLevel) {
    // An anchor with a second point beside its own.
    InventionPart& anchor = Place("Parts/RopeAnchor", {0, 4, 0});
    engine::SceneObject& second = *engine::Templates::Instantiate("Parts/_AttachPoint", &anchor.transform());
    second.transform().SetLocalPosition({1, 0, 0});
    second.GetComponent<AttachPoint>()->attachedRigidbody = &Body(anchor);
    engine.RunFrame();
    Rope* rope = Lay({&PointOf(anchor).object(), &second});
    ASSERT_NE(rope, nullptr);
    EXPECT_TRUE(rope->isRopeComplete) << "a hand-laid rope may tie one part to itself";
    EXPECT_EQ(InventionController::ropeManager->Ropes().size(), 1u);
    EXPECT_EQ(rope->MyInventionPart()->type, InventionPartType::levelObject) << "the player cannot take it";
    EXPECT_TRUE(logged.empty());
}

TEST_F(HandLaidRope, AnEndWithoutAnAttachPointIsReportedAndTheRopeGoes) {
    InventionPart& anchor = Place("Parts/RopeAnchor", {0, 4, 0});
    engine::SceneObject& plain = engine::SceneObject::Create("NoPoint");
    engine.RunFrame();
    EXPECT_EQ(Lay({&PointOf(anchor).object(), &plain}), nullptr);
    EXPECT_EQ(logged, (std::vector<std::string>{
                          "Quillomar: Editor ropes contains null connections, please corrent them to proceed.",
                          "Quillomar: Faulty rope data entered in EditorRopes."}));
    EXPECT_TRUE(InventionController::ropeManager->Ropes().empty());
    EXPECT_FALSE(PointOf(anchor).isUsed) << "the point the rope had tied is free again";
    EXPECT_TRUE(PointOf(anchor).detachedGraphics.front()->IsActiveSelf());
}

} // namespace
} // namespace game
