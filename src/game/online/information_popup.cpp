/*
 * Fits a downloaded picture into the popup, opens it when the screen is free and shrinks it away
 * after a tap on the close button. Start subscribes to the downloader, and a new picture either
 * opens the popup at once or starts a routine that waits for its turn. Open and Close animate the
 * scale, and the close button takes touches only between the two animations. isOpen and the shared
 * windowsOpen count move together: up in Open, and down once, either in Close's callback or in
 * OnDestroy.
 */
#include "game/online/information_popup.h"

#include "engine/animation/tweens.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "game/app/scene_transition_manager.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/online/quillomar_information_downloader.h"
#include "game/progress/crowning_ceremony.h"
#include "game/progress/fancy_chapter_scroll.h"
#include "game/screens/fade_master.h"
#include "game/screens/menu_strip.h"

#include <algorithm>

namespace game {

using engine::Vec3;

REGISTER_COMPONENT(InformationPopup);

void InformationPopup::Describe(engine::Fields& fields) {
    fields("closeButton", closeButton)("informationImageRenderer", informationImageRenderer)(
        "hiddenPosition", hiddenPosition)("openPosition", openPosition)("buttonPunchScale", buttonPunchScale);
}

void InformationPopup::Awake() {
    // It counts itself, and only while it shows.
    windowIsOpenOnStart = false;
}

void InformationPopup::Start() {
    PopupWindow::Start();
    // Read before Open or Close touches the scale: both animate it from or to zero, and Open needs
    // the original size to grow back to.
    _openScale = transform().LocalScale();
    transform().SetPosition(hiddenPosition);
    SetCloseButtonLive(false);
    QuillomarInformationDownloader::Instance().onDownloadedNewContent.Subscribe(
        this, &InformationPopup::OnDownloadedNewInformation);
}

void InformationPopup::OnDownloadedNewInformation(std::shared_ptr<engine::Texture> texture) {
    if (!texture || !informationImageRenderer) return;
    engine::Sprite& picture = informationImageRenderer->sprite;
    picture.texture = texture;
    picture.rect = {};
    // The tighter side decides, so the picture keeps its proportions. One of 1640 x 720 pixels
    // gives max(1640 / 820, 720 / 480) = max(2, 1.5) = 2 and shows as 820 x 360 units.
    picture.pixelsPerUnit = std::max(texture->Width() / PICTURE_BOX.x, texture->Height() / PICTURE_BOX.y);
    if (CanBeOpenend() && NoCurrentEvents())
        Open();
    else
        StartRoutine("WaitAndOpen", WaitAndOpen());
}

engine::Routine InformationPopup::WaitAndOpen() {
    co_await engine::Until([] { return CanBeOpenend() && NoCurrentEvents(); });
    Open();
}

bool InformationPopup::NoCurrentEvents() {
    const bool sideMenuOpen = MenuStrip::instance && !MenuStrip::instance->IsClosedOrClosing();
    return !FancyChapterScroll::IsBusy() && !CrowningCeremony::IsInProgress() && !sideMenuOpen &&
           !SceneTransitionManager::Instance().IsTransitioning();
}

void InformationPopup::Open() {
    if (isOpen) return;
    isOpen = true;
    ++windowsOpen;
    transform().SetPosition(openPosition);
    FadeMaster::Fade(0, DIM_ALPHA, SHOW_TIME, transform(), nullptr, 0);
    transform().SetLocalScale(Vec3(0));
    engine::Ref<InformationPopup> self(this);
    engine::Tweens::Scale(transform(), _openScale, SHOW_TIME).SetEase(engine::Ease::InBack).OnComplete([self] {
        if (self) self->SetCloseButtonLive(true);
    });
}

void InformationPopup::OnBeganTouch(const GenericTouch& touch, int) {
    if (!isOpen || !closeButton || !TouchHitSceneObject(touch, closeButton.Get())) return;
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(SFX::button_click);
    engine::Tweens::PunchScale(closeButton->transform(), buttonPunchScale, BUTTON_PUNCH_TIME);
    // isOpen stays true until the shrinking ends, so the check at the top would let a second tap
    // through; the colliders go off for that time.
    SetCloseButtonLive(false);
    if (QuillomarInformationDownloader::InstanceExists())
        QuillomarInformationDownloader::Instance().OnShowedNewInformation();
    Close();
}

void InformationPopup::Close() {
    FadeMaster::Fade(DIM_ALPHA, 0, SHOW_TIME, transform(), nullptr, 0);
    engine::Ref<InformationPopup> self(this);
    engine::Tweens::Scale(transform(), Vec3(0), SHOW_TIME).SetEase(engine::Ease::InBack).OnComplete([self] {
        if (!self) return;
        // Cleared before Destroy, so that OnDestroy does not take this popup off windowsOpen a
        // second time.
        self->isOpen = false;
        if (self->informationImageRenderer) self->informationImageRenderer->sprite.texture.reset();
        engine::SceneObject::Destroy(&self->object());
        windowsOpen = std::max(windowsOpen - 1, 0);
    });
}

void InformationPopup::SetCloseButtonLive(bool live) {
    if (closeButton)
        for (engine::Collider* collider : closeButton->GetComponents<engine::Collider>()) collider->SetEnabled(live);
}

void InformationPopup::OnDestroy() {
    PopupWindow::OnDestroy();
    // The scene ended while it showed.
    if (isOpen) windowsOpen = std::max(windowsOpen - 1, 0);
    isOpen = false;
}

} // namespace game
