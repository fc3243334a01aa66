#pragma once
/// The rolling hum of a conveyor's wheel: a loop that plays while the wheel's body turns faster than
/// `MIN_SPIN` during a run, and stops when it slows and when the run stops. The conveyor adds it to its
/// wheel.

#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <string>

namespace game {

class ConveyorBeltSoundPlayer : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {}

    /// Spin below which the conveyor is quiet, rad/s.
    static constexpr double MIN_SPIN = 0.1337;
    /// The loudest the loop plays: a conveyor rumbles under the other sounds.
    static constexpr float MAX_VOLUME = 0.2f;

    bool isPlayingLoopingSound = false;
    std::string mySound;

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

    std::string _playingSound;
};

} // namespace game
