/*
 * Plays a timed show in which the player's big avatar swaps its hat for a crown. Start asks
 * ProgressManager whether the show is due and fixes the new crown index; the routine then loads
 * the avatar, stores the index, and steps through headline, growth, crown and sparkle before it
 * waits for a tap. SetCurrentHat must have recorded the hat's place before PutOnCrown can set a
 * crown there. The flag behind IsInProgress spans the whole routine.
 */
#include "game/progress/crowning_ceremony.h"

#include "game/online/database_consistency_manager.h"

#include "engine/animation/tweens.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "game/app/sfx.h"
#include "game/app/sound_manager.h"
#include "game/progress/chapter_reward_text.h"
#include "game/progress/progress_manager.h"
#include "game/screens/fade_master.h"

namespace game {

using engine::SceneObject;
using engine::Vec3;

REGISTER_COMPONENT(CrowningCeremony);

namespace {

constexpr std::string_view CROWNING_BURST = "Effects/CrowningStarBurst";
constexpr std::string_view MENU_BURST = "Effects/MenuStarBurst";

void Play(std::string_view sound) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(sound);
}

} // namespace

bool CrowningCeremony::IsInProgress() { return instance && instance->crowningInProgress; }

std::string CrowningCeremony::GetAvatarCrownTemplateName(int index) {
    return index == 1 ? "AvatarCrown" : "AvatarHelmet";
}

std::string CrowningCeremony::GetBigAvatarCrownTemplateName(int) { return "AvatarCrownBig"; }

void CrowningCeremony::Awake() { instance = this; }

void CrowningCeremony::Start() {
    if (!ProgressManager::IsItTimeForCrowningCeremony()) return;
    // The index the player is about to get, so a first crowning goes from 0 to 1. It is kept
    // because the stored index is raised during the show.
    crownIndex = ProgressManager::GetCurrentCrownIndex() + 1;
    StartRoutine("CrowningRoutine", CrowningRoutine());
}

void CrowningCeremony::LoadUserAvatar() {
    avatar = engine::Templates::Instantiate(AVATAR_TEMPLATE);
    if (!avatar) return;
    if (engine::Transform* face = avatar->transform().Find("AvatarFace"))
        if (auto* sprite = face->object().GetComponent<engine::SpriteRenderer>())
            sprite->color = ProgressManager::GetLocalUserAvatarColor();
    SetCurrentHat();
}

void CrowningCeremony::SetCurrentHat() {
    engine::Transform* hat = avatar ? avatar->transform().Find("AvatarHat") : nullptr;
    if (!hat) return;
    // Place and size are read while the hat still exists; PutOnCrown needs them after it has been
    // destroyed.
    hatPos = hat->LocalPosition();
    hatScale = hat->LocalScale();
    // At a first crowning the template's own hat stays on until the cannon shot replaces it.
    if (crownIndex <= 1) {
        currentHat = &hat->object();
        return;
    }
    SceneObject::DestroyImmediate(&hat->object());
    currentHat = PutOnCrown();
}

SceneObject* CrowningCeremony::PutOnCrown() {
    SceneObject* crown = engine::Templates::Instantiate(
        std::string(HATS_FOLDER) + GetBigAvatarCrownTemplateName(crownIndex), &avatar->transform());
    if (!crown) return nullptr;
    crown->transform().SetLocalPosition(hatPos);
    crown->transform().SetLocalScale(hatScale);
    return crown;
}

engine::Routine CrowningCeremony::CrowningRoutine() {
    crowningInProgress = true;
    co_await engine::NextFrame();

    LoadUserAvatar();
    Play(SFX::triumph_fanfare);
    // Stored before the show plays and even when no avatar could be made, so a show cut short is
    // not repeated. The database call follows because it reports the changed status.
    ProgressManager::ReportNewCrownIndex(ProgressManager::GetCurrentCrownIndex() + 1);
    if (ProgressManager::LocalUserRegistered()) DatabaseConsistencyManager::Instance().OnUpdatedCrownStatus();
    // The flag has to be taken back here too, or IsInProgress would stay true with no show
    // running.
    if (!avatar) {
        crowningInProgress = false;
        co_return;
    }
    avatar->transform().SetLocalScale({0, 0, 1});
    avatar->transform().SetPosition(AVATAR_POSITION);
    FadeMaster::Fade(0, DIM_ALPHA, DIM_TIME, avatar->transform(), nullptr, 0);
    engine::Ref<ChapterRewardText> headline =
        ChapterRewardText::ShowEndless(RewardType::Crown, float(AVATAR_POSITION.z));
    co_await engine::Seconds(AFTER_HEADLINE);

    engine::Tweens::Scale(avatar->transform(), AVATAR_BIG_SCALE, GROW_TIME).SetEase(engine::Ease::OutBack);
    co_await engine::Seconds(AFTER_GROWING);

    Play(SFX::cannon_shot);
    // The old hat goes and the crown takes its recorded place; an avatar without a hat gets it at
    // the defaults, position 0 and scale 1.
    if (currentHat) SceneObject::Destroy(currentHat.Get());
    currentHat = PutOnCrown();
    const Vec3 burstAt = avatar->transform().Position() + BURST_OFFSET;
    engine::Ref<SceneObject> crowningBurst =
        engine::Templates::Instantiate(CROWNING_BURST, burstAt, engine::Quat(1, 0, 0, 0));
    engine::Ref<SceneObject> menuBurst = engine::Templates::Instantiate(MENU_BURST, burstAt, engine::Quat(1, 0, 0, 0));
    if (currentHat) engine::Tweens::PunchScale(currentHat->transform(), CROWN_PUNCH, CROWN_PUNCH_TIME);
    co_await engine::Seconds(AFTER_CROWN);

    Play(SFX::sparkle_tingeling);
    // Taps are polled only after this pause, so the earliest one that counts comes 1 + 1.5 + 0.337
    // + 2.5 = 5.337 s after the headline.
    co_await engine::Seconds(AFTER_SPARKLE);

    while (!engine::Input::MouseButtonDown(0)) co_await engine::NextFrame();

    if (headline) headline->Disappear();
    if (avatar) {
        FadeMaster::Fade(DIM_ALPHA, 0, DIM_TIME, avatar->transform(), nullptr, 0);
        engine::Ref<SceneObject> leaving = avatar;
        engine::Tweens::Scale(avatar->transform(), {0, 0, 1}, SHRINK_TIME)
            .SetEase(engine::Ease::InBack)
            .OnComplete([leaving] {
                if (leaving) SceneObject::Destroy(leaving.Get());
            });
    }
    if (crowningBurst) SceneObject::Destroy(crowningBurst.Get());
    if (menuBurst) SceneObject::Destroy(menuBurst.Get());
    // Longer than the 0.5 s shrink, so the flag falls only once the avatar has gone.
    co_await engine::Seconds(AFTER_LEAVING);

    crowningInProgress = false;
}

} // namespace game
