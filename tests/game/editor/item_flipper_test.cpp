// The flip buttons, on a two-sided part built in place (no shipped part is two-sided yet): a tap on
// either button turns the part over and back, a side that would overlap is refused with a red flash,
// and a tap elsewhere hides the buttons.
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/templates.h"
#include "game/editor/item_flipper.h"
#include "game/invention/collision_indicator.h"
#include "game/invention/invention_part_capabilities.h"
#include "tray_fixture.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Vec3;

/// Open sky over the middle of the level.
const Vec3 OPEN_SKY{0.5, 1.5, 0};

class FlipButtons : public TrayFixture {
protected:
    void SetUp() override { BootWithMouse("[W]:BathingBall,1:[W]"); }

    /// Builds the two-sided part at `at`: its flipped side's outline reaches 1.5 units further right.
    void Build(const Vec3& at) {
        SceneObject& root = SceneObject::Create("TwoSided", InventionController::inventionPartsParent());
        root.transform().SetPosition(at);
        normal = &Side(root, "Normal", 0);
        flipped = &Side(root, "Flipped", 1.5);
        auto& caps = root.AddComponent<InventionPartCapabilities>();
        caps.isFlippable = true;
        caps.normalParent = normal;
        caps.flippedParent = flipped;
        flipped->SetActive(false);
        flipper = engine::Templates::Instantiate("GUI/FlipButtons", &root.transform())->GetComponent<ItemFlipper>();
        part = &root.AddComponent<InventionPart>();
        part->type = InventionPartType::placeable;
        engine->RunFrames(2);
    }
    SceneObject& Side(SceneObject& root, const char* name, double reach) {
        SceneObject& side = SceneObject::Create(name, &root.transform());
        SceneObject& outline = SceneObject::Create("Outline", &side.transform());
        outline.SetLayer(InventionController::collisionIndicatorLayer);
        outline.transform().SetLocalPosition({reach / 2, 0, 0});
        outline.AddComponent<engine::BoxCollider>().size = {1 + reach, 0.5, 1};
        SceneObject::Create("GraphicsPoint", &outline.transform()); // where its red circle hangs
        outline.AddComponent<CollisionIndicator>();
        return side;
    }
    void Tap(const Vec3& world) {
        const engine::Vec2 at = OnScreen(world);
        mouse->PointerDown(at.x, at.y);
        mouse->PointerUp(at.x, at.y);
        engine->RunFrames(2);
    }
    Vec3 Button(const char* name) const { return flipper->transform().Find(name)->Position(); }
    engine::Color Tint() const {
        return flipper->transform().Find("FlipButtonRight")->object().GetComponent<engine::SpriteRenderer>()->color;
    }

    InventionPart* part = nullptr;
    ItemFlipper* flipper = nullptr;
    SceneObject *normal = nullptr, *flipped = nullptr;
};

TEST_F(FlipButtons, ATapOnEitherButtonTurnsThePartOverAndATapElsewhereHidesThem) {
    Build(OPEN_SKY);
    EXPECT_FALSE(flipper->IsShown()) << "hidden until the part is put down";
    part->FlipGraphicsLogic();
    ASSERT_TRUE(flipper->IsShown());

    for (const char* button : {"FlipButtonRight", "FlipButtonLeft"}) {
        const bool before = part->isFlipped;
        Tap(Button(button));
        EXPECT_NE(part->isFlipped, before) << button;
        EXPECT_EQ(flipped->IsActiveSelf(), part->isFlipped);
        EXPECT_EQ(normal->IsActiveSelf(), !part->isFlipped);
        EXPECT_TRUE(flipper->IsShown());
    }
    EXPECT_FALSE(part->isFlipped) << "two taps: back on the normal side";

    Tap(OPEN_SKY + Vec3(-4, 0, 0));
    EXPECT_FALSE(flipper->IsShown());
}

TEST_F(FlipButtons, ASideThatWouldOverlapIsRefusedWithARedFlashThatASecondTapDoesNotRestart) {
    // A ball just right of the part: clear of its normal side, inside its flipped side.
    Drag(IconOnScreen("BathingBall"), OnScreen(OPEN_SKY + Vec3(1.4, 0, 0)));
    ASSERT_EQ(Parts("BathingBall").size(), 1u);
    Build(OPEN_SKY);
    part->FlipGraphicsLogic();

    Tap(Button("FlipButtonRight"));
    EXPECT_FALSE(part->isFlipped) << "turned straight back";
    EXPECT_TRUE(normal->IsActiveSelf());
    EXPECT_TRUE(flipper->IsShowingRed());
    engine->RunSeconds(0.2);
    const float redder = Tint().g;
    EXPECT_LT(redder, 0.6f);
    Tap(Button("FlipButtonLeft"));
    EXPECT_FALSE(part->isFlipped);
    EXPECT_LE(Tint().g, redder + 0.01f) << "the running flash goes on, not from the start";

    engine->RunSeconds(1);
    EXPECT_FALSE(flipper->IsShowingRed());
    EXPECT_NEAR(Tint().g, 1, 0.1) << "back to brass";
}

TEST_F(FlipButtons, AMirroredHeroKeepsItsLeftButtonOnTheLeft) {
    Build(OPEN_SKY);
    part->GetInventionPartCapabilitys()->isHero = true;
    const double leftX = Button("FlipButtonLeft").x;
    part->SetFlip(-1);
    EXPECT_LT(part->transform().LocalScale().x, 0);
    EXPECT_NEAR(Button("FlipButtonLeft").x, leftX, 1e-9);
}

} // namespace
} // namespace game
