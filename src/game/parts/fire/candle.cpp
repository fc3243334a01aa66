/*
 * Uses lit both as the laid-out value and as the live state. Prepare saves the first in
 * originalLitState, and the start and stop of a run go back to it through TryEnableLit, which
 * switches flame, particles and sound together.
 */
#include "game/parts/fire/candle.h"

#include "engine/render/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "game/app/vantro_util.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"
#include "game/invention/invention_part_capabilities.h"

namespace game {

REGISTER_COMPONENT(Candle);

void Candle::Describe(engine::Fields& fields) { fields("lit", lit); }

InventionPart* Candle::FindPart() { return InventionController::GetInventionPart(object()); }

void Candle::Prepare() {
    const InventionPartCapabilities* caps =
        _myInventionPart ? _myInventionPart->GetInventionPartCapabilitys() : nullptr;
    // A flippable candle has one flame per side. Otherwise flippedFlame stays empty and the single
    // flame serves.
    if (caps && caps->isFlippable) {
        flame = VantroUtil::GetChildByPath(&object(), "Normal/Flame");
        flippedFlame = VantroUtil::GetChildByPath(&object(), "Flipped/Flame");
    } else {
        flame = VantroUtil::GetChildByPath(&object(), "Flame");
    }
    // Must be saved before anything lights or puts out the candle, as lit is overwritten then.
    originalLitState = lit;
    if (flame) flame->SetActive(lit);
    if (flippedFlame) flippedFlame->SetActive(lit);
}

void Candle::ShowFlameGraphics(bool isShow) {
    const InventionPart* part = _myInventionPart.Get();
    // Falls back to the normal flame when the part is flipped but has no flipped flame.
    engine::SceneObject* shown = part && part->isFlipped && flippedFlame ? flippedFlame.Get() : flame.Get();
    if (shown) shown->SetActive(isShow);
}

void Candle::SetParticleSystemsEnabled(bool isEnabled) {
    for (engine::ParticleSystem* particles : object().GetComponentsInChildren<engine::ParticleSystem>(true)) {
        particles->SetEnabled(isEnabled);
        if (isEnabled)
            particles->Play();
        else
            particles->Stop(true);
    }
}

void Candle::TryEnableLit(bool isToLight) {
    if (isToLight == lit) return;
    // A request to light a candle out of play falls through to the code below; lit is already
    // false there, so it simply stays out.
    if (isToLight && !Removed()) {
        lit = true;
        StartRoutine("SoundRoutine", _sounds.Play());
        ShowFlameGraphics(true);
        SetParticleSystemsEnabled(true);
        return;
    }
    lit = false;
    StopRoutine("SoundRoutine");
    ShowFlameGraphics(false);
    SetParticleSystemsEnabled(false);
    _sounds.Stop();
}

} // namespace game
