/*
 * Leads a locked part's card from hidden to unlocked, in stages carried by flags. Awake removes
 * the object if the part is owned; Start lays everything out at zero scale and sets `_waiting`.
 * From then on Update watches the pointer: the first hold starts Show, whose tween ends by setting
 * completedActivation, and a hold after that unlocks the part and calls Hide, whose tween destroys
 * the object.
 */
#include "game/progress/blue_print.h"

#include "engine/animation/tweens.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/editor/invention_menu.h"
#include "game/invention/storage_control.h"
#include "game/progress/card_board_box_pulsator.h"
#include "game/screens/fade_master.h"

namespace game {

REGISTER_COMPONENT(BluePrint);

using engine::SceneObject;

namespace {
constexpr const char* SHOW_ROUTINE = "Show";

void SetLocalIdentity(engine::Transform& t) {
    t.SetLocalPose(engine::Vec3(0), engine::Quat(1, 0, 0, 0), engine::Vec3(1));
}
} // namespace

void BluePrint::Describe(engine::Fields& fields) {
    fields("partBluePrintTemplate", partBluePrintTemplate)("saveForSandboxScenesOnly", saveForSandboxScenesOnly);
}

// Read from the template's prototype, so no card has to be created to know the part; the name is
// empty when the template is not found.
std::string BluePrint::PartName() const {
    const SceneObject* card = engine::World::Current().Templates().Prototype(partBluePrintTemplate);
    return card ? SceneObject::WithoutCloneSuffix(card->Name()) : std::string();
}

void BluePrint::Awake() {
    if (StorageControl::IsItemUnlocked(PartName())) {
        SceneObject::Destroy(&object()); // owned already: nothing to show
        return;
    }
    showingBluePrint = true;
}

void BluePrint::Start() {
    // Repeats the test of Awake, so nothing is built for a part that is already owned.
    if (!showingBluePrint || StorageControl::IsItemUnlocked(PartName())) return;
    _sceneObject = &object();
    if (SceneObject* background = engine::Templates::Instantiate(BACKGROUND_TEMPLATE, &transform()))
        background->transform().SetLocalPosition(engine::Vec3(0));
    // The box gets no parent, so the zero scale set below does not hide it as it hides the
    // background and the card.
    if (SceneObject* box = engine::Templates::Instantiate(GIFT_BOX_TEMPLATE)) {
        box->AddComponent<CardBoardBoxPulsator>();
        cardBoardBox = box;
    }
    LayCard();
    transform().SetLocalScale(engine::Vec3(0));
    transform().SetPosition(engine::Vec3(0));
    if (engine::Camera* camera = engine::Camera::Main())
        FadeMaster::Fade(0, DIM_ALPHA, DIM_TIME, camera->transform(), nullptr, 0);
    // Update ignores the pointer until this is set, and it stays false when Start returns early.
    _waiting = true;
}

SceneObject* BluePrint::LayCard() {
    engine::Transform* spot = transform().Find(SPOT);
    SceneObject* card = engine::Templates::Instantiate(partBluePrintTemplate, spot ? spot : &transform());
    if (!card) return nullptr;
    // The bare name matters beyond looks: it completes the icon's path below, and Update passes it
    // to UnlockItem.
    card->SetName(SceneObject::WithoutCloneSuffix(card->Name()));
    // Drops the pose stored in the template, so the spot alone decides where the card lies and how
    // large it is.
    SetLocalIdentity(card->transform());
    instantiatedBluePrintTemplate = card;
    engine::Transform* iconSpot = card->transform().Find(SPOT);
    if (SceneObject* icon = engine::Templates::Instantiate(std::string(InventionMenu::ICON_PATH) + card->Name(),
                                                           iconSpot ? iconSpot : &card->transform())) {
        SetLocalIdentity(icon->transform());
        for (engine::SpriteRenderer* sprite : icon->GetComponentsInChildren<engine::SpriteRenderer>(true))
            sprite->sortingOrder = ICON_SORTING_ORDER;
    }
    return card;
}

// Reports a hold and not the moment of a press, so Update needs its flags to act once: a finger
// resting on the screen is seen again in each frame.
bool BluePrint::PointerHeld() { return engine::Input::MouseButton(0) || engine::Input::TouchCount() > 0; }

void BluePrint::Update() {
    if (!_waiting || !PointerHeld()) return;
    if (!hasActivateShow) {
        hasActivateShow = true;
        if (SceneObject* box = cardBoardBox.Get()) SceneObject::Destroy(box);
        StartRoutine(SHOW_ROUTINE, Show());
    }
    if (completedActivation) {
        // If the card could not be made there is no name to unlock, but the blueprint still hides.
        if (const SceneObject* card = instantiatedBluePrintTemplate.Get()) StorageControl::UnlockItem(card->Name());
        Hide();
        // The shrink lasts 0.2337 s, in which the pointer may still be held; without this line
        // each of those frames would unlock and hide again.
        completedActivation = false;
    }
}

engine::Routine BluePrint::Show() {
    if (SceneObject* burst = engine::Templates::Instantiate(BURST_TEMPLATE)) {
        _burst = burst;
        for (engine::ParticleSystem* particles : burst->GetComponentsInChildren<engine::ParticleSystem>(true))
            particles->Play();
        // OnDestroy may remove the burst before its 3 s are over, so the callback tests the Ref
        // first.
        const engine::Ref<SceneObject> made = burst;
        Invoke(BURST_LIFETIME, [made] {
            if (made) SceneObject::Destroy(made.Get());
        });
    }
    co_await engine::EndOfFrame();
    // The press that starts the show cannot unlock the part at once, since completedActivation is
    // set only when this tween ends, 1.1337 s later.
    engine::Tweens::Scale(transform(), engine::Vec3(1), GROW_TIME)
        .SetEase(engine::Ease::OutElastic)
        .SetOwner(this)
        .OnComplete([this] { CompletedActivation(); });
}

// The shrink takes 0.2337 s and the fade 0.5 s, so the object goes before the level is fully
// bright; the fade is therefore given the camera's transform and not this one.
void BluePrint::Hide() {
    engine::Tweens::Scale(transform(), engine::Vec3(0), SHRINK_TIME)
        .SetEase(engine::Ease::OutExpo)
        .SetOwner(this)
        .OnComplete([this] { KillThisObject(); });
    if (engine::Camera* camera = engine::Camera::Main())
        FadeMaster::Fade(DIM_ALPHA, 0, DIM_TIME, camera->transform(), nullptr, 0);
}

void BluePrint::KillThisObject() { SceneObject::Destroy(&object()); }

void BluePrint::OnDestroy() {
    showingBluePrint = false;
    // The burst outlives a quick unlock; it goes with the blueprint.
    if (SceneObject* burst = _burst.Get()) SceneObject::Destroy(burst);
}

} // namespace game
