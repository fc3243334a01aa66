/*
 * Spreads one number, the wheel's spin, over the whole conveyor. Start gathers the picture's
 * material, the wheel and the bands; Step then reads the spin on each step of a run and hands it
 * to the scroll, the rollers and the bands. A hero's drive writes to the wheel's body instead, so
 * it reaches the bands through Step as well. Pieces that are not found are skipped.
 */
#include "game/parts/drives/conveyor_belt.h"

#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/invention/invention_controller.h"
#include "game/parts/drives/belt_connector.h"
#include "game/parts/drives/conveyor_band.h"
#include "game/parts/drives/conveyor_belt_sound_player.h"

#include <algorithm>
#include <cmath>

namespace game {

REGISTER_COMPONENT(ConveyorBelt);

namespace {
/// The scroll is worked out for steps of 1/50 s and scaled to the real step.
constexpr double SCROLL_STEP = 50;
/// A spin shorter than this has no direction, rad/s.
constexpr double NO_DIRECTION = 1e-5;
} // namespace

void ConveyorBelt::Describe(engine::Fields& fields) {
    fields("conveyorBeltGraphics", conveyorBeltGraphics)("physicsTransform", physicsTransform);
}

void ConveyorBelt::Start() {
    if (conveyorBeltGraphics)
        if (engine::Renderer* renderer = conveyorBeltGraphics->GetComponent<engine::Renderer>())
            conveyorBelt = &renderer->material();
    masterBeltConnetion = object().GetComponentInChildren<BeltConnector>(true);
    for (ConveyorBand* band : object().GetComponentsInChildren<ConveyorBand>(true)) {
        conveyorBands.emplace_back(band);
        // The band passes a hero's drive back through this pointer.
        band->conveyorBelt = this;
    }
    if (BeltConnector* wheel = masterBeltConnetion.Get()) {
        wheel->beltLengthMax = BELT_LENGTH_MAX;
        wheel->object().AddComponent<ConveyorBeltSoundPlayer>();
    }
}

// At a step of 1/50 s a spin of 3 scrolls 0.06 of a picture; a spin of 8 would give 0.16 and is
// held to 0.1.
double ConveyorBelt::NextScrollOffset(double offset, double spin) {
    const double step =
        std::clamp(spin * SCROLL_PER_SPIN * (engine::Time::STEP * SCROLL_STEP), -MAX_SCROLL, MAX_SCROLL);
    double x = offset + step;
    // Reaching either end jumps to the other, 200 whole pictures away: 99.95 plus 0.1 is cut to
    // 100 and becomes -100.
    if (x < -SCROLL_WRAP) return SCROLL_WRAP;
    x = std::min(x, SCROLL_WRAP);
    if (x == SCROLL_WRAP) return -SCROLL_WRAP;
    if (x == -SCROLL_WRAP) return SCROLL_WRAP;
    return x;
}

BeltConnector* ConveyorBelt::MasterBeltConnection() const { return masterBeltConnetion.Get(); }

double ConveyorBelt::ScrollOffset() const { return conveyorBelt ? conveyorBelt->textureOffset.x : 0; }

void ConveyorBelt::Step() {
    BeltConnector* wheel = masterBeltConnetion.Get();
    engine::Rigidbody* wheelBody = wheel ? wheel->GetComponent<engine::Rigidbody>() : nullptr;
    if (InventionController::isInventionRunning) {
        suspensionLock = false;
        // Without a wheel body the spin is zero, so picture and bands stand still rather than keep
        // old values.
        const engine::Vec3 spin = wheelBody ? wheelBody->AngularVelocity() : engine::Vec3(0);
        if (conveyorBelt)
            conveyorBelt->textureOffset.x = float(NextScrollOffset(conveyorBelt->textureOffset.x, spin.z));
        if (physicsTransform)
            for (engine::Rigidbody* roller : physicsTransform->GetComponentsInChildren<engine::Rigidbody>())
                if (!roller->isKinematic) roller->SetAngularVelocity(spin);
        conveyorDirRight = spin.z < 0;
        for (const engine::Ref<ConveyorBand>& band : conveyorBands)
            if (band) band->speed = float(spin.z);
        return;
    }
    // The lock begins open, so the stop also happens once before the first run; after it, steps
    // outside a run leave the bodies alone.
    if (suspensionLock) return;
    // The first step after a run: whatever the run left turning stops.
    suspensionLock = true;
    for (engine::Rigidbody* body : object().GetComponentsInChildren<engine::Rigidbody>())
        if (!body->isKinematic) body->SetAngularVelocity({0, 0, 0});
}

void ConveyorBelt::SetSpeedDistributionFromHeroRunner(float direction, float runSpeed) {
    BeltConnector* wheel = masterBeltConnetion.Get();
    if (!wheel) return;
    // A hero facing -1 at 0.1 units/s sets the wheel to -5 rad/s, replacing whatever spin it had.
    if (engine::Rigidbody* body = wheel->GetComponent<engine::Rigidbody>())
        body->SetAngularVelocity({0, 0, direction * runSpeed * HERO_SPIN});
    wheel->strenght = HERO_STRENGTH;
}

void ConveyorBelt::UnSetSpeedDistributionFromHeroRunner() {
    if (!InventionController::isInventionRunning) return;
    BeltConnector* wheel = masterBeltConnetion.Get();
    engine::Rigidbody* body = wheel ? wheel->GetComponent<engine::Rigidbody>() : nullptr;
    if (!body) return;
    const engine::Vec3 spin = body->AngularVelocity();
    const double length = glm::length(spin);
    // Dividing by the length keeps the way and drops the size: -5 becomes -1. A wheel at rest is
    // set to zero instead, which also avoids dividing by zero.
    body->SetAngularVelocity(length <= NO_DIRECTION ? engine::Vec3(0) : spin / length);
}

} // namespace game
