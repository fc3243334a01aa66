#include "game/heroes/hero_lazer.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/app/sfx.h"
#include "game/invention/game_event_manager.h"
#include "game/invention/invention_controller.h"
#include "game/invention/invention_part.h"

namespace game {

REGISTER_COMPONENT(HeroLazer);

void HeroLazer::Describe(engine::Fields& fields) {
    fields("lazerZ", lazerZ)("useAnimatorYielding", useAnimatorYielding)("timeBeforeTriggering", timeBeforeTriggering);
}

void HeroLazer::Start() {
    Hero::Start();
    StartBeam(SFX::lazerHero_voice, SFX::lazerHero_power, {}, lazerZ); // the drawer's own material is the laser's
    // Unlike the icy beam, the laser stops at ropes: it burns through them.
    _lazerExcludeMask = InventionController::touchMask | InventionController::guiMask |
                        InventionController::itemRotatorMask | InventionController::collisionIndicatorMask |
                        InventionController::objectToObjectSnappingMask | InventionController::fireMask;
    if (engine::Transform* point = transform().Find(EFFECT_POINT)) _effectTransform = &point->object();
}

void HeroLazer::DrawLazerPath() {
    const engine::SceneObject* origin = _effectTransform.Get();
    if (!origin) return;
    BeamTracer tracer;
    tracer.beamLimit = lazerBeamLimit;
    tracer.segmentMaxLength = lazerSegmentMaxLength;
    tracer.excludeMask = _lazerExcludeMask;
    tracer.stopsAtTrigger = [](const engine::Collider& c) {
        return c.object().CompareTag(BeamTracer::STAR_TAG) || c.object().Layer() == InventionController::ropeLayer;
    };
    const BeamTracer::Trace trace = TraceBeam(*origin, tracer, _lazerPath);
    // Whatever it rests on hears of it, this hero too: already shooting, it takes no notice.
    if (engine::Collider* hit = trace.hit)
        if (InventionPart* part = InventionController::GetInventionPart(hit->object().GetHandle()))
            GameEventManager::ThrowHitByLazerEvent(part, hit);
}

} // namespace game
