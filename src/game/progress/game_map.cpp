/*
 * Builds the level selection of one chapter and runs its celebrations. Awake reads the chapter
 * number from the object's own name; Start then writes the title, creates the level buttons and
 * walks through them to set stars, completion marks and the pulsing button. The button list is
 * filled in level order, and the grid layout and Start's walk both rely on that. When the chapter
 * is complete but not yet reported, Start launches the cheering coroutine, which reports the
 * chapter. The reward show is a second, longer coroutine that uses the gift box Start has made,
 * and both coroutines go back to the previous screen when a crowning is due.
 */
#include "game/progress/game_map.h"

#include "engine/animation/animator.h"
#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/app/scene_transition_manager.h"
#include "game/app/sound_manager.h"
#include "game/invention/storage_control.h"
#include "game/progress/card_board_box_pulsator.h"
#include "game/progress/chapter_reward_text.h"
#include "game/progress/happy_hero.h"
#include "game/progress/map_database.h"
#include "game/progress/map_stage.h"
#include "game/progress/progress_manager.h"
#include "game/screens/fade_master.h"
#include "game/screens/localizations.h"

#include <charconv>

namespace game {

using engine::Ref;
using engine::SceneObject;
using engine::Vec3;

GameMap* GameMap::instance = nullptr;

namespace {
constexpr std::string_view MAP_PREFIX = "Map";
} // namespace

void GameMap::Describe(engine::Fields& fields) { fields("chapterRewardPosition", chapterRewardPosition); }

void GameMap::Awake() {
    // The suffix that instantiating adds has to go first, because the number is accepted only if
    // it runs to the very end of the name.
    const std::string name = SceneObject::WithoutCloneSuffix(object().Name());
    object().SetName(name);
    std::string_view number = name;
    if (number.starts_with(MAP_PREFIX)) number.remove_prefix(MAP_PREFIX.size());
    int parsed = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), parsed);
    // The whole rest of the name must be a number: "Map12" gives 12, while "Map12b" stops at the b
    // and gives 0. A bare "12" is accepted too, since the prefix is optional. With id 0 the title
    // is empty.
    id = error == std::errc() && end == number.data() + number.size() ? parsed : 0;
    // Set before the call below, so that GetMapID already answers with this chapter for whatever
    // that call sets off.
    instance = this;
    SceneTransitionManager::ComeAlive();
}

void GameMap::OnDestroy() {
    // A newer map may have taken over the pointer before this one is destroyed; then it must be
    // left alone.
    if (instance == this) instance = nullptr;
}

void GameMap::Start() {
    SetChapterTitle();
    // Must come before the loop below, which walks the list this call fills. If the catalogue
    // lacks the chapter, the list stays empty and the loop does nothing.
    LoadLevelButtons();
    const bool complete = ProgressManager::IsTotalMapLevelProgressComplete(id);
    bool pulsing = false;
    for (const Ref<MapStage>& stage : levels) {
        stage->LockStage(false); // every level is open from the start
        stage->SetShowGiftIcon();
        stage->ShowAsCompleted(ProgressManager::HasLevelBeenCompleted(id, stage->GetStageId()));
        // SetStars also returns the count, which picks the button to pulse. With stars 3, 2, 0, 0
        // the third level pulses and the fourth does not; in a complete chapter none does.
        const int stars = stage->SetStars();
        if (stars == 0 && !pulsing && !complete) {
            stage->MarkAsCurrent();
            pulsing = true;
        }
        stage->ShowTutorialSign(id == 1 && stage->GetStageId() == 1);
    }
    if (complete && !ProgressManager::IsChapterReportedComplete(id)) {
        // The gift box is created along with the cheering show, but that show does not use it. It
        // waits at scale zero, and so unseen, for RewardRoutine to grow it.
        chapterReward = engine::Templates::Instantiate("GameMenu/ChapterRewardGift", chapterRewardPosition,
                                                       engine::Quat(1, 0, 0, 0));
        if (chapterReward) chapterReward->transform().SetLocalScale(Vec3(0));
        StartRoutine("ChapterCompleteRoutine", ChapterCompleteRoutine(true));
    }
}

std::string GameMap::ChapterTitle(int chapterId) {
    switch (chapterId) {
    case 1:
        return Localizations::GetChapterTitleFields();
    case 2:
        return Localizations::GetChapterTitleNursery();
    case 3:
        return Localizations::GetChapterTitleTropic();
    case 4:
        return Localizations::GetChapterTitleKitchen();
    case 5:
        return Localizations::GetChapterTitleNight();
    case 6:
        return Localizations::GetChapterTitleBackyard();
    case 7:
        return Localizations::GetChapterTitleWinter();
    case 8:
        return Localizations::GetChapterTitleFantasy();
    default:
        return {};
    }
}

