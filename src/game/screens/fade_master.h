#pragma once
/// The dimming planes behind popups: a stack of black, half-clear planes, one for each popup that is open.
///
///     FadeMaster::Fade(0, 0.65f, 0.5f, popup.transform(), nullptr, sortingOrder);   // when it opens
///     FadeMaster::Fade(0.65f, 0, 0.5f, popup.transform(), nullptr, sortingOrder);   // when it closes
///
/// A fade from 0 always stacks a new plane, just behind the given object; any other fade takes the top
/// plane that is not fading now, which need not be the one the same caller made. Each plane carries a
/// collider, so that touches cannot reach what lies behind it, while the popup in front of it can be touched.

#include "engine/core/math.h"
#include "engine/core/object.h"

#include <functional>
#include <vector>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class FadeMasterFadePlane;

class FadeMaster {
public:
    FadeMaster() = delete;

    /// A new plane's distance behind the object it dims for, in world units: behind its frame, in front
    /// of all else.
    static constexpr float BEHIND_OFFSET = 0.1f;
    /// How much wider and higher than the camera's view a plane is made, so that it still covers the
    /// screen when the camera moves a little while it is shown.
    static constexpr double COVER_MARGIN = 3;

    /// Fades a plane, placing a new one at the world z of `behindObject` plus `zOffset`. Returns the plane,
    /// or none when every plane is fading: then `onComplete` is called at once.
    static FadeMasterFadePlane* Fade(float fromAlpha, float toAlpha, float time, engine::Transform& behindObject,
                                     float zOffset, std::function<void()> onComplete, int sortingOrder);
    /// The same, `BEHIND_OFFSET` behind the object: what popups use.
    static FadeMasterFadePlane* Fade(float fromAlpha, float toAlpha, float time, engine::Transform& behindObject,
                                     std::function<void()> onComplete, int sortingOrder);
    /// The same, with a new plane at the main camera's z plus `zOffset`.
    static FadeMasterFadePlane* Fade(float fromAlpha, float toAlpha, float time, float zOffset,
                                     std::function<void()> onComplete, int sortingOrder);

    /// A plane at `position` that covers the main camera's view at that depth; not put on the stack.
    static FadeMasterFadePlane& CreateFadePlane(const engine::Vec3& position, float alpha);
    /// Takes a plane off the stack; nothing when it is not there.
    static void RemoveFadePlane(const FadeMasterFadePlane& plane);
    /// The object is one of the stacked planes.
    static bool IsFadePlane(const engine::SceneObject* object);
    /// Some stacked plane is active.
    static bool FadePlaneIsActive();

    /// The stacked planes in the order they were made; the last is the top.
    static const std::vector<engine::Ref<FadeMasterFadePlane>>& FadePlanes() { return fadePlanes; }

private:
    static FadeMasterFadePlane* FadeAt(float fromAlpha, float toAlpha, float time, double z,
                                       std::function<void()> onComplete, int sortingOrder);
    static inline std::vector<engine::Ref<FadeMasterFadePlane>> fadePlanes;
};

} // namespace game
