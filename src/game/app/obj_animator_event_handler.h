#pragma once
/// Lets the clips of an object start and stop the frame animations in its tree. Its operations are
/// called by clip events; each request goes to every listening `ObjectAnimator` on the handler's own
/// object and below it, and to none elsewhere. It also plays, stops, clears and pauses its particle
/// systems by name.
///
///     # in a clip: at 0.5 s, show the flame
///     events: [{time: 0.5, call: PlayObjectAnim, text: Flicker}]

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/app/object_animator_action.h"

#include <string>
#include <vector>

namespace engine {
class ParticleSystem;
class Transform;
} // namespace engine

namespace game {

class ObjAnimatorEventHandler : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Raised with the request, its animation's name ("" for any) and the raising handler's transform.
    static inline engine::Event<ObjectAnimatorAction, const std::string&, engine::Transform*> objectAnimatorEvent;

    /// Plays the frame animation of that name below this object. An old "Part:Name" is reported and
    /// played by its name.
    void PlayObjectAnim(const std::string& animationName);
    /// Stops whatever frame animation runs below this object.
    void StopObjectAnim();
    /// Stops the frame animation of that name below this object.
    void StopSpecificObjectAnim(const std::string& nameOfAnimation);
    /// Raises the request with this handler's transform, when anyone listens.
    void ThrowObjectAnimatorEvent(ObjectAnimatorAction type, const std::string& animName);

    /// The first particle system of `particleSystems` on an object of that name; nothing without a name or
    /// a match.
    void PlayParticleSystem(const std::string& nameOfParticleSystem);
    void StopParticleSystem(const std::string& nameOfParticleSystem);
    void ClearParticleSystem(const std::string& nameOfParticleSystem);
    void PauseParticleSystem(const std::string& nameOfParticleSystem);
    /// A clip event that does nothing.
    void DoNothing() {}

    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;

protected:
    void OnEnable() override;

private:
    engine::ParticleSystem* FindParticleSystem(const std::string& name) const;

    engine::Transform* _transform = nullptr;
};

} // namespace game
