#pragma once
/// Lets the player poke a character during a run: a touch on it makes it pull one face, picked at random
/// from six ("Auch", "Crying", "Happy", "Laugh", "Sad", "Suprised"), on all its frame animators at once,
/// for 2 s. One face at a time; touches outside runs do nothing.

#include "engine/core/object.h"
#include "game/app/touch_handler.h"

#include <array>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

class ObjectAnimator;

class DemoConsequenceCharacter : public TouchHandler {
public:
    /// How long one face lasts; a poke in that time makes no other, s.
    static constexpr double REACTION_TIME = 2;
    /// How far the poking ray reaches, units.
    static constexpr double POKE_RAY_LENGTH = 1000;
    /// The faces a poke picks from, in this order; each is a frame animation of the character's face.
    static constexpr std::array<std::string_view, 6> _animNames = {"Auch",  "Crying", "Happy",
                                                                   "Laugh", "Sad",    "Suprised"};

    bool IsTriggering() const { return _isTriggering; }

protected:
    void Start() override; // collects the animators; listens to touches only while a run goes on
    void OnBeganTouch(const GenericTouch& touch, int fingerId) override;

private:
    void OnStartInvention();
    void OnStopInvention();
    engine::Routine TriggeredRoutine();

    engine::Ref<engine::SceneObject> _transform; // its own object, whose tree a poke must hit
    bool _isTriggering = false;
    std::vector<engine::Ref<ObjectAnimator>> _animators;
};

} // namespace game
