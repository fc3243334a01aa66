#pragma once
/// A scene's ambient light: the colour that lit sprites start from. A background carries one to give
/// its place its own light; it is set when the component starts.
///
///     - AmbientLighting: {ambientLight: [1, 0.96, 0.88, 1]}

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

class AmbientLighting : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields("ambientLight", ambientLight); }

    /// White leaves everything as painted.
    engine::Color ambientLight = engine::Color::White();

protected:
    void Start() override;
};

} // namespace game
