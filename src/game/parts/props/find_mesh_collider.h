#pragma once
/// Hides every object below it when it starts: the helpers a template keeps for building its colliders,
/// which no one should see in play.

#include "engine/scene/component.h"

namespace game {

class FindMeshCollider : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {}

protected:
    void Start() override;
};

} // namespace game
