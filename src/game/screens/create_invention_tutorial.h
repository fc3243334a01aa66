#pragma once
/// The big tutorial of the player's own inventions: four pages, each with its number and a sentence, a
/// next button, a close button and a "don't show again" box on the last page.
///
///     CreateInventionTutorial::Open();
///
/// Closing it stores whether it is to be shown again (`ProgressManager::SetShowCreateInventionTutorial`).

#include "engine/scene/routine.h"
#include "game/screens/popup_window.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class TextMesh;
}

namespace game {

class CreateInventionTutorial : public PopupWindow {
public:
    void Describe(engine::Fields& fields) override;

    static constexpr std::string_view TEMPLATE = "GUI/TutorialPopupBig";
    /// Where it hangs in front of the main camera; its size is the template's.
    static constexpr engine::Vec3 CAMERA_OFFSET{0, 0, 6.5};
    static constexpr int SORTING_ORDER = 5005;
    static constexpr int DIM_SORTING_ORDER = 5000;
    /// A pressed button's punch: how far its scale swings, and for how long.
    static constexpr engine::Vec3 BUTTON_PUNCH{0.25, 0.25, 0};
    /// The width, in world units, that a page's sentence is wrapped to; the last page has a picture
    /// beside its box and less room.
    static constexpr double PAGE_TEXT_WIDTH = 0.09;
    static constexpr double LAST_PAGE_TEXT_WIDTH = 0.08;

    /// Opens the tutorial at its first page, in front of the main camera.
    static CreateInventionTutorial* Open();

    /// The text of page `stage` (0 to 3); empty beyond.
    static std::string PageText(int stage);
    /// The wrap of a page's sentence: the word wrap of the text boxes, where a word wider than the
    /// width gets a row of its own even at the start of a row; in Chinese and Japanese, runs of a fixed
    /// length. Given the sentence's width when unwrapped.
    static std::string WrapPageText(std::string_view text, double measuredWidth, double width);

    void GoToNextStage();
    void GoToPreviousStage();

    std::vector<engine::Ref<engine::SceneObject>> tutorialStages;
    engine::Ref<engine::SceneObject> nextButton;
    engine::Ref<engine::SceneObject> closeButton;
    engine::Ref<engine::SceneObject> checkBox;
    engine::Vec3 orgScale{1};
    bool dontShowAgain = false;
    int currentStage = 0;

protected:
    void Start() override;
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;

private:
    engine::Routine GrowInAfterAFrame();
    void ShowCurrentStage();
    void ClosePopup();
    static void SetButtonEnabled(engine::SceneObject* button, bool enabled);
    void EnableButtons(bool enabled);
    static void ApplyButtonEffect(engine::SceneObject& button);
    static void SetTexts(engine::Transform* under, const std::string& text);

    bool _closing = false;
};

} // namespace game
