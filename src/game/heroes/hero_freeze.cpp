/*
 * Supplies what the freeze hero's beam does where it ends; the shot itself is run by `BeamHero`,
 * which draws through `DrawFreezeBeamPath`. Another part is frozen at once, while the hero's own
 * part goes through a short delayed routine. `_isInDelayedFreeze` keeps that routine from being
 * started again by the next trace, and `Reset` clears it.
 */
#include "game/heroes/hero_freeze.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/app/sfx.h"
#include "game/heroes/frost_look.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"

namespace game {

REGISTER_COMPONENT(HeroFreeze);

void HeroFreeze::Describe(engine::Fields& fields) {
    fields("beamZ", beamZ)("effectTransform", effectTransform)("useAnimatorYielding", useAnimatorYielding)(
        "timeBeforeTriggering", timeBeforeTriggering);
}

void HeroFreeze::Start() {
    Hero::Start();
    StartBeam(SFX::freezeHero_voice, SFX::freezeHero_power, BEAM_MATERIAL, beamZ);
    // Ropes do not stop the icy beam: it freezes what hangs on them instead.
    _beamExcludeMask = InventionController::touchMask | InventionController::guiMask |
                       InventionController::itemRotatorMask | InventionController::collisionIndicatorMask |
                       InventionController::objectToObjectSnappingMask | InventionController::fireMask |
                       InventionController::ropeMask;
}

void HeroFreeze::DrawFreezeBeamPath() {
    const engine::SceneObject* origin = effectTransform.Get();
    if (!origin) return;
    BeamTracer tracer;
    tracer.beamLimit = beamLimit;
    tracer.segmentMaxLength = beamSegmentMaxLength;
    tracer.excludeMask = _beamExcludeMask;
    // Of the trigger colliders, only those tagged as stars end the beam.
    tracer.stopsAtTrigger = [](const engine::Collider& c) { return c.object().CompareTag(BeamTracer::STAR_TAG); };
    const BeamTracer::Trace trace = TraceBeam(*origin, tracer, _beamPath);
    engine::Collider* hit = trace.hit;
    if (!hit) return;
    InventionPart* part = InventionController::GetInventionPart(hit->object().GetHandle());
    if (part && part != OwnPart()) {
        part->Freeze();
        // Asked after the call, because `Freeze` need not leave the part frozen. The frost depends
        // on it, but the hit is reported either way.
        if (part->IsFrozen()) FrostLook::Cover(*part);
        GameEventManager::ThrowHitByFreezeBeamEvent(part, hit);
    } else if (part && !_isInDelayedFreeze) {
        // Stays set after the routine has ended, until `Reset`, so a beam resting on its own hero
        // starts one self-freeze and not one per trace.
        _isInDelayedFreeze = true;
        StartRoutine("DelayedFreezeSelfSoThatBeamShows", DelayedFreezeSelfSoThatBeamShows());
    }
}

engine::Routine HeroFreeze::DelayedFreezeSelfSoThatBeamShows() {
    for (int frame = 0; frame < SELF_FREEZE_FRAMES; ++frame) co_await engine::NextFrame();
    // The run may have stopped during the frames waited above.
    if (!InventionController::isInventionRunning) co_return;
    if (InventionPart* own = OwnPart()) {
        own->Freeze();
        if (own->IsFrozen()) FrostLook::Cover(*own);
        GameEventManager::ThrowHitByFreezeBeamEvent(own, nullptr);
    }
}

void HeroFreeze::Reset() {
    // The routine is stopped before the flag is cleared, so no pending self-freeze carries over
    // into a later shot.
    StopRoutine("DelayedFreezeSelfSoThatBeamShows");
    _isInDelayedFreeze = false;
    BeamHero::Reset();
}

} // namespace game
