// Every part the game ships, put through what a child does with it: placed, turned and flipped as far as
// it allows, saved and opened again, run twice with a ball dropped onto it. Opening must give back what was
// saved, a stop must put every body back exactly where it was, and the second run must be the first again.
//
// A new part adds its row to SHIPPED; a part template without a row fails the last test.
#include "../invention/invention_fixture.h"
#include "engine/core/resources.h"
#include "engine/physics/rigidbody.h"
#include "game/characters/object_character.h"
#include "game/editor/item_rotation.h"
#include "game/invention/invention_part_capabilities.h"
#include "game/invention/storage_control.h"

#include <algorithm>

namespace game {
namespace {

using engine::Quat;
using engine::SceneObject;
using engine::Vec3;

struct ShippedPart {
    const char* name;
    double turn;  // degrees the player turns it with the ring; 0 for a part without one
    bool flipped; // shown on its other side
};

void PrintTo(const ShippedPart& row, std::ostream* out) { *out << row.name; }

const ShippedPart SHIPPED[] = {
    {"PlatformHorizontalLong", 22.5, false},
    {"PlatformHorizontalShort", 337.5, false},
    {"PlatformRamp", 0, true},
    {"PipeStraight", 22.5, false},
    {"PipeBend", 90, false},
    {"BathingBall", 0, false},
    {"Domino", 0, false},
    {"CardboardBox", 22.5, false},
    {"MetalBox", 45, false},
    {"BuildingBlock", 90, false},
    {"ToyBuildingBlock", 22.5, false},
    {"Fish", 0, false},
    {"HingedGate", 0, false},
    {"Star", 0, false},
    {"ConsequenceLadyBasket", 0, false},
    {"ConsequenceBirdEgg", 0, false},
    {"ConsequenceHenNest", 0, false},
    {"ConsequenceCatBowl", 0, false},
    {"HayBale", 0, false},
    {"Cheese", 0, false},
    {"CheeseTutorial", 0, false},
    {"RopeAnchor", 0, false},
    {"Balloon", 0, false},
    {"Bag", 0, false},
    {"CookooClock", 0, true},
    {"OneWayPlatform", 0, false},
    {"Cushion", 0, false},
    {"Winch", 0, false},
    {"BeltWheel", 0, false},
    {"MillWheel", 0, false},
    {"Engine", 0, true},
    {"Piston", 0, true},
    {"CogStick", 0, true},
    {"ConveyorBelt", 22.5, false},
    {"HeroFire", 0, true},
    {"HeroJump", 0, true},
    {"HeroWind", 0, true},
    {"HeroSuction", 0, false},
    {"HeroMagnet", 0, true},
    {"HeroRun", 0, true},
    {"HeroTeleport", 0, true},
    {"Scissors", 0, true},
    {"Spikes", 22.5, false},
    {"Catapult", 0, true},
    {"Cannon", 0, true},
    {"MetalBall", 0, false},
    {"CoffeePot", 0, false},
    {"Safe", 0, false},
    {"TreasureChest", 0, false},
    {"Snowman", 0, false},
    {"SnowmanHead", 0, false},
    {"SwordInStone", 0, false},
    {"Detonator", 0, false},
    {"CampFire", 0, false},
    {"CampFireLit", 0, false},
    {"Candle", 0, false},
    {"CandleLit", 0, false},
    {"IceBlock", 22.5, false},
    {"Dispenser", 0, false},
    {"Elevator", 0, true},
    {"Horn", 0, true},
    {"ManInABox", 0, true},
    {"TimerClock", 0, false},
    {"StandingScale", 0, true},
    {"HangingScale", 0, true},
    {"Seesaw", 0, true},
    {"Egg", 0, false},
    {"Bouncer", 22.5, false},
    {"HoverBeam", 0, false},
    {"HoverBody", 0, false},
    {"SnowballCannon", 22.5, false},
    {"SnowBall", 0, false},
    {"Potion", 0, false},
    {"Hatch", 0, false},
    {"Rocket", 0, false},
    {"ConsequenceHorseFireworks", 0, false},
    {"Penguin", 0, false},
    {"ConsequenceCage", 0, false},
    {"ConsequenceTransparentBig", 0, false},
    {"ConsequenceMonster", 0, false},
    {"RacingCar", 0, false},
    {"RaceGoal", 0, false},
    {"BasketCase", 0, false},
    {"Bomb", 0, false},
    {"DynamiteTimer", 0, false},
    {"ObjectCharacterChef", 0, false},
    {"ObjectCharacterThief", 0, false},
    {"ObjectCharacterSleeper", 0, false},
    {"ObjectCharacterReadingLady", 0, false},
    {"ObjectCharacterBaby", 0, false},
    {"ObjectCharacterCat", 0, false},
    {"ObjectCharacterFineDinerMan", 0, false},
    {"ObjectCharacterCrocodile", 0, false},
    {"ObjectCharacterCrocodileBaby", 0, false},
    {"ObjectCharacterPirate", 0, false},
    {"ObjectCharacterBird", 0, false},
    {"ObjectCharacterHen", 0, false},
    {"ObjectCharacterSkier", 0, false},
    {"ObjectCharacterDragon", 0, false},
    {"ObjectCharacterKnight", 0, false},
    {"ObjectCharacterKnightHorse", 0, false},
    {"ObjectCharacterKing", 0, false},
    {"ObjectCharacterDoor", 0, false},
    {"ObjectCharacterOldMan", 0, false},
    {"HeroLazer", 0, true},
    {"HeroFreeze", 0, false},
    {"Mirror", 45, false},
    {"HeroFireUnshaded", 0, false},
    {"HeroLazerUnshaded", 0, false},
    {"HeroFreezeIntroducing", 0, false},
    {"ConsequenceCrocodileNest", 0, false},
    {"ConsequenceBabyBall", 0, false},
    {"TidePool", 0, false},
    {"Chimney", 0, false},
    {"ConsequenceChefPan", 0, false},
    {"ConsequenceFineDinerManPlate", 0, false},
    {"ConsequenceChefPot", 0, false},
    {"ConsequenceOldManBarrow", 0, false},
    {"Workbench", 0, false},
    {"CastleWall", 0, false},
    {"TreeStump", 0, false},
    {"ConsequenceDragonBowl", 0, false},
    {"KitchenTable", 0, false},
    {"KitchenShelf", 0, false},
    {"ConsequenceChefBowl", 0, false},
    {"Spanner", 22.5, false},
    {"ConsequenceOldManToolbox", 0, false},
    {"OilDrum", 0, false},
    {"WoodenCrate", 0, false},
    {"ConsequencePenguinFish", 0, false},
    {"SnowyLedge", 0, false},
    {"FrozenLog", 0, false},
    {"StoneBridge", 0, false},
    {"Apple", 0, false},
    {"RoyalOrb", 0, false},
    {"ConsequenceKingOrb", 0, false},
    {"ConsequenceKnightHorseApple", 0, false},
    {"Ski", 0, false},
    {"ConsequenceSkierSki", 0, false},
    {"Rock", 0, false},
    {"BeachRock", 0, false},
    {"NightClockTower", 0, false},
    {"NightLanterns", 0, false},
    {"FairyTower", 0, false},
    {"FairyPennants", 0, false},
    {"FairyTree", 0, false},
    {"FieldsTree", 0, false},
    {"FieldsWindmill", 0, false},
    {"NurseryShelf", 0, false},
    {"BackyardKiteTree", 0, false},
    {"BackyardBirdHouse", 0, false},
    {"BackyardWashingLine", 0, false},
    {"WinterFirs", 0, false},
    {"WinterCabin", 0, false},
    {"WinterSkiLift", 0, false},
};

/// A rope and a belt, and the tray's pieces they are laid with, exist only between two parts: the rope
/// and belt tests run them.
const char* const BETWEEN_PARTS[] = {"Rope", "RopePart", "Belt", "BeltPart"};

/// Where the part is put: above the ground, so that a loose part falls and lands during the run.
const Vec3 PLACED_AT{0.5, -1, 0};
/// Where the ball starts, above the part, so that every run has something hitting it.
const Vec3 BALL_AT{0.8, 2.5, 0};
/// How long a run lasts, s: the ball lands, bounces and the part settles.
constexpr double RUN_SECONDS = 4;

/// The world pose of every body of every part, in tree order: what a stop must put back.
struct Poses {
    std::vector<Vec3> positions;
    std::vector<Quat> rotations;
    bool operator==(const Poses&) const = default;
};

Poses PosesOfAllBodies() {
    Poses poses;
    for (engine::Transform* part : InventionController::inventionPartsParent()->Children())
        for (engine::Rigidbody* body : part->object().GetComponentsInChildren<engine::Rigidbody>(true)) {
            poses.positions.push_back(body->transform().Position());
            poses.rotations.push_back(body->transform().Rotation());
        }
    return poses;
}

class ShippedParts : public InventionFixture, public ::testing::WithParamInterface<ShippedPart> {
protected:
    std::string Save() { return StorageControl::GetItemsSaveStringWithoutSaving({}); }

