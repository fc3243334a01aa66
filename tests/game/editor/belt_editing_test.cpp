// Belts as a child lays them in the workshop, through the real mouse: the belt tab shows its hint once,
// a belt carried from the tray onto a wheel and let go over another is laid and counted, one let go in
// the sky goes back, a laid belt is picked up again, and the invention saved with its belt turns the
// second wheel once it is opened again.
#include "engine/physics/rigidbody.h"
#include "game/invention/storage_control.h"
#include "game/parts/drives/belt.h"
#include "game/parts/drives/belt_connector.h"
#include "game/screens/tutorial_popup.h"
#include "support/invention_text.h"
#include "tray_fixture.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr const char* BELT = "BeltPart";

using testing_support::Item;

class BeltEditing : public TrayFixture {
protected:
    void ShowCogTab() {
        for (const auto& tab : tray->menuTabs())
            if (tab->objectCategory == "CogRelated") {
                Click(OnScreen(tab->transform().Position()));
                return;
            }
        ADD_FAILURE() << "no cog tab";
    }
    /// Belts are drawn holding the finger on the last wheel long enough for the loop to glide onto it.
    void Draw(Vec2 from, const std::vector<Vec2>& through) { TrayFixture::Draw(from, through, BELT_GLIDE_FRAMES); }
    static constexpr int BELT_GLIDE_FRAMES = 10;
    std::vector<Belt*> Belts() const {
        return InventionController::inventionPartsParent()->object().GetComponentsInChildren<Belt>(true);
    }
    static BeltConnector& WheelOf(InventionPart& part) { return *part.GetComponent<BeltConnector>(); }
};

TEST_F(BeltEditing, ABeltIsCarriedFromTheTrayOverTwoWheelsPickedUpAgainAndKeptBySaving) {
    Open(Item(0, "BeltWheel", "(-3,0,0)", "[ID]:1:[ID]") + Item(1, "MillWheel", "(3,1,0)", "[ID]:2:[ID]") +
         "[Q]::[Q][BG]::[BG]");
    InventionPart* wheel = Parts("BeltWheel").front();
    InventionPart* mill = Parts("MillWheel").front();

    ShowCogTab();
    ASSERT_TRUE(TutorialPopup::IsOpen()) << "the first look at the belt tab shows how to lay a belt";
    Click(OnScreen(TutorialPopup::instance->closeButton->transform().Position()));
    engine->RunSeconds(1);
    ASSERT_FALSE(TutorialPopup::IsOpen());
    const std::vector<std::string>& offered = tray->ActiveTab()->menuIconNames;
    ASSERT_GE(offered.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(offered.begin(), offered.begin() + 3),
              (std::vector<std::string>{BELT, "BeltWheel", "MillWheel"}));
    const int amount = tray->AmountOf(BELT);

    // Through the sky and let go there: the belt goes back.
    Draw(IconOnScreen(BELT), {OnScreen(0, 5), OnScreen(1, 6)});
    EXPECT_TRUE(Belts().empty());
    EXPECT_EQ(tray->AmountOf(BELT), amount);
    EXPECT_TRUE(Parts(BELT).empty());

    // Onto the wheel, across to the mill wheel, let go there: the loop snaps on and the count drops.
    Draw(IconOnScreen(BELT), {OnScreen(-2, 3), OnScreen(wheel->transform().Position()), OnScreen(0, 2),
                              OnScreen(mill->transform().Position())});
    ASSERT_EQ(Belts().size(), 1u);
    Belt& belt = *Belts().front();
    EXPECT_EQ(belt.GetConnections()[0], &wheel->object());
    EXPECT_EQ(belt.GetConnections()[1], &mill->object());
    EXPECT_TRUE(WheelOf(*wheel).ContainsBeltConnector(&mill->object()));
    EXPECT_EQ(tray->AmountOf(BELT), amount - 1);
    EXPECT_TRUE(Parts(BELT).empty()) << "the piece became the belt";
    EXPECT_TRUE(engine::SceneObject::Find("BeltRenderer") == nullptr) << "the drag's loop is gone";

    // Picked up by its middle, it is the tray's belt again; let go in the sky, it goes back.
    Draw(OnScreen(0, 0.5), {OnScreen(0, 3), OnScreen(0, 6)});
    EXPECT_TRUE(Belts().empty());
    EXPECT_EQ(tray->AmountOf(BELT), amount);
    EXPECT_FALSE(WheelOf(*wheel).HasAtleastOneConnection());

    // Laid once more, saved, and opened again: it still turns the mill wheel.
    Draw(IconOnScreen(BELT), {OnScreen(-2, 3), OnScreen(wheel->transform().Position()), OnScreen(0, 2),
                              OnScreen(mill->transform().Position())});
    ASSERT_EQ(Belts().size(), 1u);
    const std::string text = StorageControl::GetItemsSaveStringWithoutSaving({});
    ASSERT_TRUE(StorageControl::SaveStringToDisc(SLOT, text));
    Open(text);
    ASSERT_EQ(Belts().size(), 1u);
    EXPECT_EQ(tray->AmountOf(BELT), amount - 1) << "the laid belt counts against the tray";
    wheel = Parts("BeltWheel").front();
    mill = Parts("MillWheel").front();
    WheelOf(*wheel).beltConnectorAngularDirection = {0, 0, 1};
    WheelOf(*wheel).beltConnectorForce = 3;
    InventionController::StartInvention();
    engine->RunFrames(5);
    EXPECT_NEAR(mill->GetComponent<engine::Rigidbody>()->AngularVelocity().z, 3, 0.1);
    InventionController::StopInvention();
    engine->RunFrames(2);

    // The mill wheel carried back to the tray takes its belt with it, and the belt goes back too.
    Drag(OnScreen(mill->transform().Position() + Vec3(0, 0.9, 0)), OnScreen(tray->transform().Position()));
    engine->RunFrames(2);
    EXPECT_TRUE(Parts("MillWheel").empty());
    EXPECT_TRUE(Belts().empty());
    EXPECT_EQ(tray->AmountOf(BELT), amount);
    EXPECT_FALSE(WheelOf(*wheel).HasAtleastOneConnection());
}

} // namespace
} // namespace game
