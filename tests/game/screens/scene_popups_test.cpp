// The popups of the scene flow in the real game: the quit question of the chapter screen in the
// player's language, and the loading notice of every scene change.
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "game/app/base_components_settings.h"
#include "game/app/game_start.h"
#include "game/app/scene_transition_manager.h"
#include "game/progress/map_database.h"
#include "game/progress/progress_manager.h"
#include "game/screens/menu_text_box.h"
#include "game/screens/popup_window.h"
#include "game/screens/yes_no_popup.h"
#include "screens_fixture.h"

#include <gtest/gtest.h>

using namespace game;
using engine::SceneObject;

namespace {

class ScenePopupsTest : public testing_support::ScreensTest {
protected:
    /// A first start with a German device, up to the chapter screen and its scene flow.
    void SetUp() override {
        ScreensTest::SetUp();
        BaseComponentsSettings::Reset();
        Boot({{"LANG", "de_DE.UTF-8"}});
        StartGame(Game());
        for (int i = 0; i < 60 * 30 && engine::Scenes::ActiveName() != "ChapterSelectMenu"; ++i) Game().RunFrame();
        ASSERT_EQ(engine::Scenes::ActiveName(), "ChapterSelectMenu");
        SceneTransitionManager::Instance(); // the chapter screen makes it
        Game().RunFrame();
    }
    void TearDown() override {
        ScreensTest::TearDown();
        SceneTransitionManager::Forget();
        ProgressManager::Close();
        MapDatabase::Unload();
        BaseComponentsSettings::Reset();
    }
    void Escape() {
        Pointer().Key("Escape");
        Game().RunFrames(2);
    }
    YesNoPopup* Question() {
        SceneObject* found = SceneObject::Find("YesNoPopup(Clone)");
        return found ? found->GetComponent<YesNoPopup>() : nullptr;
    }
};

TEST_F(ScenePopupsTest, EscapeOnTheChapterScreenAsksBeforeQuitting) {
    Escape();
    YesNoPopup* question = Question();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->message, "Wirklich beenden?");
    EXPECT_EQ(question->object().GetComponentInChildren<MenuTextBox>()->textMesh->text, "Wirklich beenden?");
    Game().RunSeconds(0.6);
    Escape(); // a popup is open: no second question
    EXPECT_EQ(PopupWindow::windowsOpen, 1);

    Click(*question->noButton);
    Game().RunSeconds(0.6);
    EXPECT_EQ(Question(), nullptr);
    EXPECT_FALSE(Game().QuitRequested());
    EXPECT_EQ(engine::Scenes::ActiveName(), "ChapterSelectMenu");

    Escape();
    Game().RunSeconds(0.6);
    Click(*Question()->yesButton);
    Game().RunSeconds(0.3);
    EXPECT_FALSE(Game().QuitRequested()); // not before the popup has shrunk away
    Game().RunSeconds(0.3);
    EXPECT_TRUE(Game().QuitRequested());
}

TEST_F(ScenePopupsTest, ASceneChangeShowsTheLoadingNoticeUntilTheOldSceneGoes) {
    SceneTransitionManager::Instance().GoToChapterSelectScreen();
    Game().RunFrame();
    SceneObject* notice = SceneObject::Find("LoadingIndicatorFadePlane");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->GetComponentInChildren<engine::TextMesh>()->text, "Wird geladen …");
    for (int i = 0; i < 120 && SceneTransitionManager::Instance().IsTransitioning(); ++i) Game().RunFrame();
    Game().RunFrames(3);
    EXPECT_EQ(SceneObject::Find("LoadingIndicatorFadePlane"), nullptr);
    EXPECT_TRUE(complaints.empty()) << complaints.front();
}

} // namespace
