#pragma once
/// Runs a state machine (an `AnimatorController`) on its object: parameters set by game code choose
/// the state, and the state's clip plays on the object's tree.
///
///     - Animator: {controller: Animation/Bomb/Fuse.controller}
///     ...
///     _animator->SetBool("Lit", true);
///     co_await Until([this] { return _animator->GetCurrentState().IsName("Base Layer.Explode"); });
///
/// Each frame, in the animation phase, every layer first takes at most one transition (from any state
/// first, then from the current one) and then plays its state on. A trigger stays set until a transition
/// that asks for it is taken, or it is reset; it can be read like a bool, and set or cleared as one.
/// Parameters can be set and read from the moment the animator exists, before its first frame. A
/// parameter that the controller lacks, or one used as another type, is ignored with a warning (once);
/// reading one gives false or 0.
///
/// When the animator is enabled again after being off (its object deactivated and reactivated, say),
/// every layer starts over in its default state and triggers are cleared; bools, ints and floats keep
/// their values.

#include "engine/animation/animated_component.h"
#include "engine/animation/animator_controller.h"

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class ClipBinding;

/// Where a layer of an animator is. Its texts belong to the controller.
struct AnimatorStateInfo {
    std::string_view name;
    std::string_view fullPath; // "Base Layer.Explode"
    uint32_t nameHash = 0;
    uint32_t fullPathHash = 0;
    double length = 0;         // s of one play at speed 1
    double normalizedTime = 0; // plays so far: 0.5 halfway through the first, 1.5 halfway through the second
    double speed = 1;          // playback speed: the state's, times its parameter and the animator's speed
    bool loops = false;

    /// True for the state's name or its full path.
    bool IsName(std::string_view nameOrPath) const {
        return !name.empty() && (nameOrPath == fullPath || nameOrPath == name);
    }
};

class Animator : public AnimatedComponent {
public:
    Animator();
    ~Animator() override;

    void Describe(Fields& fields) override;

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, double value);
    double GetFloat(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const;

    int LayerCount() const;
    AnimatorStateInfo GetCurrentState(int layer = 0) const;

    ControllerAsset controller;
    /// Multiplies the speed of every state.
    double speed = 1;

    void Animate(double delta) override;

protected:
    void OnEnable() override;

private:
    struct Layer {
        int state = 0;
        double time = 0;   // s into the state, counted without wrapping
        bool fresh = true; // just entered: events at the clip's start are still due
    };

    bool Ready() const;
    int Find(std::string_view name, bool flag, ParameterType type, const char* use) const;
    double Length(const AnimatorState& state) const;
    double Speed(const AnimatorState& state) const;
    bool Passes(const AnimatorTransition& transition, const Layer& layer, const AnimatorState& state) const;
    void Take(const AnimatorTransition& transition, Layer& layer);
    void Restart();
    ClipBinding& BindingFor(const ClipAsset& clip);

    mutable const AnimatorController* _prepared = nullptr;
    mutable std::vector<double> _values; // one per parameter; flags as 0 and 1
    mutable std::vector<Layer> _layers;
    std::vector<std::unique_ptr<ClipBinding>> _bindings;
    bool _enabledBefore = false;
};

} // namespace engine
