#include "game/heroes/hero_run_attention.h"

#include "engine/physics/collider.h"
#include "game/heroes/hero_run.h"

namespace game {

REGISTER_COMPONENT(HeroRunAttention);

void HeroRunAttention::Init(HeroRun& hero) { heroRun = &hero; }

void HeroRunAttention::OnTriggerEntered(engine::Collider& other) {
    // Other senses (a character's eyes, a flame's reach) are not something coming close.
    if (other.isTrigger) return;
    if (HeroRun* hero = heroRun.Get()) hero->LoseAttenttion();
}

} // namespace game
