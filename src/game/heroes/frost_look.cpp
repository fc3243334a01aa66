#include "game/heroes/frost_look.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/invention/freeze_state.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_part.h"

namespace game {

REGISTER_COMPONENT(FrostLook);

void FrostLook::Cover(InventionPart& part) {
    if (FrostLook* look = part.GetComponent<FrostLook>(); look && look->IsCovering()) return;
    FrostLook* look = part.GetComponent<FrostLook>();
    if (!look) look = &part.object().AddComponent<FrostLook>();
    look->Tint(part);
}

void FrostLook::Tint(InventionPart& part) {
    _part = &part;
    for (engine::SpriteRenderer* sprite : part.object().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        _tinted.emplace_back(sprite, sprite->color);
        sprite->color = sprite->color * FROST;
    }
    // At once, not at the next start: a stop in this very frame must find the look too.
    if (!_subscribed) {
        GameEventManager::freezeEvent.Subscribe(this, &FrostLook::OnFreezeEvent);
        GameEventManager::stopInventionEvent.Subscribe(this, &FrostLook::Uncover);
        _subscribed = true;
    }
}

void FrostLook::OnFreezeEvent(FreezeState state, InventionPart* part) {
    if (state == FreezeState::thaw && part && part == _part.Get()) Uncover();
}

void FrostLook::Uncover() {
    for (auto& [sprite, color] : _tinted)
        if (engine::SpriteRenderer* s = sprite.Get()) s->color = color;
    _tinted.clear();
}

void FrostLook::OnDestroy() {
    if (!_subscribed) return;
    GameEventManager::freezeEvent.Unsubscribe(this, &FrostLook::OnFreezeEvent);
    GameEventManager::stopInventionEvent.Unsubscribe(this, &FrostLook::Uncover);
    _subscribed = false;
}

} // namespace game
