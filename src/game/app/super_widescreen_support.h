#pragma once
/// Kept, once, on screens at least 1.8 times as wide as high; removed everywhere else.

#include "engine/scene/component.h"

namespace game {

class SuperWidescreenSupport : public engine::Component {
public:
    /// Width over height from which a screen counts as very wide.
    static constexpr float MIN_ASPECT = 1.8f;

    static inline bool created = false;

    /// What becomes of a new one on a screen of `aspect` (width over height).
    enum class Outcome { RemoveObject, RemoveComponent, Keep };
    static Outcome Decide(float aspect) {
        if (aspect < MIN_ASPECT) return Outcome::RemoveObject;
        return created ? Outcome::RemoveComponent : Outcome::Keep;
    }

protected:
    void OnEnable() override;
};

} // namespace game
