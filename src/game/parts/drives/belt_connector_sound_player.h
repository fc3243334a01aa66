#pragma once
/// The hum of a turning belt wheel: a loop that plays while the wheel's body turns faster than
/// `MIN_SPIN` during a run, and stops when it slows, when the run stops and when the goal is reached.
/// Which loop depends on the wheel: a jammed group grinds, a belted wheel whirrs, a mill wheel splashes.
/// The wheel (`BeltConnector`) finds or adds it and picks the sound each frame.

#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <string>

namespace game {

class InventionPart;

class BeltConnectorSoundPlayer : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {}

    /// Spin below which the wheel is quiet, rad/s.
    static constexpr double MIN_SPIN = 0.1337;
    /// The loudest the loop plays; it is as loud as the wheel turns fast when it starts.
    static constexpr float MAX_VOLUME = 0.3f;
    /// The only wheel with a sound of its own.
    static constexpr const char* MILL_WHEEL = "MillWheel";

    bool isPlayingLoopingSound = false;
    std::string mySound;
    /// The wheel object's name, read when it starts.
    std::string beltConnectorType;
    bool goalAchived = false;

    void SetRegularRotationSound();
    void SetBrokenRotationSound();
    void SetConnectedRotationSound();
    /// Starts `mySound` looping at `volume` (its size, at most `MAX_VOLUME`), unless it plays already.
    void PlayLoopingSound(double volume);
    void StopPlayingSound();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnStartInventionEvent();
    void OnStopInventionEvent();
    void OnGoalAchivedEvent(InventionPart* invPart);

    /// The key the playing loop was started with.
    std::string _playingSound;
};

} // namespace game
