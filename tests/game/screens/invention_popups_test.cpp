// Popups and the loading notice over an invention, in the real level scene with the real baked assets:
// they draw above the editor's own interface there, and keep their template's orders in the menus.
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/app/scene_transition_manager.h"
#include "game/invention/invention_controller.h"
#include "game/progress/map_database.h"
#include "game/progress/progress_manager.h"
#include "game/screens/fade_master_fade_plane.h"
#include "game/screens/loading_indicator.h"
#include "game/screens/popup_window.h"
#include "game/screens/yes_no_popup.h"
#include "support/temp_assets.h"

#include <gtest/gtest.h>

#include <set>

namespace game {
namespace {

// Boots the engine on the shipped assets, loads a scene by name and reads back the sorting orders
// that popups, their dim and the loading notice end up with. The two tests run the same steps,
// once in a level and once in the chapter menu, and the difference comes from the static
// InventionController::isInInvention. That flag and the managers outlive a test's engine, so they
// are put back after each test.
class InventionPopupsTest : public ::testing::Test {
protected:
    void TearDown() override {
        InventionController::isInInvention = false;
        SceneTransitionManager::Forget();
        ProgressManager::Close();
        MapDatabase::Unload();
    }
    void Open(const char* scene) {
        InventionController::isInInvention = false; // a fresh process: no invention entered yet
        engine::Scenes::Load(scene);
        engine.RunFrames(3);
    }
    /// The sorting orders of every renderer in the tree.
    static std::set<int> Orders(const engine::SceneObject& root) {
        // A set folds equal orders together, so comparing it with a set of one number proves that
        // every renderer in the tree has that order.
        std::set<int> orders;
        for (engine::Renderer* renderer : root.GetComponentsInChildren<engine::Renderer>(true))
            orders.insert(renderer->sortingOrder);
        return orders;
    }
    // Looks through the whole world, so it finds a dim wherever it hangs. With no dim the set is
    // empty, which fails both tests' comparisons.
    std::set<int> DimOrders() {
        std::set<int> orders;
        for (engine::Component* component : engine.world().AllComponents())
            if (auto* plane = dynamic_cast<FadeMasterFadePlane*>(component))
                orders.insert(plane->GetComponent<engine::MeshRenderer>()->sortingOrder);
        return orders;
    }

    // Declared before the engine because members are built in this order: the engine's options
    // come from `temp`, which is also destroyed after it.
    testing_support::TempAssets temp;
    engine::Engine engine{temp.ShippedAssetsOptions()};
};

TEST_F(InventionPopupsTest, InsideAnInventionAPopupItsDimAndTheLoadingNoticeCoverTheEditor) {
    Open("Level");
    ASSERT_TRUE(InventionController::isInInvention);
    YesNoPopup* question = YesNoPopup::Open("?");
    ASSERT_NE(question, nullptr);
    engine.RunFrames(2);
    EXPECT_EQ(Orders(question->object()), (std::set<int>{PopupWindow::INVENTION_SORTING_ORDER}));
    EXPECT_EQ(DimOrders(), (std::set<int>{PopupWindow::INVENTION_SORTING_ORDER}));

    engine::SceneObject* notice = LoadingIndicator::Show("Loading...");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->GetComponent<engine::Renderer>()->sortingOrder, LoadingIndicator::PLANE_SORTING_ORDER);
    // Fatal, since the next line reaches for child 0.
    ASSERT_EQ(notice->transform().ChildCount(), 1u);
    EXPECT_EQ(Orders(notice->transform().Child(0).object()), (std::set<int>{LoadingIndicator::TEXT_SORTING_ORDER}));
}

TEST_F(InventionPopupsTest, InTheMenusTheyKeepTheOrdersOfTheirTemplates) {
    Open(SceneTransitionManager::CHAPTER_SELECT_SCENE);
    YesNoPopup* question = YesNoPopup::Open("?");
    ASSERT_NE(question, nullptr);
    engine.RunFrames(2);
    // The template may use several orders of its own, so only the absence of the invention's order
    // is asked for here.
    EXPECT_EQ(Orders(question->object()).count(PopupWindow::INVENTION_SORTING_ORDER), 0u);
    EXPECT_EQ(DimOrders(), (std::set<int>{0}));
    engine::SceneObject* notice = LoadingIndicator::Show("Loading...");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->GetComponent<engine::Renderer>()->sortingOrder, 0);
}

} // namespace
} // namespace game
