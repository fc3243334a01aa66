#pragma once
/// Where the game is heard from: put one on the camera. Sounds placed in the world pan and fade by
/// their distance from it. With several enabled, the one updated last in the frame wins.

#include "engine/scene/component.h"

namespace engine {

class AudioListener : public Component {
protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Place();
};

} // namespace engine
