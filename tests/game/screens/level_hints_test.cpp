// The rope and belt hints in the real game: the story level chosen for a hint opens it when it starts,
// once; closed, it is remembered, and the level's other screens are free again.
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/app/scene_transition_manager.h"
#include "game/progress/menu_scene_fixture.h"
#include "game/progress/progress_manager.h"
#include "game/screens/popup_window.h"
#include "game/screens/tutorial_popup.h"

namespace game::testing {
namespace {

class LevelHintsTest : public MenuSceneTest {
protected:
    void Arrive() {
        SceneTransitionManager& flow = SceneTransitionManager::Instance();
        for (int i = 0; i < 600 && (flow.IsTransitioning() || engine().world().Scenes().HasPending()); ++i)
            engine().RunFrame();
        engine().RunFrames(3);
    }
    void CloseHint() {
        ASSERT_TRUE(TutorialPopup::IsOpen());
        const engine::Vec3 at =
            engine::Camera::Main()->WorldToScreenPoint(TutorialPopup::instance->closeButton->transform().Position());
        Tap(at.x, 720 - at.y);
    }
};

TEST_F(LevelHintsTest, TheBeltAndRopeLevelsEachShowTheirHintOnce) {
    Open(SceneTransitionManager::CHAPTER_SELECT_SCENE);
    SceneTransitionManager& flow = SceneTransitionManager::Instance();
    for (const auto& [level, type] : {std::pair{4, TutorialType::Belt}, std::pair{7, TutorialType::Rope}}) {
        flow.GoToLevel(1, level);
        Arrive();
        ASSERT_TRUE(TutorialPopup::IsOpen()) << level;
        EXPECT_EQ(TutorialPopup::instance->tutType, type);
        CloseHint();
        EXPECT_FALSE(TutorialPopup::IsOpen());
        engine().RunSeconds(0.3);
        EXPECT_EQ(PopupWindow::windowsOpen, 0);

        flow.ReloadCurrentLevel(); // shown once is enough
        Arrive();
        EXPECT_FALSE(TutorialPopup::IsOpen()) << level;
    }
    EXPECT_FALSE(ProgressManager::ShowBeltHintLevel());
    EXPECT_FALSE(ProgressManager::ShowRopeHintLevel());
    EXPECT_TRUE(ProgressManager::ShowBeltHintCreate()); // the editor's hints are apart

    flow.GoToLevel(1, 3); // no hint here
    Arrive();
    EXPECT_FALSE(TutorialPopup::IsOpen());
}

} // namespace
} // namespace game::testing
