#pragma once
/// Sits on a star's trigger child, tags it "Star", and hands every trigger report of it (enter, stay and
/// exit alike) to the star. The star adds it when it starts.

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace game {

class InventionStar;

class InventionStarCollisionReporter : public engine::Component {
public:
    engine::Ref<InventionStar> inventionStar;

    /// The tag of star triggers, which beams stop at although they are triggers.
    static constexpr const char* STAR_TAG = "Star";

    void OnTriggerEntered(engine::Collider& other) override { Report(other); }
    void OnTriggerStayed(engine::Collider& other) override { Report(other); }
    void OnTriggerExited(engine::Collider& other) override { Report(other); }

protected:
    void Start() override;

private:
    void Report(engine::Collider& other);
};

} // namespace game
