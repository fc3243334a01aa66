/*
 * Runs one level button of a chapter map from set-up to tap. Init supplies the owning map and the
 * level number that the thumbnail, the stars and the tap are looked up by, so it has to run before
 * them; without an owner the chapter counts as 0. LockStage then either opens the button and loads
 * its picture, or switches off its collider and pictures. The child pictures are optional, and an
 * empty reference is skipped.
 */
#include "game/progress/map_stage.h"

#include "engine/animation/tweens.h"
#include "engine/core/resources.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "game/app/scene_transition_manager.h"
#include "game/app/sound_manager.h"
#include "game/progress/game_map.h"
#include "game/progress/map_database.h"
#include "game/progress/progress_manager.h"
#include "game/screens/localizations.h"

namespace game {

using engine::Ref;
using engine::SceneObject;

namespace {

constexpr std::string_view THUMBNAIL_FOLDER = "ChapterThumbnails/";

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

void MapStage::Describe(engine::Fields& fields) {
    fields("stars", stars)("giftIcon", giftIcon)("questionMark", questionMark)("padLock", padLock)(
        "imagePlane", imagePlane)("tutorialSign", tutorialSign)("completedFlag", completedFlag);
}

void MapStage::Init(GameMap* owner, int id) {
    map = owner;
    stageId = id;
    // A stage without a "Frame" child leaves `iconFrameRenderer` empty, and LockStage then skips
    // the darkening.
    if (engine::Transform* frame = transform().Find("Frame"))
        iconFrameRenderer = frame->object().GetComponent<engine::SpriteRenderer>();
}

void MapStage::LockStage(bool lock) {
    locked = lock;
    auto* collider = GetComponent<engine::Collider>();
    if (!lock) {
        if (collider) collider->SetEnabled(true);
        // LoadTexture also hides the question mark and the padlock, so unlocking needs no further
        // calls.
        LoadTexture();
        return;
    }
    if (collider) collider->SetEnabled(false);
    if (iconFrameRenderer) {
        engine::Color& color = iconFrameRenderer->color;
        // Scales the frame's own tint instead of replacing it, so a channel of 0.8 becomes 0.56.
        // Alpha is set to full.
        color = {color.r * LOCKED_FRAME_SHADE, color.g * LOCKED_FRAME_SHADE, color.b * LOCKED_FRAME_SHADE, 1};
    }
    Show(imagePlane, false);
    Show(questionMark, false);
}

void MapStage::LoadTexture() {
    if (imagePlane) {
        const int chapter = map ? map->GetMapId() : 0;
        const std::string name = std::string(THUMBNAIL_FOLDER) + MapDatabase::LevelName(chapter, stageId);
        // A level that has no thumbnail yet keeps the frame's painted stand-in.
        if (engine::Resources::Exists(name, engine::ResourceKind::Texture)) {
            if (auto* renderer = imagePlane->GetComponent<engine::SpriteRenderer>()) {
                // The width has to be read before the texture is swapped, because it is the size
                // to keep. A plane 2 units wide that gets a texture of 256 pixels ends up with 128
                // pixels per unit.
                const double width = renderer->sprite.Size().x;
                renderer->sprite.texture = engine::Texture::Load(name);
                // The old rectangle was meant for the previous texture and would not fit the new
                // one.
                renderer->sprite.rect = {};
                // The thumbnail fills the plane whatever its pixel size.
                if (width > 0 && renderer->sprite.texture && renderer->sprite.texture->Width() > 0)
                    renderer->sprite.pixelsPerUnit = renderer->sprite.texture->Width() / width;
            }
        }
        Show(questionMark, false);
    }
    // Outside the check above: the padlock goes even on a stage without an image plane.
    Show(padLock, false);
}

// Hides the gift icon; a stage without one is left as it is.
void MapStage::SetShowGiftIcon() { Show(giftIcon, false); }

void MapStage::LoadDefaultBackground(bool greyOut) {
    // Each chapter's own background, by chapter.
    static constexpr std::string_view BACKGROUNDS[] = {"BgHills", "BgNursery",   "BgTropic", "BgKitchen",
                                                       "BgNight", "BgScrapYard", "BgWinter"};
    const int chapter = map ? map->GetMapId() : 0;
    // Keeps the index `chapter - 1` inside the table. A stage without a map has chapter 0 and gets
    // no icon.
    if (chapter < 1 || chapter > int(std::size(BACKGROUNDS))) return;
    SceneObject* icon =
        engine::Templates::Instantiate("PartIcons/" + std::string(BACKGROUNDS[chapter - 1]), &transform());
    if (!icon) return;
    icon->transform().SetLocalPosition(BACKGROUND_ICON_POSITION);
    icon->transform().SetLocalScale(BACKGROUND_ICON_SCALE);
    // Colliders left on the icon could take the tap meant for the stage behind it.
    for (engine::Collider* collider : icon->GetComponentsInChildren<engine::Collider>(true))
        SceneObject::Destroy(collider);
    if (greyOut)
        for (engine::SpriteRenderer* sprite : icon->GetComponentsInChildren<engine::SpriteRenderer>(true))
            sprite->color = {BACKGROUND_GREY, BACKGROUND_GREY, BACKGROUND_GREY, 1};
}

void MapStage::ShowAsCompleted(bool completed) {
    Show(completedFlag, completed);
    // Only the dimming happens here; a completed stage keeps the colour its thumbnail already has.
    if (!completed && imagePlane)
        if (auto* renderer = imagePlane->GetComponent<engine::SpriteRenderer>())
            renderer->color = {NOT_COMPLETED_GREY, NOT_COMPLETED_GREY, NOT_COMPLETED_GREY, 1};
}

int MapStage::SetStars() {
    const int result = ProgressManager::GetStarResultForLevel(map ? map->GetMapId() : 0, stageId);
    // A result outside 0 to 3 is handed back with the star pictures unchanged.
    if (result < 0 || result > 3) return result;
    // A result of 2 shows the first two stars and hides the third. Stars are switched both ways,
    // so a repeated call after a better result is fine.
    for (size_t i = 0; i < stars.size() && i < 3; ++i) Show(stars[i], result >= int(i) + 1);
    return result;
}

void MapStage::ShowTutorialSign(bool show) {
    if (!tutorialSign) return;
    if (show) {
        for (engine::TextMesh* text : tutorialSign->GetComponentsInChildren<engine::TextMesh>(true))
            text->text = Localizations::TutorialSignText();
    } else {
        SceneObject::Destroy(tutorialSign.Get());
        // Clearing the reference makes later calls stop at the first check, so a removed sign
        // cannot be brought back by a call with true.
        tutorialSign = nullptr;
    }
}

// IsPulsing asks for the routine by this same name, so the two strings have to stay equal.
void MapStage::MarkAsCurrent() { StartRoutine("PulseRoutine", PulseRoutine()); }

engine::Routine MapStage::PulseRoutine() {
    for (;;) {
        engine::Tweens::PunchScale(transform(), {PULSE_AMOUNT, PULSE_AMOUNT, 0}, PULSE_TIME);
        // The wait counts from the start of the punch, so it covers both the pulse and the rest: a
        // new pulse every 2.5 seconds, begun after the last one has run out.
        co_await engine::Seconds(PULSE_TIME + PULSE_REST);
    }
}

void MapStage::OnBeganTouch(const GenericTouch& touch, int) {
    if (!TouchHitSceneObject(touch, &object())) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound("button_click");
    const engine::Vec3 scale = transform().LocalScale();
    // Grows the button by a tenth as an answer to the tap; nothing scales it back before the level
    // is asked for.
    transform().SetLocalScale({scale.x * 1.1, scale.y * 1.1, 1});
    SceneTransitionManager::Instance().GoToLevel(map ? map->GetMapId() : 0, stageId);
}

REGISTER_COMPONENT(MapStage);

} // namespace game
