// The tray's tabs and amounts in the workshop, where the player builds a puzzle: a tab per catalogue
// category and the Inventory, parts given back into the Inventory becoming starter parts, an edited
// invention's amounts, icons that hide and glide, and the tray sliding away during a run.
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/templates.h"
#include "game/app/rect_collider.h"
#include "game/editor/icon_sparkler.h"
#include "game/invention/invention_menu_folder_contents.h"
#include "game/progress/progress_manager.h"
#include "game/screens/localizations.h"
#include "game/screens/message_popup.h"
#include "tray_fixture.h"

#include <algorithm>

namespace game {
namespace {

constexpr const char* PLANK = "PlatformHorizontalLong";
constexpr const char* BALL = "BathingBall";

using engine::Vec2;
using engine::Vec3;

class Workshop : public TrayFixture {
protected:
    /// Opens the workshop in `state`, on slot `SLOT`, whose file holds `invention` when given.
    void Open(GameState state, const std::string& invention = {}, const std::string& sparkling = {}) {
        engine::EngineOptions options = temp.ShippedAssetsOptions();
        auto owned = std::make_unique<engine::ScriptedInputSource>();
        mouse = owned.get();
        options.input = std::move(owned);
        engine = std::make_unique<engine::Engine>(std::move(options));
        if (!invention.empty()) { ASSERT_TRUE(StorageControl::SaveStringToDisc(SLOT, invention)); }
        if (!sparkling.empty()) StorageControl::AddTwinkleForItem(sparkling);
        SceneTransitionManager& flow = SceneTransitionManager::Instance();
        flow.SetCustomLevelName(SLOT);
        // The first new invention of all is the create-level tutorial's, which has tests of its own.
        ProgressManager::SetShowCreateInventionTutorial(false);
        // A story level is the second one: the first one's tutorial lets only its cheese out of the tray.
        flow.GoToScene(state == GameState::Level ? "Level01_02" : SceneTransitionManager::CUSTOM_LEVEL_SCENE, state);
        engine->RunSeconds(1.5);
        tray = InventionMenu::instance;
        ASSERT_NE(tray, nullptr);
        camera = engine::Camera::Main();
    }
    InventionTab& Tab(const std::string& category) const {
        for (const auto& tab : tray->menuTabs())
            if (tab->objectCategory == category) return *tab.Get();
        ADD_FAILURE() << "no tab " << category;
        return *tray->menuTabs().front().Get();
    }
    void Press(InventionTab& tab) {
        const Vec2 at = OnScreen(tab.transform().Position());
        mouse->PointerDown(at.x, at.y);
        engine->RunFrame();
        mouse->PointerUp(at.x, at.y);
        engine->RunFrames(2);
    }
};

TEST_F(Workshop, ATabPerCategoryThenTheInventoryAndOnlyPartsWithIconsInTheRows) {
    Open(GameState::NewCustomLevel);
    InventionMenuFolderContents* catalogue = InventionMenuFolderContents::Instance();
    ASSERT_NE(catalogue, nullptr);
    ASSERT_EQ(tray->menuTabs().size(), size_t(catalogue->GetNrofCategories() + 1));
    EXPECT_EQ(tray->menuTabs().back()->iTabType, InventionTabType::starterItems);
    EXPECT_EQ(tray->ActiveTab(), tray->menuTabs().front().Get());
    EXPECT_EQ(tray->ActiveTab()->objectCategory, "Objects");
    // The catalogue lists many parts; only those with a tray icon are offered, in catalogue order.
    std::vector<std::string> offered;
    for (const std::string& name : catalogue->categoryDatas.front().objects)
        if (engine::Templates::Exists("PartIcons/" + name)) offered.push_back(name);
    ASSERT_GE(offered.size(), 20u);
    EXPECT_EQ(offered.front(), PLANK);
    EXPECT_NE(std::find(offered.begin(), offered.end(), BALL), offered.end());
    EXPECT_EQ(tray->ActiveTab()->menuIconNames, offered);
    EXPECT_EQ(tray->AmountOf(PLANK), 10);
    // Tabs stand in a row from the left, each with its picture; the Inventory is flush right.
    for (size_t i = 1; i + 1 < tray->menuTabs().size(); ++i)
        EXPECT_GT(tray->menuTabs()[i]->transform().Position().x, tray->menuTabs()[i - 1]->transform().Position().x);
    EXPECT_GT(OnScreen(tray->menuTabs().back()->transform().Position()).x, 1280 - 80);

    InventionTab& inventory = Tab(InventionTab::INVENTORY);
    Press(inventory);
    EXPECT_EQ(tray->ActiveTab(), &inventory);
    EXPECT_TRUE(inventory.menuIconNames.empty());
    bool hint = false;
    for (const engine::TextMesh* text : tray->object().GetComponentsInChildren<engine::TextMesh>())
        hint = hint || text->text == Localizations::GetInventoryTabHint();
    EXPECT_TRUE(hint) << "an empty Inventory asks for parts";
}

TEST_F(Workshop, APartGivenBackOverTheInventoryBecomesAStarterPartAndItsLastPieceRemovesTheStack) {
    Open(GameState::NewCustomLevel);
    Drag(IconOnScreen(PLANK), OnScreen(0, 1));
    EXPECT_EQ(tray->AmountOf(PLANK), 9);

    Press(Tab(InventionTab::INVENTORY));
    Drag(OnScreen(0, 1), OnScreen(0, -6));
    EXPECT_TRUE(Parts(PLANK).empty());
    ASSERT_EQ(tray->StarterPartsRuntimeAmounts().size(), 1u);
    EXPECT_EQ(tray->StarterPartsRuntimeAmounts().front(), (std::pair<std::string, int>{PLANK, 1}));
    EXPECT_EQ(tray->ActiveTab()->menuIconNames, (std::vector<std::string>{PLANK}));
    tray->ActivateTab(&Tab("Objects"));
    EXPECT_EQ(tray->AmountOf(PLANK), 9) << "the category keeps what it gave";
    tray->ActivateTab(&Tab(InventionTab::INVENTORY));

    // Drawn out of the Inventory again, its last piece takes the icon with it.
    Drag(IconOnScreen(PLANK), OnScreen(2, 1));
    EXPECT_EQ(Parts(PLANK).size(), 1u);
    EXPECT_TRUE(tray->StarterPartsRuntimeAmounts().empty());
    EXPECT_TRUE(tray->ActiveTab()->menuIconNames.empty());
}

TEST_F(Workshop, AnEditedInventionsCategoryAmountsLoseItsStarterPartsAndItsPlacedParts) {
    Open(GameState::EditCustomLevel,
         "[I]:[D]:0:[D][N]:PlatformHorizontalLong:[N][P]:(0,0,0):[P][R]:(0.00, 0.00, 0.00):[R][S]:(1,1,1):[S]"
         "[A]:[ID]:1:[ID]:[A]:[I][Q]:[W]:PlatformHorizontalLong,2:[W]:[Q][BG]:BgHills:[BG]");
    EXPECT_EQ(tray->AmountOf(PLANK), 10 - 2 - 1);
    EXPECT_EQ(tray->StarterPartsRuntimeAmounts().front(), (std::pair<std::string, int>{PLANK, 2}));
    EXPECT_EQ(Parts(PLANK).size(), 1u);
    EXPECT_EQ(Parts(PLANK).front()->type, InventionPartType::placeable) << "an edited invention's parts move";
}

TEST_F(Workshop, AnIconThatRunsOutHidesAndItsNeighbourGlidesIntoItsPlaceAndBack) {
    Open(GameState::NewCustomLevel);
    engine::SceneObject* plank = Icon(PLANK);
    engine::SceneObject* ball = Icon(BALL);
    const double ballHome = ball->transform().LocalPosition().x;
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(tray->ValidateAndUpdateItemAmount(PLANK, -1, false));
    EXPECT_FALSE(tray->ValidateAndUpdateItemAmount(PLANK, -1, false)) << "nothing is left to take";
    EXPECT_EQ(tray->AmountOf(PLANK), 0);
    EXPECT_FALSE(plank->IsActiveSelf());
    engine->RunSeconds(1);
    const double shift = plank->GetComponent<RectCollider>()->ScaledSize().x + tray->_menuIconPaddingX;
    EXPECT_NEAR(ball->transform().LocalPosition().x, ballHome - shift, 1e-4)
        << "the ball moved left by the plank's width and one gap";

    EXPECT_TRUE(tray->ValidateAndUpdateItemAmount(PLANK, 1, false));
    EXPECT_TRUE(plank->IsActiveSelf());
    engine->RunSeconds(1);
    EXPECT_NEAR(ball->transform().LocalPosition().x, ballHome, 1e-4);
}

TEST_F(Workshop, ARunSlidesTheTrayAwayAndAStopBringsItBack) {
    Open(GameState::NewCustomLevel);
    const Vec3 home = tray->transform().LocalPosition();
    InventionController::StartInvention();
    engine->RunSeconds(1);
    EXPECT_NEAR(tray->transform().LocalPosition().y, home.y - InventionMenu::MenuSize().y * 3.5, 1e-4);
    InventionController::StopInvention();
    engine->RunSeconds(1);
    EXPECT_NEAR(tray->transform().LocalPosition().y, home.y, 1e-4);
}

TEST_F(Workshop, ANewPartsIconSparklesUntilItIsFirstTouched) {
    Open(GameState::NewCustomLevel, {}, BALL);
    auto* sparkler = Icon(BALL)->GetComponent<IconSparkler>();
    ASSERT_NE(sparkler, nullptr);
    ASSERT_NE(sparkler->SparkleEffect(), nullptr);
    EXPECT_EQ(Icon(PLANK)->GetComponent<IconSparkler>(), nullptr);
    // The twinkles stay about the icon, at its scale: the tray hangs just in front of the camera, where a
    // world unit would cover the whole screen.
    engine->RunSeconds(1);
    const engine::Bounds twinkles =
        sparkler->SparkleEffect()->GetComponentInChildren<engine::ParticleSystem>()->WorldBounds();
    const engine::Bounds icon = Icon(BALL)->GetComponentInChildren<engine::SpriteRenderer>()->WorldBounds();
    ASSERT_FALSE(twinkles.IsEmpty());
    EXPECT_LT(twinkles.Size().x, 3 * icon.Size().x);

    const Vec2 at = IconOnScreen(BALL);
    mouse->PointerDown(at.x, at.y);
    engine->RunFrame();
    mouse->PointerUp(at.x, at.y);
    engine->RunFrames(2);
    EXPECT_EQ(StorageControl::GetSparkleItemsList().find("[BathingBall]"), std::string::npos) << "for good";
    engine->RunSeconds(IconSparkler::FADE_TIME + 0.1);
    EXPECT_EQ(Icon(BALL)->GetComponent<IconSparkler>(), nullptr);
}

TEST_F(Workshop, AGiftPartStaysOutOfTheTrayUntilGivenThenSparklesThereAlsoAfterARestart) {
    constexpr const char* FISH = "Fish"; // given for stars and for rating the game, never offered before
    Open(GameState::NewCustomLevel);
    EXPECT_EQ(tray->AmountOf(FISH), 0);
    EXPECT_FALSE(Icon(FISH)->IsActiveInHierarchy());

    StorageControl::UnlockItem(FISH);
    engine.reset(); // the game ends, and starts again
    SceneTransitionManager::Forget();
    Open(GameState::NewCustomLevel);
    EXPECT_EQ(tray->AmountOf(FISH), 3) << "the catalogue's amount";
    ASSERT_TRUE(Icon(FISH)->IsActiveInHierarchy());
    EXPECT_NE(Icon(FISH)->GetComponent<IconSparkler>(), nullptr);
}

TEST_F(Workshop, AReleaseInACrowdedInventionWarnsButNotInAStoryLevel) {
    for (const auto& [state, warns] : {std::pair{GameState::NewCustomLevel, true}, {GameState::Level, false}}) {
        Open(state);
        for (int i = 0; i < InventionMenu::MAX_RIGIDBODIES_BEFORE_WARNING + 1; ++i) {
            engine::SceneObject* ball =
                engine::Templates::Instantiate("Parts/BathingBall", InventionController::inventionPartsParent());
            ball->transform().SetPosition({-14 + (i % 20) * 1.4, 6 + (i / 20) * 1.2, 0});
        }
        engine->RunFrames(2);
        ASSERT_GT(InventionController::RigidbodyCount(), InventionMenu::MAX_RIGIDBODIES_BEFORE_WARNING);
        const int before = tray->showTimeCount;
        Drag(IconOnScreen(PLANK), OnScreen(0, 1));
        EXPECT_EQ(MessagePopup::IsOpen(), warns) << int(state);
        EXPECT_EQ(tray->showTimeCount, warns ? before - 1 : before) << int(state);
        TearDown();
    }
}

} // namespace
} // namespace game
