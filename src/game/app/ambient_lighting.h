#pragma once
/// Sets the scene's ambient light when it starts: a night background darkens every lit sprite with it.

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

class AmbientLighting : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields("ambientLight", ambientLight); }

    engine::Color ambientLight = engine::Color::White();

protected:
    void Start() override;
};

} // namespace game
