#pragma once
/// The looping hum of a turning wheel in a run: it plays while the body on the player's object turns
/// faster than `MIN_SPIN`, as loud as the wheel turns fast when it starts (at most `MaxVolume()`), and
/// stops when the wheel slows and when the run stops. A jammed group grinds (`cog_stuck`), a belted group
/// whirrs (`cog_connected`); otherwise the wheel plays its own regular sound. The belt wheel's and the
/// conveyor's players differ only in that sound, their loudness and what else silences them.

#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <string>

namespace game {

class RotationSoundPlayer : public engine::Component {
public:
    void Describe(engine::Fields&) override {}

    /// Spin below which the wheel is quiet, rad/s.
    static constexpr double MIN_SPIN = 0.1337;

    bool isPlayingLoopingSound = false;
    std::string mySound;

    virtual void SetRegularRotationSound() = 0;
    void SetBrokenRotationSound();
    void SetConnectedRotationSound();
    /// Starts `mySound` looping at `volume` (its size, at most `MaxVolume()`), unless it plays already.
    void PlayLoopingSound(double volume);
    void StopPlayingSound();

protected:
    void Awake() override { SetRegularRotationSound(); }
    void Start() override;
    void Update() override;

    /// The loudest the loop plays.
    virtual float MaxVolume() const = 0;
    /// Quiet for the rest of the run, whatever the wheel does.
    virtual bool IsSilenced() const { return false; }
    virtual void OnStartInventionEvent() { SetRegularRotationSound(); }
    virtual void OnStopInventionEvent();

private:
    /// The key the playing loop was started with.
    std::string _playingSound;
};

} // namespace game
