// The back key (Escape) in the real scenes, through the real input path: from a level to its chapter's
// map, to the chapter carousel, to the quit question, one screen a press, and nothing while a popup is
// open outside the editor.
#include "engine/scene/scene_object.h"
#include "game/app/scene_transition_manager.h"
#include "game/progress/menu_scene_fixture.h"
#include "game/screens/localizations.h"
#include "game/screens/popup_window.h"
#include "game/screens/yes_no_popup.h"

namespace game::testing {
namespace {

class BackKeyTest : public MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        Open(SceneTransitionManager::CHAPTER_SELECT_SCENE);
    }
    void TearDown() override {
        SceneTransitionManager::canDevEditLevelScenes = false;
        MenuSceneTest::TearDown();
    }
    SceneTransitionManager& Flow() { return SceneTransitionManager::Instance(); }
    /// Presses Escape and waits until any change it started has arrived.
    void Escape() {
        pointer->Key("Escape");
        engine().RunFrames(2);
        for (int i = 0; i < 600 && (Flow().IsTransitioning() || engine().world().Scenes().HasPending()); ++i)
            engine().RunFrame();
        engine().RunFrames(2);
    }
    const std::string& Scene() { return engine().world().Scenes().ActiveName(); }
    static YesNoPopup* Question() {
        engine::SceneObject* found = engine::SceneObject::Find("YesNoPopup(Clone)");
        return found ? found->GetComponent<YesNoPopup>() : nullptr;
    }
};

TEST_F(BackKeyTest, EachPressGoesBackOneScreenFromALevelToTheQuitQuestion) {
    Flow().GoToLevel(1, 3);
    Escape(); // lets the change arrive
    ASSERT_EQ(Scene(), SceneTransitionManager::LEVEL_SCENE);
    ASSERT_EQ(Flow().GetLoadedLevelName(), "Level01_03");

    Escape();
    EXPECT_EQ(Scene(), "Map1");
    EXPECT_EQ(Flow().CurrentState(), GameState::GameMap);
    Escape();
    EXPECT_EQ(Scene(), SceneTransitionManager::CHAPTER_SELECT_SCENE);
    EXPECT_EQ(Flow().CurrentState(), GameState::ChapterSelection);
    EXPECT_EQ(Question(), nullptr);

    Escape();
    YesNoPopup* question = Question();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->message, Localizations::ReallyQuitGamePopup());
    engine().RunSeconds(0.6);
    Escape(); // a popup is open: nothing, not a second question, and no quitting
    EXPECT_EQ(PopupWindow::windowsOpen, 1);
    EXPECT_FALSE(engine().QuitRequested());
    EXPECT_EQ(Scene(), SceneTransitionManager::CHAPTER_SELECT_SCENE);
}

TEST_F(BackKeyTest, InALevelAnOpenPopupKeepsThePlayerThereEvenWhereLevelsAreEditable) {
    for (bool editable : {false, true}) {
        SCOPED_TRACE(editable ? "a developer may edit levels" : "a player");
        SceneTransitionManager::canDevEditLevelScenes = editable;
        Flow().GoToLevel(1, 2);
        Escape();
        ASSERT_EQ(Scene(), SceneTransitionManager::LEVEL_SCENE);
        ASSERT_NE(YesNoPopup::Open("?"), nullptr);
        engine().RunSeconds(0.6);
        Escape();
        EXPECT_EQ(Scene(), SceneTransitionManager::LEVEL_SCENE);
        EXPECT_EQ(Flow().CurrentState(), GameState::Level);
    }
}

} // namespace
} // namespace game::testing
