/*
 * Turns fire, laser, freeze beam and part events into TryEnableLit calls, after checking that they
 * concern this part or one of its nodes. The lit state itself belongs to the derived kind.
 */
#include "game/parts/fire/burning_part.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_part.h"

namespace game {

namespace {
constexpr const char* FLAMMABLE = "Flammable";
} // namespace

void BurningPart::Start() {
    _myInventionPart = FindPart();
    // Runs after FindPart because a kind may read its part here, and before the subscriptions so
    // that no event reaches a kind that is not set up.
    Prepare();
    GameEventManager::igniteFireEvent.Subscribe(this, &BurningPart::OnIgniteFire);
    GameEventManager::startInventionEvent.Subscribe(this, &BurningPart::OnStartInventionEvent);
    GameEventManager::stopInventionEvent.Subscribe(this, &BurningPart::OnStopInventionEvent);
    GameEventManager::hitByLazerEvent.Subscribe(this, &BurningPart::OnHitByLazer);
    GameEventManager::hitByFreezeBeamEvent.Subscribe(this, &BurningPart::OnHitByFreezeBeam);
    GameEventManager::activeStatusEvent.Subscribe(this, &BurningPart::OnActiveStatus);
}

void BurningPart::OnDestroy() { _sounds.Stop(); }

bool BurningPart::Removed() const {
    // A fire without a part counts as still in play, so a flame can light it.
    const InventionPart* part = _myInventionPart.Get();
    return part && part->IsRemovedFromLevel();
}

void BurningPart::OnIgniteFire(engine::Transform* t, IgnitionType) {
    if (t && t->IsChildOf(transform()) && !Removed()) TryEnableLit(true);
}

void BurningPart::OnHitByLazer(InventionPart* part, engine::Collider* collider) {
    if (!part || part != _myInventionPart.Get() || !collider || IsLit()) return;
    // Going through OnIgniteFire applies the node and in-play checks to the laser too.
    if (collider->object().Tag() == FLAMMABLE) OnIgniteFire(&collider->transform(), IgnitionType::lazer);
}

void BurningPart::OnHitByFreezeBeam(InventionPart* part, engine::Collider*) {
    if (part && part == _myInventionPart.Get() && IsLit()) TryEnableLit(false);
}

void BurningPart::OnActiveStatus(bool active, InventionPart* part) {
    if (!active && part && part == _myInventionPart.Get()) TryEnableLit(false);
}

} // namespace game
