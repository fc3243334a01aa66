#include "game/progress/game_map.h"

#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "game/app/scene_transition_manager.h"
#include "game/app/sound_manager.h"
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
constexpr std::string_view CLONE_SUFFIX = "(Clone)";
constexpr std::string_view MAP_PREFIX = "Map";
} // namespace

void GameMap::Describe(engine::Fields& fields) { fields("chapterRewardPosition", chapterRewardPosition); }

void GameMap::Awake() {
    std::string name = object().Name();
    if (const size_t at = name.find(CLONE_SUFFIX); at != std::string::npos) name.erase(at, CLONE_SUFFIX.size());
    object().SetName(name);
    std::string_view number = name;
    if (number.starts_with(MAP_PREFIX)) number.remove_prefix(MAP_PREFIX.size());
    int parsed = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), parsed);
    id = error == std::errc() && end == number.data() + number.size() ? parsed : 0;
    instance = this;
    SceneTransitionManager::ComeAlive();
}

void GameMap::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void GameMap::Start() {
    SetChapterTitle();
    LoadLevelButtons();
    const bool complete = ProgressManager::IsTotalMapLevelProgressComplete(id);
    bool pulsing = false;
    for (const Ref<MapStage>& stage : levels) {
        stage->LockStage(false); // every level is open from the start
        stage->SetShowGiftIcon();
        stage->ShowAsCompleted(ProgressManager::HasLevelBeenCompleted(id, stage->GetStageId()));
        const int stars = stage->SetStars();
        if (stars == 0 && !pulsing && !complete) {
            stage->MarkAsCurrent();
            pulsing = true;
        }
        stage->ShowTutorialSign(id == 1 && stage->GetStageId() == 1);
    }
    if (complete && !ProgressManager::IsChapterReportedComplete(id)) {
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
    if (!chapter) return;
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
    const auto* collider = levels.front()->GetComponent<engine::BoxCollider>();
    const double w = collider ? collider->size.x : 0;
    const double h = collider ? collider->size.y : 0;
    double y = FIRST_ROW_Y;
    for (size_t i = 0; i < levels.size(); ++i) {
        const double column = double(i % STAGES_PER_ROW);
        const double x = w / 2 - (STAGES_PER_ROW * w + 4 * STAGE_GAP_X) / 2 + column * (w + STAGE_GAP_X);
        levels[i]->transform().SetPosition({x, y, 0});
        if (i % STAGES_PER_ROW == STAGES_PER_ROW - 1) y -= h + STAGE_GAP_Y;
    }
}

engine::Routine GameMap::ChapterCompleteRoutine(bool report) {
    co_await engine::NextFrame();
    if (report) ProgressManager::ReportChapterComplete(id);
    ChapterRewardText::Show(RewardType::ChapterComplete, CHAPTER_COMPLETE_HEADLINE_TIME);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("result_fanfare");
    Ref<SceneObject> hero;
    if (const MapDatabase* catalogue = MapDatabase::Instance()) {
        const std::string name = "Parts/" + catalogue->GetCogwrightForChapter(id);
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
    const engine::Camera* camera = engine::Camera::Main();
    const float dimOffset = float(HERO_POSITION.z + DIM_BEHIND_HERO - (camera ? camera->transform().Position().z : 0));
    FadeMaster::Fade(0, DIM_ALPHA, DIM_TIME, dimOffset, nullptr, DIM_SORTING_ORDER);
    co_await engine::Seconds(CHEER_TIME);
    FadeMaster::Fade(DIM_ALPHA, 0, DIM_TIME, dimOffset, nullptr, DIM_SORTING_ORDER);
    if (hero) engine::Tweens::Scale(hero->transform(), {0, 0, 1}, HERO_LEAVE_TIME).SetEase(engine::Ease::InCirc);
    co_await engine::Seconds(HERO_LEAVE_TIME);
    if (hero) SceneObject::Destroy(hero.Get());
    // The crowning waits on the chapter selection.
    if (ProgressManager::IsItTimeForCrowningCeremony()) SceneTransitionManager::Instance().GoBack();
}

REGISTER_COMPONENT(GameMap);

} // namespace game
