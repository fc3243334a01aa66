#pragma once
/// The hum of a turning belt wheel: a jammed group grinds, a belted wheel whirrs, a mill wheel splashes,
/// any other wheel rattles. It falls quiet for the rest of the run once the goal is reached. The wheel
/// (`BeltConnector`) finds or adds it and picks the sound each frame.

#include "game/parts/drives/rotation_sound_player.h"

#include <string>

namespace game {

class InventionPart;

class BeltConnectorSoundPlayer : public RotationSoundPlayer {
public:
    /// The loudest the loop plays.
    static constexpr float MAX_VOLUME = 0.3f;
    /// The only wheel with a sound of its own.
    static constexpr const char* MILL_WHEEL = "MillWheel";

    /// The wheel object's name, read when it starts.
    std::string beltConnectorType;
    bool goalAchived = false;

    void SetRegularRotationSound() override;

protected:
    void Start() override;
    void OnDestroy() override;
    float MaxVolume() const override { return MAX_VOLUME; }
    bool IsSilenced() const override { return goalAchived; }
    void OnStartInventionEvent() override;
    void OnStopInventionEvent() override;

private:
    void OnGoalAchivedEvent(InventionPart* invPart);
};

} // namespace game
