#pragma once
/// A point light: it brightens lit surfaces near it, fading to nothing at `range`.

#include "engine/render/lighting.h"
#include "engine/scene/component.h"

namespace engine {

class Light : public Component {
public:
    void Describe(Fields& fields) override;

    Color color = Color::White();
    float intensity = 1;
    float range = 10; // world units

    /// The light as lit shaders see it now.
    PointLight AsPointLight() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

private:
    bool _listed = false;
};

} // namespace engine
