#pragma once
/// A hidden surprise in the credits: under the list that names the game's makers, an invisible box
/// that rings a sparkle when clicked.
///
///     AudioBlock::AddAudioBlock(names);   // once the credits block is built; most lists get nothing

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <string_view>

namespace engine {
class TextMesh;
class Transform;
} // namespace engine

namespace game {

class AudioBlock : public engine::Component {
public:
    /// The name that a credits list must hold for the surprise to hide under it.
    static constexpr std::string_view FIRST_NAME = "Cogwrights";
    /// The box under the list's first row, in the list's own units.
    static constexpr engine::Vec3 SIZE{215, 30, 1};
    static constexpr engine::Vec3 LOCAL_POSITION{0, -18, 0};
    /// How far the pointer's ray reaches, in world units.
    static constexpr double RAY_LENGTH = 1000;
    /// Loud: it is a reward for the curious.
    static constexpr float VOLUME = 5;

    /// Hides a box under `names` when its text holds `FIRST_NAME`; nothing for none or any other text.
    static void AddAudioBlock(engine::TextMesh* names);

private:
    void Start() override;
    void Update() override;

    engine::Transform* _transform = nullptr;
};

} // namespace game