    /// The part and a ball, as the player leaves them; the invention's text.
    std::string Build() {
        const ShippedPart& row = GetParam();
        InventionPart& part = Place(std::string("Parts/") + row.name, PLACED_AT, row.turn);
        part.object().SetName(row.name);
        if (row.turn != 0) {
            EXPECT_NE(part.GetItemRotationScript(), nullptr) << "a part the player turns has the ring";
        }
        if (row.flipped) {
            EXPECT_TRUE(part.GetInventionPartCapabilitys()->isFlippable);
            part.SetFlip(-1);
        }
        Place("Parts/BathingBall", BALL_AT).object().SetName("BathingBall");
        engine.RunFrame();
        return Save();
    }

    /// Everything under the parts root gone, then the text opened as the player's own invention.
    InventionPart& Reopen(const std::string& text) {
        for (engine::Transform* child : InventionController::inventionPartsParent()->Children())
            SceneObject::Destroy(&child->object());
        engine.RunFrame();
        const std::vector<SceneObject*> loaded = StorageControl::LoadItemsFromString(text, false);
        EXPECT_EQ(loaded.size(), 2u);
        // Long enough for a character to get its face (whose sense sphere joins its body), as it has
        // long before any child can press start.
        engine.RunSeconds(ObjectCharacter::EYE_SETUP_DELAY + 0.05);
        return *loaded.front()->GetComponent<InventionPart>();
    }

