#pragma once
/// A trigger box just ahead of the running hero's head ("HeroRunDirectionCollider"), which turns with
/// the hero: it notes what lies ahead of it and forgets it again every quarter of a second. Nothing in
/// play depends on it.

#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {
class Collider;
}

namespace game {

class HeroRun;

class HeroRunDirection : public engine::Component {
public:
    void Init(HeroRun& hero);
    /// What has come in ahead since the list was last emptied.
    size_t NotedCount() const { return mem.size(); }

    /// How often the list is emptied, s.
    float memTimeLegacy = 0.25f;

protected:
    void Update() override;
    void OnTriggerEntered(engine::Collider& other) override;

private:
    engine::Ref<HeroRun> heroRun;
    std::vector<engine::Ref<engine::Collider>> mem;
    float memTimer = 0.25f;
};

} // namespace game
