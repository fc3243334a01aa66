#pragma once
/// A state machine as data: the parameters, layers, states and transitions that an `Animator` runs.
///
/// Controllers are data assets named "<folder>/<Name>.controller" (assets/Animation/Bomb/Fuse.controller.yaml):
///
///     parameters:
///       Lit: bool                   # bool, int, float or trigger; or {type: float, default: 1}
///       Reset: trigger
///     layers:
///       - name: Base Layer
///         default: Idle             # the first state when left out
///         states:
///           - name: Idle
///             clip: Animation/Bomb/FuseIdle.clip
///             transitions:
///               - {to: Burning, when: [Lit]}
///               - {to: Idle, when: [Reset]}      # a Reset fired while idle is used up here
///           - name: Burning
///             clip: Animation/Bomb/FuseBurn.clip
///             speed: 1                           # times the clip's own speed; `speedParameter` multiplies it
///             transitions:
///               - {to: Explode, exitTime: 1}     # once the state has played through once
///               - {to: Idle, when: [Reset]}
///           - name: Explode
///         anyState:                              # tried first, from whatever state is current
///           - {to: Idle, when: ["!Lit", Reset]}
///
/// A condition is a parameter's name (a bool that is true, a trigger that is set), "!" and a name (false,
/// not set), or a comparison of an int or float with a number: "Count > 2", "Speed < 0.5", "Count == 3",
/// "Count != 3". Every condition of a transition must hold, and its exit time (in plays of the state, 1
/// being once through) must have passed when it has one. A transition from any state does not go to the
/// state that is already current unless it says `toSelf: true`. A state without a clip lasts 1 s.

#include "engine/animation/animation_clip.h"
#include "engine/scene/fields.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DataNode;

enum class ParameterType { Bool, Int, Float, Trigger };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
    double defaultValue = 0;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = -1;
    ConditionMode mode = ConditionMode::If;
    double threshold = 0;
};

struct AnimatorTransition {
    int to = -1;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    double exitTime = 0; // in plays of the state
    bool toSelf = false; // for transitions from any state
};

struct AnimatorState {
    std::string name;
    std::string fullPath; // "Base Layer.Explode"
    uint32_t nameHash = 0;
    uint32_t fullPathHash = 0;
    ClipAsset clip;
    double speed = 1;
    int speedParameter = -1; // a float parameter that multiplies `speed`
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayer {
    std::string name;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyState;
};

class AnimatorController {
public:
    /// The controller asset `name`, read once. Throws DataError naming the file and line.
    static std::shared_ptr<const AnimatorController> Load(std::string_view name);
    static AnimatorController Parse(const DataNode& node, std::string name);

    /// The hash by which states are compared: FNV-1a of the name or full path, 32 bits.
    static uint32_t Hash(std::string_view text);

    const std::string& Name() const { return _name; }
    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    const std::vector<AnimatorLayer>& Layers() const { return _layers; }
    /// The index of a parameter, or -1.
    int ParameterIndex(std::string_view name) const;

private:
    std::string _name;
    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorLayer> _layers;
};

using ControllerAsset = std::shared_ptr<const AnimatorController>;

/// A controller field is written as the controller's asset name.
template <>
struct FieldTraits<ControllerAsset> {
    static void Load(const DataNode& node, ControllerAsset& value);
};

} // namespace engine
