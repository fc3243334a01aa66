#pragma once
/// A candle in a brass holder. It catches from a flame or a blast near it, or from the laser on its wick,
/// and its flame lights what stands near; the freeze beam puts it out. Each run starts and ends as it was
/// laid (`lit` on the template: "Candle" is laid out, "CandleLit" burning).

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "game/invention/ignition_type.h"
#include "game/parts/fire/fire_sounds.h"

namespace engine {
class Collider;
class Light;
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class InventionPart;

class Candle : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Burns now; on the template, whether it is laid burning.
    bool lit = false;

    /// Lights (true) or puts out (false) the candle; nothing when it already is so. A candle whose part
    /// has left play does not light.
    void TryEnableLit(bool isToLight);
    /// Shows or hides the flame of the side that is shown.
    void ShowFlameGraphics(bool isShow);
    /// Shows and plays, or hides and stops, every particle system of the candle.
    void SetParticleSystemsEnabled(bool isEnabled);
    bool OriginalLitState() const { return originalLitState; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnIgniteFire(engine::Transform* t, IgnitionType type);
    void OnStartInventionEvent() { TryEnableLit(originalLitState); }
    void OnStopInventionEvent() { TryEnableLit(originalLitState); }
    void OnHitByLazer(InventionPart* part, engine::Collider* collider);
    void OnHitByFreezeBeam(InventionPart* part, engine::Collider* collider);
    void OnActiveStatus(bool active, InventionPart* part);
    bool Removed() const;

    bool originalLitState = false;
    engine::Transform* _transform = nullptr;
    engine::SceneObject* _sceneObject = nullptr;
    engine::Ref<engine::SceneObject> flame, flippedFlame;
    engine::Ref<InventionPart> _myInventionPart;
    FireSounds _sounds;
    bool _subscribed = false;
};

} // namespace game
