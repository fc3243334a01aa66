#pragma once
/// A coffee pot that boils over when fire heats it. Its ignition sensor finding a flame (or a blast
/// reaching it) heats it; after `cookingTimerLegacy` seconds of heat it boils over: steam and splashes,
/// the lid rattling (the animator's "Play"), a bubbling sound, and a puff that blows the parts around it
/// away (the boiling push). It puffs again every `combustionTimeLegacy` seconds while the fire keeps
/// reaching it, and goes cold once the fire has stayed away for `stayIgniteTimerLegacy` seconds, at the
/// stop, or when it leaves play.
///
/// It sits on the pot below the part's root, with its sensor below it. The bubbling is its own: two
/// pots boiling together each stop only their own sound.

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "game/invention/ignition_type.h"

#include <vector>

namespace engine {
class Animator;
class AudioSource;
class ParticleSystem;
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class InventionPart;

class CoffePot : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Seconds of heat before the first boil-over.
    float cookingTimerLegacy = 1;
    /// Seconds the pot keeps boiling after the fire last reached it.
    float stayIgniteTimerLegacy = 4;
    /// Seconds between two puffs.
    float combustionTimeLegacy = 4;

    float cookingTimer = 1;
    float combustionTime = 0;
    float stayIgniteTimer = 4;
    bool firewasIgnited = false;
    bool isPlayingSound = false;

    /// Switches the boil-over on (a puff for each particle system) or off.
    void Combust(bool on);
    void ResetCoffePotTimers();
    /// Whether it is boiling over now.
    bool IsBoiling() const { return isPlayingSound; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnIgniteFireEvent(engine::Transform* t, IgnitionType iType);
    void OnStopIgniteFireEvent(engine::Transform*) {}
    void OnStayIgniteFireEvent(engine::Transform*) {}
    void OnStartInventionEvent() {}
    void OnStopInventionEvent() { ResetCoffePotTimers(); }
    void OnActiveStatusEvent(bool isActivated, InventionPart* iPart);
    void StopBubbling();

    engine::SceneObject* _sceneObject = nullptr;
    engine::Transform* _transform = nullptr;
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
    engine::Ref<InventionPart> _myInventionPart;
    engine::Ref<engine::AudioSource> _bubbling;
};

} // namespace game