    /// One run; the poses at its end. The stop must give back `placed`, with every body held still.
    Poses Run(const Poses& placed) {
        InventionController::StartInvention();
        engine.RunSeconds(RUN_SECONDS);
        const Poses ends = PosesOfAllBodies();
        InventionController::StopInvention();
        EXPECT_EQ(PosesOfAllBodies(), placed) << "the stop puts every body back";
        for (engine::Transform* part : InventionController::inventionPartsParent()->Children())
            for (engine::Rigidbody* body : part->object().GetComponentsInChildren<engine::Rigidbody>(true)) {
                EXPECT_TRUE(body->isKinematic) << part->object().Name();
                EXPECT_EQ(body->Velocity(), Vec3(0)) << part->object().Name();
            }
        engine.RunFrames(3);
        EXPECT_EQ(PosesOfAllBodies(), placed) << "and nothing moves while editing";
        return ends;
    }
};

TEST_P(ShippedParts, SavedReopenedAndRunTwiceItComesBackTheSameEachTime) {
    const ShippedPart& row = GetParam();
    const std::string text = Build();

    InventionPart& part = Reopen(text);
    EXPECT_EQ(part.object().Name(), row.name);
    EXPECT_EQ(part.transform().Position(), PLACED_AT);
    EXPECT_NEAR(std::fmod(part.transform().Euler().z + 360 - row.turn, 360), 0, 1e-4);
    EXPECT_EQ(part.isFlipped, row.flipped);
    // A hero turns round by mirroring; a two-sided part shows its other side.
    if (part.GetInventionPartCapabilitys()->isHero) {
        EXPECT_EQ(part.transform().LocalScale().x < 0, row.flipped) << "a turned hero faces left";
    }
    if (const InventionPartCapabilities* caps = part.GetInventionPartCapabilitys();
        caps->isFlippable && !caps->isHero) {
        EXPECT_EQ(caps->flippedParent->IsActiveSelf(), row.flipped) << "the saved side is the side shown";
        EXPECT_EQ(caps->normalParent->IsActiveSelf(), !row.flipped);
    }
    EXPECT_EQ(Save(), text) << "opened and saved again, the text is unchanged";

    const Poses placed = PosesOfAllBodies();
    const Poses first = Run(placed);
    EXPECT_NE(first, placed) << "the ball, at least, moved";
    EXPECT_EQ(Run(placed), first) << "the second run is the first again";
}

INSTANTIATE_TEST_SUITE_P(EveryPart, ShippedParts, ::testing::ValuesIn(SHIPPED),
                         [](const ::testing::TestParamInfo<ShippedPart>& info) { return info.param.name; });

TEST(ShippedPartsTable, EveryPartTemplateHasItsRow) {
    testing_support::TempAssets temp;
    engine::EngineOptions options = temp.ShippedAssetsOptions();
    engine::Engine engine(std::move(options));
    for (const std::string& resource : engine::Resources::List("Parts/", engine::ResourceKind::Data)) {
        const std::string name = resource.substr(6);
        if (name.find('/') != std::string::npos || name.starts_with('_')) continue; // drawings; the base
        // The create-level tutorial's marked places: only its level holds them, and they go without it.
        if (name == "BallTutorial" || name == "OldLadyTutorial") continue;
        // A level's blueprint lays itself at the level's middle and goes once its part is given (its own test).
        if (name.starts_with("BluePrint")) continue;
        if (std::find(std::begin(BETWEEN_PARTS), std::end(BETWEEN_PARTS), name) != std::end(BETWEEN_PARTS)) continue;
        EXPECT_TRUE(std::any_of(std::begin(SHIPPED), std::end(SHIPPED),
                                [&](const ShippedPart& row) { return name == row.name; }))
            << name << " has no row in SHIPPED";
    }
}

} // namespace
} // namespace game
