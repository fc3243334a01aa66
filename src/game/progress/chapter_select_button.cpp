/*
 * Runs one carousel box: it shows the chapter's picture and star count, and turns a touch into a
 * tap that opens the map. A press claims the static `finger`, movement beyond the limit turns it
 * into a drag, and lifting the finger opens the map only if it is still a tap. Ending or
 * cancelling the touch releases the claim, without which no box would accept another press.
 * Language changes and progress resets arrive through subscriptions made in `Start`.
 */
#include "game/progress/chapter_select_button.h"

#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/app/analytics.h"
#include "game/app/scene_transition_manager.h"
#include "game/app/sound_manager.h"
#include "game/progress/progress_manager.h"
#include "game/screens/language.h"
#include "game/screens/menu_strip.h"
#include "game/screens/menu_strip_config.h"

#include <cmath>

namespace game {

using engine::Ref;
using engine::SceneObject;

int ChapterSelectButton::finger = -1;

void ChapterSelectButton::Describe(engine::Fields& fields) { fields("chapterId", chapterId)("touchLimit", touchLimit); }

void ChapterSelectButton::Start() {
    TouchHandler::Start();
    object().SetName(SceneObject::WithoutCloneSuffix(object().Name()));
    if (engine::Transform* child = transform().Find("StarCount")) starCount = &child->object();
    // The children must be collected before `Localize` runs, as it only switches what is in this
    // list.
    if (engine::Transform* holder = transform().Find("Localizations"))
        for (engine::Transform* language : holder->Children()) localizations.emplace_back(&language->object());
    Localize();
    MenuStripConfig::Instance().onLanguageChanged.Subscribe(this, &ChapterSelectButton::OnLanguageChanged);
    if (MenuStrip* strip = MenuStrip::instance)
        strip->onResetProgress.Subscribe(this, &ChapterSelectButton::SetStarCount);
    SetStarCount();
    // The value is static and outlives the boxes, so a finger still held when an earlier carousel
    // went away would otherwise block every new box.
    finger = -1;
    // Sparkles mark a chapter that was presented but not yet opened; `ReportChapterStarted` on a
    // tap ends that state.
    if (chapterId > 0 && ProgressManager::HaveIntroducedNewChapter(chapterId) &&
        !ProgressManager::HaveStartedChapter(chapterId)) {
        if (SceneObject* sparkles = engine::Templates::Instantiate("Effects/ChapterSparklesSubtle", &transform()))
            sparkles->transform().SetLocalPosition(SPARKLES_POSITION);
    }
}

void ChapterSelectButton::SetStarCount() {
    if (chapterId <= 0 || !starCount) return;
    int collected = 0, possible = 0;
    ProgressManager::GetChapterStarsCollectedStatistics(chapterId, collected, possible);
    for (engine::TextMesh* text : starCount->GetComponentsInChildren<engine::TextMesh>(true))
        text->text = std::to_string(collected) + "/" + std::to_string(possible);
}

void ChapterSelectButton::Localize() {
    const std::string wanted = GetLocalizationChildName(MenuStripConfig::Instance().LanguageUsed());
    // Matching is by exact child name, so a language without a child of its own leaves all
    // pictures hidden.
    for (const Ref<SceneObject>& child : localizations)
        if (child) child->SetActive(child->Name() == wanted);
}

std::string ChapterSelectButton::GetLocalizationChildName(Language language) {
    return std::string(LanguagePictureCode(language));
}

engine::Vec3 ChapterSelectButton::WorldPoint(const GenericTouch& touch) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return touch.position;
    return camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0});
}

void ChapterSelectButton::OnBeganTouch(const GenericTouch& touch, int fingerId) {
    // Refuses a second finger on this box and any finger while another box is held.
    if (pressed || finger != -1 || !TouchHitSceneObject(touch, &object())) return;
    pressed = true;
    touchWasClick = true;
    finger = fingerId;
    pressStartPos = WorldPoint(touch);
}

void ChapterSelectButton::OnMovedTouch(const GenericTouch& touch, int fingerId) {
    if (fingerId != finger || !pressed || !touchWasClick) return;
    const engine::Vec3 point = WorldPoint(touch);
    // Each axis is tested alone: with a limit of 50, a move of 40 along both still counts as a
    // tap. Once exceeded, moving back does not restore the tap.
    if (std::abs(point.x - pressStartPos.x) > touchLimit || std::abs(point.y - pressStartPos.y) > touchLimit)
        touchWasClick = false;
}

void ChapterSelectButton::OnEndedTouch(const GenericTouch&, int fingerId) {
    // `finger` is shared, so its number matches in every box; `pressed` singles out the one that
    // was touched.
    if (fingerId != finger || !pressed) return;
    pressed = false;
    if (touchWasClick) {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("button_click");
        ANALYTICS::ClickedButton("CHAPTER" + std::to_string(chapterId));
        ProgressManager::ReportChapterStarted(chapterId);
        const engine::Vec3 scale = transform().LocalScale();
        transform().SetLocalScale({scale.x * 1.1, scale.y * 1.1, 1});
        SceneTransitionManager::Instance().GoToMap(chapterId);
    }
    // Released after a drag too, not only after a tap.
    finger = -1;
}

// Gives the finger back without opening the map, even if the touch had not moved.
void ChapterSelectButton::OnCanceledTouch(const GenericTouch&, int fingerId) {
    if (fingerId != finger || !pressed) return;
    pressed = false;
    finger = -1;
}

REGISTER_COMPONENT(ChapterSelectButton);

} // namespace game
