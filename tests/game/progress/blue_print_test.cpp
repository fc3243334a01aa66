// A blueprint of the rocket laid in the first level, with the real pointer: the level dims and a gift box
// pulses; one press bursts it and the blueprint bounces in; the next press gives the player the rocket
// (and makes its icon sparkle) and the blueprint shrinks away as the dimming fades. While it shows, the
// parts tray holds still. Once the rocket is the player's, the blueprint is gone before it is seen.
#include "../editor/consequence_level_fixture.h"
#include "game/progress/blue_print.h"
#include "game/screens/fade_master.h"

namespace game {
namespace {

using engine::SceneObject;

class BluePrintTest : public ConsequenceLevelFixture {
protected:
    void SetUp() override {
        ConsequenceLevelFixture::SetUp();
        OpenLevel(1);
    }
    /// Lays the rocket's blueprint in the level, as a level's text would.
    BluePrint* LayBlueprint() {
        SceneObject* object =
            engine::Templates::Instantiate("Parts/BluePrintRocket", InventionController::inventionPartsParent());
        EXPECT_NE(object, nullptr);
        made = object; // kept before the frames run: a blueprint whose part is unlocked removes itself
        engine->RunFrames(2);
        return made ? made->GetComponent<BluePrint>() : nullptr;
    }
    void Press() { Click({640, 360}); }
    /// A dimming plane is up and not on its way out.
    static bool Dimmed() { return FadeMaster::FadePlaneIsActive(); }

    engine::Ref<SceneObject> made;
};

TEST_F(BluePrintTest, OnePressOpensItTheNextUnlocksThePartAndOnReEntryItIsGone) {
    BluePrint* blueprint = LayBlueprint();
    ASSERT_NE(blueprint, nullptr);
    EXPECT_TRUE(BluePrint::showingBluePrint);
    EXPECT_TRUE(Dimmed());
    ASSERT_TRUE(blueprint->cardBoardBox);
    ASSERT_TRUE(blueprint->instantiatedBluePrintTemplate);
    EXPECT_EQ(blueprint->instantiatedBluePrintTemplate->Name(), "Rocket");
    EXPECT_NE(blueprint->instantiatedBluePrintTemplate->transform().Find("ObjectBluePrintSpot/Rocket(Clone)"), nullptr);
    EXPECT_EQ(blueprint->transform().LocalScale(), engine::Vec3(0));
    EXPECT_EQ(blueprint->transform().Position(), engine::Vec3(0));

    // The tray holds still while the blueprint shows, even when a run starts.
    const engine::Vec3 tray = InventionMenu::instance->transform().LocalPosition();
    InventionController::StartInvention();
    engine->RunFrames(30);
    EXPECT_EQ(InventionMenu::instance->transform().LocalPosition(), tray);
    InventionController::StopInvention();

    Press();
    EXPECT_TRUE(blueprint->hasActivateShow);
    EXPECT_FALSE(blueprint->cardBoardBox);
    Press(); // while it grows: nothing more
    EXPECT_FALSE(StorageControl::IsItemUnlocked("Rocket"));
    engine->RunFrames(75);
    EXPECT_TRUE(blueprint->completedActivation);
    EXPECT_NEAR(blueprint->transform().LocalScale().x, 1, 1e-9);
    EXPECT_FALSE(StorageControl::IsItemUnlocked("Rocket"));

    Press();
    EXPECT_TRUE(StorageControl::IsItemUnlocked("Rocket"));
    EXPECT_NE(StorageControl::GetSparkleItemsList().find("[Rocket]"), std::string::npos);
    engine->RunFrames(40);
    EXPECT_FALSE(made);
    EXPECT_FALSE(BluePrint::showingBluePrint);
    EXPECT_FALSE(Dimmed());

    OpenLevel(1);
    LayBlueprint();
    EXPECT_FALSE(made);
    EXPECT_FALSE(BluePrint::showingBluePrint);
    EXPECT_FALSE(Dimmed());
}

TEST_F(BluePrintTest, APressHeldFromTheFirstTouchUnlocksInTheFrameAfterTheGrowIn) {
    BluePrint* blueprint = LayBlueprint();
    ASSERT_NE(blueprint, nullptr);
    pointer->PointerDown(640, 360);
    int frames = 0;
    while (!StorageControl::IsItemUnlocked("Rocket") && frames < 120) {
        engine->RunFrame();
        ++frames;
    }
    pointer->PointerUp(640, 360);
    // 1.1337 s of growing after the press's frame and the end of that frame, then one frame to see it.
    EXPECT_GE(frames, 68);
    EXPECT_LE(frames, 71);
    EXPECT_TRUE(StorageControl::IsItemUnlocked("Rocket"));
}

} // namespace
} // namespace game
