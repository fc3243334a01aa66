#pragma once
/// One dimming plane of `FadeMaster`: a black quad that fades its alpha and, faded to nothing, is gone.

#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <functional>

namespace engine {
class Tween;
}

namespace game {

class FadeMasterFadePlane : public engine::Component {
public:
    /// Fades from the plane's present alpha to `toAlpha` over `time` seconds (`fromAlpha` is not used),
    /// stopping a fade that still runs, without its completion. At the end calls `onComplete`; a plane
    /// faded to 0 then destroys itself.
    void Fade(float fromAlpha, float toAlpha, float time, std::function<void()> onComplete);

    /// From the start of a fade until a fade to a visible alpha has ended.
    bool isFading = false;
    /// The running or last fade.
    engine::Ref<engine::Tween> tweener;

private:
    void OnDestroy() override;
};

} // namespace game
