#pragma once
/// The rolling hum of a conveyor's wheel, under the other sounds. The conveyor adds it to its wheel.

#include "game/parts/drives/rotation_sound_player.h"

namespace game {

class ConveyorBeltSoundPlayer : public RotationSoundPlayer {
public:
    /// The loudest the loop plays: a conveyor rumbles under the other sounds.
    static constexpr float MAX_VOLUME = 0.2f;

    void SetRegularRotationSound() override;

protected:
    float MaxVolume() const override { return MAX_VOLUME; }
};

} // namespace game
