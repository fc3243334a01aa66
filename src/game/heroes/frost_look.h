#pragma once
/// The icy look of a part that the freeze beam holds: each of its painted sprites is drawn with the frozen
/// shader, under the tiled frost overlay at `OVERLAY_POWER`, and a burst of ice glitter goes up over it.
/// In the last `InventionPart::THAW_TIME` of the freezing the frost fades; when the part thaws or the run
/// stops, every sprite gets its own shader back and the look goes. The freeze beam puts it on what it
/// freezes, the freeze hero on itself too.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
class SpriteRenderer;
class Texture;
} // namespace engine

namespace game {

class InventionPart;
enum class FreezeState;

class FrostLook : public engine::Component {
public:
    /// Frosts `part`, unless it is frosted already.
    static void Cover(InventionPart& part);
    bool IsCovering() const { return !_covered.empty(); }
    /// How strong the frost is now: `OVERLAY_POWER`, falling towards 0 while the part thaws; 0 uncovered.
    float Power() const { return IsCovering() ? _power : 0; }

    /// The frost over every painted sprite, and the material number that carries it.
    static constexpr const char* OVERLAY_TEXTURE = "EffectsGraphics/FrozenOverlay";
    static constexpr const char* POWER_PROPERTY = "_OverlayPower";
    static constexpr float OVERLAY_POWER = 0.7f;
    /// Repeats of the frost per world unit: heroes get larger crystals, so their faces still read.
    static constexpr double OVERLAY_REPEATS = 1.0;
    static constexpr double HERO_OVERLAY_REPEATS = 0.4;
    /// The glitter that goes up over the part when it freezes, and how long it lives, s.
    static constexpr const char* GLITTER_EFFECT = "Effects/FrostGlitter";
    static constexpr float GLITTER_LIFETIME = 1.5f;

protected:
    void Update() override;

private:
    /// A sprite as it was before the frost, to give it back.
    struct Covered {
        engine::Ref<engine::SpriteRenderer> sprite;
        std::string shader;
        std::shared_ptr<engine::Texture> overlay;
        engine::Vec2 overlayScale;
    };

    void Frost(InventionPart& part);
    void Glitter();
    void SetPower(float power);
    void OnFreezeEvent(FreezeState state, InventionPart* part);
    void Uncover();

    engine::Ref<InventionPart> _part;
    std::vector<Covered> _covered;
    engine::Ref<engine::SceneObject> _glitter;
    float _power = 0;
    bool _subscribed = false;
};

} // namespace game
