/*
 * Runs the tutorial popup from opening to destruction. Open hangs the template before the camera;
 * Start fills the captions, shows the first page, dims the background and lets the window grow in
 * with its buttons off. Touches then turn pages through currentStage and ShowCurrentStage, flip
 * the checkbox or close the window. ClosePopup stores the player's choice, shrinks the window and
 * destroys it, with _closing blocking further input meanwhile.
 */
#include "game/screens/create_invention_tutorial.h"

#include "engine/animation/tweens.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/progress/progress_manager.h"
#include "game/screens/fade_master.h"
#include "game/screens/localizations.h"
#include "game/screens/menu_text_box.h"

#include <fmt/format.h>

namespace game {

using engine::SceneObject;
using engine::Vec3;

REGISTER_COMPONENT(CreateInventionTutorial);

void CreateInventionTutorial::Describe(engine::Fields& fields) {
    fields("tutorialStages", tutorialStages)("nextButton", nextButton)("closeButton", closeButton)("checkBox",
                                                                                                   checkBox);
}

CreateInventionTutorial* CreateInventionTutorial::Open() {
    SceneObject* made = engine::Templates::Instantiate(TEMPLATE);
    if (!made) return nullptr;
    if (engine::Camera* camera = engine::Camera::Main()) made->transform().SetParent(&camera->transform());
    // Set after the parent, so that the offset counts from the camera; with no main camera it is a
    // plain world position.
    made->transform().SetLocalPosition(CAMERA_OFFSET);
    return made->GetComponent<CreateInventionTutorial>();
}

std::string CreateInventionTutorial::PageText(int stage) {
    switch (stage) {
    case 0:
        return Localizations::GetInventionTutorialPart1();
    case 1:
        return Localizations::GetInventionTutorialPart2();
    case 2:
        return Localizations::GetInventionTutorialPart3();
    case 3:
        return Localizations::GetInventionTutorialPart4();
    default:
        return {};
    }
}

std::string CreateInventionTutorial::WrapPageText(std::string_view text, double measuredWidth, double width) {
    return MenuTextBox::Wrap(text, measuredWidth, width, MenuTextBox::IsTextWithoutSpace(), true);
}

void CreateInventionTutorial::Start() {
    PopupWindow::Start();
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(true))
        renderer->sortingOrder = SORTING_ORDER;
    currentStage = 0;
    if (engine::Transform* scene4 = transform().Find("Scene4"))
        SetTexts(scene4->Find("DontShowAgainCheckbox"), Localizations::GetDontShowAgainCaption());
    if (checkBox)
        if (engine::Transform* tick = checkBox->transform().Find("IconCheck")) tick->object().SetActive(false);
    SetTexts(transform().Find("NextButtonText"), Localizations::GetNextButtonText());
    // Has to run while the window still has its full scale, because the page text is measured in
    // world units. After the scale is set to zero below, the measured width would be useless for
    // wrapping.
    ShowCurrentStage();
    FadeMaster::Fade(0, DIM_ALPHA, SHOW_TIME, transform(), nullptr, DIM_SORTING_ORDER);

    // Saved before the scale is zeroed, as GrowInAfterAFrame tweens back to this value.
    orgScale = transform().LocalScale();
    transform().SetLocalScale(Vec3(0));
    // Touches stay off until the grow tween completes, so a page is not turned, and its text not
    // measured, at a partial scale.
    EnableButtons(false);
    StartRoutine("GrowIn", GrowInAfterAFrame());
}

engine::Routine CreateInventionTutorial::GrowInAfterAFrame() {
    co_await engine::NextFrame();
    engine::Ref<CreateInventionTutorial> self(this);
    engine::Tweens::Scale(transform(), orgScale, SHOW_TIME).SetEase(engine::Ease::OutBack).OnComplete([self] {
        // The window may have begun to close before this tween ends; without the _closing check
        // the buttons would come alive again during the shrink.
        if (self && !self->_closing) self->EnableButtons(true);
    });
}

// Gives the same text to the meshes found below, so a caption and its shadow stay alike. A null
// parent is ignored, which lets callers pass the result of Find directly.
void CreateInventionTutorial::SetTexts(engine::Transform* under, const std::string& text) {
    if (!under) return;
    for (engine::TextMesh* mesh : under->object().GetComponentsInChildren<engine::TextMesh>(true)) mesh->text = text;
}