void GameMap::SetChapterTitle() {
    SceneObject* title = SceneObject::Find("ChapterTitle");
    if (!title) return;
    const std::string text = ChapterTitle(id);
    for (engine::TextMesh* mesh : title->GetComponentsInChildren<engine::TextMesh>(true)) mesh->text = text;
}

void GameMap::LoadLevelButtons() {
    const MapDatabase* catalogue = MapDatabase::Instance();
    const MapData* chapter = catalogue ? catalogue->GetMapData(id) : nullptr;
    // Without a catalogue or an entry for this id there are no buttons at all; the title has been
    // written by then.
    if (!chapter) return;
    // Levels count from 1 while the list counts from 0, so level n ends up in levels[n - 1].
    for (int n = 1; n <= chapter->levelCount; ++n) {
        SceneObject* made = engine::Templates::Instantiate(STAGE_TEMPLATE, &transform());
        if (!made) return;
        made->SetName("MapStage" + std::to_string(n));
        made->transform().SetLocalPosition(Vec3(0));
        auto* stage = made->GetComponent<MapStage>();
        if (!stage) {
            engine::Log::Error("{} has no MapStage", STAGE_TEMPLATE);
            return;
        }
        stage->Init(this, n);
        stage->unlocksNewItem = chapter->LevelContainsGift(n);
        levels.emplace_back(stage);
    }
    GridLayoutLevels();
}

void GameMap::GridLayoutLevels() {
    if (levels.empty()) return;
    // The first button's collider sets the cell size for the whole grid. Its size is used as it
    // stands, without the button's scale. Without a collider the cell is 0 by 0 and only the gaps
    // of 3 and 15 separate the buttons.
    const auto* collider = levels.front()->GetComponent<engine::BoxCollider>();
    const double w = collider ? collider->size.x : 0;
    const double h = collider ? collider->size.y : 0;
    double y = FIRST_ROW_Y;
    for (size_t i = 0; i < levels.size(); ++i) {
        const double column = double(i % STAGES_PER_ROW);
        // Centres a full row on x = 0; the 4 is the number of gaps between five buttons. With w =
        // 100 a row is 5 * 100 + 4 * 3 = 512 wide, so the centres lie at 50 - 256 = -206, then
        // -103, 0, 103 and 206. A shorter last row starts at the left like the others: a sixth and
        // seventh level stand at -206 and -103.
        const double x = w / 2 - (STAGES_PER_ROW * w + 4 * STAGE_GAP_X) / 2 + column * (w + STAGE_GAP_X);
        // This is a world position, so the grid stays centred wherever the map object itself
        // stands.
        levels[i]->transform().SetPosition({x, y, 0});
        // Steps down after the fifth button of a row. With h = 80 the second row lies at 140 - 95
        // = 45.
        if (i % STAGES_PER_ROW == STAGES_PER_ROW - 1) y -= h + STAGE_GAP_Y;
    }
}

engine::Routine GameMap::ChapterCompleteRoutine(bool report) {
    co_await engine::NextFrame();
    // Reported before the show rather than after it, so that leaving halfway does not bring the
    // celebration back on the next visit.
    if (report) ProgressManager::ReportChapterComplete(id);
    ChapterRewardText::Show(RewardType::ChapterComplete, CHAPTER_COMPLETE_HEADLINE_TIME);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("result_fanfare");
    // Held as a Ref because the show waits several times and the hero may be gone after any wait;
    // it is tested again before each later use.
    Ref<SceneObject> hero;
    if (const MapDatabase* catalogue = MapDatabase::Instance()) {
        const std::string name = "Parts/" + catalogue->GetCogwrightForChapter(id);
        // A chapter whose hero has no template still gets its headline, fanfare and dimming, just
        // without a figure.
        if (engine::Templates::Exists(name)) {
            hero = engine::Templates::Instantiate(name, HERO_POSITION, engine::Quat(1, 0, 0, 0));
            if (hero) {
                hero->transform().SetLocalScale(HERO_SCALE);
                hero->AddComponent<HappyHero>();
                HappyHero::Clean(*hero);
            }
        }
    }
    // The map dims behind the hero, so that the headline and the cheering stand out.
    const float dimOffset = float(HERO_POSITION.z + DIM_BEHIND_HERO - CameraZ());
    // The offset is a distance from the camera. With the camera at z = -100, the hero at z = -10
    // is 90 away and the dimming 91, just behind it.
    FadeMaster::Fade(0, DIM_ALPHA, DIM_TIME, dimOffset, nullptr, DIM_SORTING_ORDER);
    // Counted from the start of the dimming, so its 0.5 s are part of the 3 s.
    co_await engine::Seconds(CHEER_TIME);
    FadeMaster::Fade(DIM_ALPHA, 0, DIM_TIME, dimOffset, nullptr, DIM_SORTING_ORDER);
    if (hero) engine::Tweens::Scale(hero->transform(), {0, 0, 1}, HERO_LEAVE_TIME).SetEase(engine::Ease::InCirc);
    // Lasts exactly as long as the shrinking and the brightening, so the hero is removed once it
    // has shrunk to nothing.
    co_await engine::Seconds(HERO_LEAVE_TIME);
    if (hero) SceneObject::Destroy(hero.Get());
    // The crowning waits on the chapter selection.
    if (ProgressManager::IsItTimeForCrowningCeremony()) SceneTransitionManager::Instance().GoBack();
}

