#pragma once
/// The twinkle on the tray icon of a part the player has just been given: it sparkles until the player
/// first touches the icon, which stops it for good (the part leaves the sparkle list).
///
/// The tray adds one to each category icon on the sparkle list (`StorageControl::GetSparkleItemsList`)
/// and calls `Init`; a touch on the icon calls `Deactivate`.

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class IconSparkler : public engine::Component {
public:
    /// The effect's template, and how long a stopped sparkle lingers before it goes, s.
    static constexpr const char* EFFECT = "Effects/IconSparkleParticles";
    static constexpr double FADE_TIME = 2;

    /// Once: puts the sparkle on the icon, just in front of it.
    void Init(engine::SceneObject& icon, engine::Transform& iconTransform);
    /// Stops the sparkle, takes the part off the sparkle list and goes a little later, with its effect.
    void Deactivate();
    bool IsInitialized() const { return _initialized; }
    engine::SceneObject* SparkleEffect() const { return _sparkleEffect.Get(); }

protected:
    void OnDestroy() override;

private:
    engine::Transform* _transform = nullptr;
    bool _initialized = false;
    engine::Ref<engine::SceneObject> _sparkleEffect;
};

} // namespace game