void CreateInventionTutorial::ShowCurrentStage() {
    for (size_t i = 0; i < tutorialStages.size(); ++i)
        if (tutorialStages[i]) tutorialStages[i]->SetActive(int(i) == currentStage);
    // With four pages this turns true at stage 3. An empty list counts as last too, since 0 >= -1,
    // and then the next button is hidden.
    const bool last = currentStage >= int(tutorialStages.size()) - 1;
    if (currentStage >= 0 && currentStage < int(tutorialStages.size()) && tutorialStages[currentStage]) {
        engine::Transform& page = tutorialStages[currentStage]->transform();
        // Stages count from 0 and the shown number from 1, so stage 0 reads "1.".
        SetTexts(page.Find("Number"), fmt::format("{}.", currentStage + 1));
        if (engine::Transform* message = page.Find("TutorialMessage")) {
            // The first text is measured unwrapped; all of them (the text and its shadow) take its wrap.
            const auto meshes = message->object().GetComponentsInChildren<engine::TextMesh>(true);
            const std::string text = PageText(currentStage);
            if (!meshes.empty()) {
                // The unwrapped text must be in the mesh before its bounds are read, or the width
                // would belong to the previous text.
                meshes.front()->text = text;
                const double measured = meshes.front()->WorldBounds().Size().x;
                const std::string wrapped =
                    WrapPageText(text, measured, currentStage == 3 ? LAST_PAGE_TEXT_WIDTH : PAGE_TEXT_WIDTH);
                for (engine::TextMesh* mesh : meshes) mesh->text = wrapped;
            }
        }
    }
    SetButtonEnabled(nextButton.Get(), !last);
    // The caption is looked up beside the button, not under it, so it has to be hidden separately.
    if (engine::Transform* caption = transform().Find("NextButtonText")) SetButtonEnabled(&caption->object(), !last);
}

void CreateInventionTutorial::GoToNextStage() {
    ++currentStage;
    ShowCurrentStage();
}

void CreateInventionTutorial::GoToPreviousStage() {
    --currentStage;
    ShowCurrentStage();
}

void CreateInventionTutorial::SetButtonEnabled(SceneObject* button, bool enabled) {
    if (button) button->SetActive(enabled);
}

void CreateInventionTutorial::EnableButtons(bool enabled) {
    // The list is refilled from the current references on each call, before the switch is applied
    // to it.
    _buttons = {nextButton, closeButton, checkBox};
    SetButtonsHittable(enabled);
}

void CreateInventionTutorial::ApplyButtonEffect(SceneObject& button) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(SFX::button_click);
    engine::Tweens::PunchScale(button.transform(), BUTTON_PUNCH, BUTTON_PUNCH_TIME);
}

void CreateInventionTutorial::OnBeganTouch(const GenericTouch& touch, int fingerId) {
    if (_closing) return;
    SceneObject* hit = Raycast(touch, 1000);
    if (!hit) return;
    if (hit == nextButton.Get()) {
        ApplyButtonEffect(*hit);
        GoToNextStage();
    } else if (hit == closeButton.Get()) {
        ApplyButtonEffect(*hit);
        ClosePopup();
    } else if (hit == checkBox.Get()) {
        // The choice is held in memory here and reaches the preferences when ClosePopup runs, so
        // ticking and unticking before closing stores nothing.
        dontShowAgain = !dontShowAgain;
        if (engine::Transform* tick = checkBox->transform().Find("IconCheck")) tick->object().SetActive(dontShowAgain);
        if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(SFX::button_click);
    }
}

void CreateInventionTutorial::ClosePopup() {
    // Set first, so that touches are refused and a grow tween that is still running does not
    // enable the buttons again.
    _closing = true;
    EnableButtons(false);
    // The stored flag means "show", the box means "don't show", hence the negation: a ticked box
    // stores false.
    ProgressManager::SetShowCreateInventionTutorial(!dontShowAgain);
    FadeMaster::Fade(DIM_ALPHA, 0, SHOW_TIME, transform(), nullptr, DIM_SORTING_ORDER);
    engine::Ref<CreateInventionTutorial> self(this);
    // The object is destroyed when the shrink completes, so the closing animation is seen in full.
    engine::Tweens::Scale(transform(), Vec3(0), SHOW_TIME).SetEase(engine::Ease::InBack).OnComplete([self] {
        if (self) SceneObject::Destroy(&self->object());
    });
}

} // namespace game
