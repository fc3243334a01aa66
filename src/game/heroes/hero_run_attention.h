#pragma once
/// The running hero's sense of something coming close: a trigger box round its body ("AttentionBox",
/// made from its template when the hero starts). Whatever solid enters it makes the hero let go of the
/// conveyor band it drives and wait before it drives again.

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace game {

class HeroRun;

class HeroRunAttention : public engine::Component {
public:
    void Init(HeroRun& hero);

protected:
    void OnTriggerEntered(engine::Collider& other) override;

private:
    engine::Ref<HeroRun> heroRun;
};

} // namespace game