// ---- the chapter reward

namespace {

/// Where the reward's icon stands over the box, and its size: backgrounds are wider pictures.
constexpr Vec3 REWARD_ICON_POSITION{0, 50, -50};
constexpr double BACKGROUND_ICON_SCALE = 200;
constexpr double PART_ICON_SCALE = 300;
/// The box at its full size, how long it takes to grow (s) and to shrink away at the end.
constexpr Vec3 REWARD_BOX_SCALE{1.75, 1.75, 1};
constexpr double REWARD_BOX_GROW_TIME = 0.6;
constexpr double REWARD_BOX_SHRINK_TIME = 0.5;
/// Seconds the headline stays once fully shown.
constexpr float REWARD_HEADLINE_TIME = 2.5f;
/// The tray rises this far from below the screen, in world units, in the given seconds.
constexpr Vec3 TRAY_RISE{0, 200, 0};
constexpr double TRAY_MOVE_TIME = 0.5;
/// Where the icon lands in the tray (y for a background and for a part, z) and its size there.
constexpr double ICON_IN_TRAY_Y_BACKGROUND = -335;
constexpr double ICON_IN_TRAY_Y_PART = -340;
// One unit nearer to the viewer than the -50 at which the icon stands over the box.
constexpr double ICON_IN_TRAY_Z = -51;
constexpr Vec3 ICON_IN_TRAY_SCALE{90, 90, 1};
constexpr double ICON_FLIGHT_TIME = 0.5;
/// A little over a tween's time, so that it has surely ended.
constexpr double AFTER_TWEEN = 0.01;
// Pauses of the show, in seconds.
constexpr double BEFORE_SHOW = 0.1;
constexpr double AFTER_OPENING = 0.4;
constexpr double AFTER_FANFARE = 1;
// The tray's rise of 0.5 s is included, so it rests for about 1 s before the icon sets off.
constexpr double TRAY_SHOWN = 1.5;
constexpr double BEFORE_CROWNING = 0.5;

} // namespace

SceneObject* GameMap::LoadChapterReward() {
    const MapDatabase* catalogue = MapDatabase::Instance();
    const std::string name = catalogue ? catalogue->GetChapterCompleteGift(id) : "";
    SceneObject* icon = name.empty() ? nullptr : engine::Templates::Instantiate("PartIcons/" + name);
    engine::Log::Info("RewardName: {}", name);
    if (!icon) return nullptr;
    const std::string iconName = SceneObject::WithoutCloneSuffix(icon->Name());
    // The plain name matters beyond tidiness: RewardRoutine looks for "Rocket" in it and later
    // unlocks the item of that name.
    icon->SetName(iconName);
    const double scale = iconName.find("Bg") != std::string::npos ? BACKGROUND_ICON_SCALE : PART_ICON_SCALE;
    icon->transform().SetLocalScale({scale, scale, 1});
    icon->transform().SetPosition(REWARD_ICON_POSITION);
    return icon;
}

// The type is ignored: the same tray serves both kinds of reward.
SceneObject* GameMap::LoadFakeInventionMenu(RewardType /*rewardType*/) {
    return engine::Templates::Instantiate(FAKE_TRAY_TEMPLATE);
}

void GameMap::UnlockExtraItems() const {
    const MapDatabase* catalogue = MapDatabase::Instance();
    // The catalogue may answer null for a chapter without extras; then nothing is unlocked here.
    if (const std::vector<std::string>* extras =
            catalogue ? catalogue->GetChapterCompleteExtraUnlockables(id) : nullptr)
        for (const std::string& item : *extras) StorageControl::UnlockItem(item);
}

engine::Routine GameMap::RewardRoutine() {
    Ref<SceneObject> icon = LoadChapterReward();
    // The name decides the headline and the landing height. Anything without "Rocket" in its name
    // counts as a background, and so does a missing icon.
    const RewardType type =
        icon && icon->Name().find("Rocket") != std::string::npos ? RewardType::Rocket : RewardType::Background;
    if (icon) icon->SetActive(false);
    Ref<SceneObject> tray = LoadFakeInventionMenu(type);
    if (tray) tray->SetActive(false);
    co_await engine::Seconds(BEFORE_SHOW);

    // The box Start made at scale zero. Without one the show keeps its timing and skips the box's
    // own steps.
    Ref<SceneObject> box = chapterReward;
    if (box)
        engine::Tweens::Scale(box->transform(), REWARD_BOX_SCALE, REWARD_BOX_GROW_TIME).SetEase(engine::Ease::OutExpo);
    // Worked out once and reused when the light returns. With the camera at z = -100 and the box
    // at its default z = -20, the dimming lies 81 in front of the camera and the box 80.
    const float dimOffset = box ? float(box->transform().Position().z + DIM_BEHIND_HERO - CameraZ()) : 0;
    FadeMaster::Fade(0, DIM_ALPHA, DIM_TIME, dimOffset, nullptr, DIM_SORTING_ORDER);
    co_await engine::Seconds(REWARD_BOX_GROW_TIME);

    // The pulsator is added after the growing has had its full time. It stays until the loop below
    // sees a press, however long that takes.
    if (box) box->AddComponent<CardBoardBoxPulsator>();
    while (!engine::Input::MouseButtonDown(0)) co_await engine::NextFrame();

    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("cannon_shot");
    if (box) {
        // Removed at once rather than later, so that the pulsator is gone before the opening
        // animation is triggered.
        if (auto* pulse = box->GetComponent<CardBoardBoxPulsator>()) SceneObject::DestroyImmediate(pulse);
        if (auto* animator = box->GetComponent<engine::Animator>()) animator->SetTrigger("MenuPresentOpen");
    }
    ChapterRewardText::Show(type, REWARD_HEADLINE_TIME);
    if (icon) icon->SetActive(true);
    co_await engine::Seconds(AFTER_OPENING);

    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("result_fanfare");
    co_await engine::Seconds(AFTER_FANFARE);

    // Without a tray this stays zero, and the icon flies to x = 0.
    Vec3 trayHome{0};
    if (tray) {
        tray->SetActive(true);
        trayHome = tray->transform().Position();
        // The resting place is read first and kept: the tray starts 200 below it, rises to it, and
        // later sinks by the same 200.
        tray->transform().SetPosition(trayHome - TRAY_RISE);
        engine::Tweens::Move(tray->transform(), trayHome, TRAY_MOVE_TIME).SetEase(engine::Ease::InCubic);
    }
    co_await engine::Seconds(TRAY_SHOWN);

    if (icon) {
        const double y = type == RewardType::Background ? ICON_IN_TRAY_Y_BACKGROUND : ICON_IN_TRAY_Y_PART;
        engine::Tweens::Move(icon->transform(), {trayHome.x, y, ICON_IN_TRAY_Z}, ICON_FLIGHT_TIME)
            .SetEase(engine::Ease::OutCubic);
        engine::Tweens::Scale(icon->transform(), ICON_IN_TRAY_SCALE, ICON_FLIGHT_TIME).SetEase(engine::Ease::OutCubic);
    }
    co_await engine::Seconds(ICON_FLIGHT_TIME + AFTER_TWEEN);

    // Attached only after the flight, when its tween has ended. From here the icon sinks with the
    // tray and is destroyed with it.
    if (icon && tray) icon->transform().SetParent(&tray->transform());
    if (tray)
        engine::Tweens::Move(tray->transform(), trayHome - TRAY_RISE, TRAY_MOVE_TIME).SetEase(engine::Ease::InCubic);
    FadeMaster::Fade(DIM_ALPHA, 0, DIM_TIME, dimOffset, nullptr, DIM_SORTING_ORDER);
    // Progress and unlocks are stored only now, so a show broken off earlier leaves the chapter
    // unreported and the reward still locked.
    ProgressManager::ReportChapterComplete(id);
    if (icon) StorageControl::UnlockItem(icon->Name());
    UnlockExtraItems();
    if (box) engine::Tweens::Scale(box->transform(), Vec3(0), REWARD_BOX_SHRINK_TIME).SetEase(engine::Ease::OutCubic);
    // The box's shrinking also takes 0.5 s, so this one wait of 0.51 s covers both tweens before
    // the objects are destroyed.
    co_await engine::Seconds(TRAY_MOVE_TIME + AFTER_TWEEN);
    if (tray) SceneObject::Destroy(tray.Get());
    if (box) SceneObject::Destroy(box.Get());
    if (ProgressManager::IsItTimeForCrowningCeremony()) {
        co_await engine::Seconds(BEFORE_CROWNING);
        SceneTransitionManager::Instance().GoBack();
    }
}

double GameMap::CameraZ() {
    const engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->transform().Position().z : 0;
}

REGISTER_COMPONENT(GameMap);

} // namespace game
