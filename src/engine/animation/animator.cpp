/*
 * Plays a controller's layers, each a state machine of its own, on the object. For each layer
 * Animate takes at most one transition, moves the state's time on, samples the clip and fires the
 * events passed. Parameters of every type live as doubles in `_values`, indexed as the controller
 * lists them: the setters write them, Passes and Speed read them. Ready has to run before
 * `_values` or `_layers` is used, since it rebuilds both when the controller has changed.
 */
#include "engine/animation/animator.h"

#include "engine/animation/clip_binding.h"
#include "engine/core/log.h"

#include <cmath>

namespace engine {

REGISTER_COMPONENT(Animator);

namespace {

constexpr double STATE_WITHOUT_CLIP_LENGTH = 1; // s; long enough for an exit time to mean something

const char* ParameterTypeName(ParameterType type) {
    switch (type) {
    case ParameterType::Bool:
        return "a bool";
    case ParameterType::Int:
        return "an int";
    case ParameterType::Float:
        return "a float";
    case ParameterType::Trigger:
        return "a trigger";
    }
    return "";
}

bool IsFlag(ParameterType type) { return type == ParameterType::Bool || type == ParameterType::Trigger; }

} // namespace

Animator::Animator() = default;
// Defined where ClipBinding is a complete type, which destroying the owned bindings requires.
Animator::~Animator() = default;

void Animator::Describe(Fields& fields) { fields("controller", controller)("speed", speed); }

// Builds the values and layers on the first use after `controller` changes, so parameters can be
// set before the first frame. A new controller drops the old values and puts each layer in its
// default state; a null one leaves both lists empty.
bool Animator::Ready() const {
    const AnimatorController* wanted = controller.get();
    if (_prepared == wanted) return wanted != nullptr;
    _prepared = wanted;
    _values.clear();
    _layers.clear();
    if (!wanted) return false;
    for (const AnimatorParameter& p : wanted->Parameters()) _values.push_back(p.defaultValue);
    for (const AnimatorLayer& layer : wanted->Layers()) _layers.push_back({layer.defaultState, 0, true});
    return true;
}

// Gives the parameter's index, or -1 with a warning, on which setters do nothing and getters
// return 0 or false. With `flag` a bool or a trigger will do; without it the type must match
// exactly, so SetFloat on an int is ignored.
int Animator::Find(std::string_view name, bool flag, ParameterType type, const char* use) const {
    if (!Ready()) {
        Log::WarnOnce(fmt::format("Animator on '{}' has no controller: {} '{}' ignored", object().Name(), use, name));
        return -1;
    }
    const int index = _prepared->ParameterIndex(name);
    if (index < 0) {
        Log::WarnOnce(
            fmt::format("Animator on '{}' ({}): no parameter '{}'", object().Name(), _prepared->Name(), name));
        return -1;
    }
    const ParameterType actual = _prepared->Parameters()[index].type;
    // Bools and triggers are both flags: a trigger can be set and cleared as a bool, and a bool fired.
    if (flag ? !IsFlag(actual) : actual != type) {
        Log::WarnOnce(fmt::format("Animator on '{}' ({}): parameter '{}' is {}, not {}: {} ignored", object().Name(),
                                  _prepared->Name(), name, ParameterTypeName(actual), ParameterTypeName(type), use));
        return -1;
    }
    return index;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (const int i = Find(name, true, ParameterType::Bool, "setting"); i >= 0) _values[i] = value ? 1 : 0;
}
bool Animator::GetBool(std::string_view name) const {
    const int i = Find(name, true, ParameterType::Bool, "reading");
    return i >= 0 && _values[i] != 0;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (const int i = Find(name, false, ParameterType::Int, "setting"); i >= 0) _values[i] = value;
}
int Animator::GetInteger(std::string_view name) const {
    const int i = Find(name, false, ParameterType::Int, "reading");
    return i >= 0 ? static_cast<int>(_values[i]) : 0;
}
void Animator::SetFloat(std::string_view name, double value) {
    if (const int i = Find(name, false, ParameterType::Float, "setting"); i >= 0) _values[i] = value;
}
double Animator::GetFloat(std::string_view name) const {
    const int i = Find(name, false, ParameterType::Float, "reading");
    return i >= 0 ? _values[i] : 0;
}
void Animator::SetTrigger(std::string_view name) {
    if (const int i = Find(name, true, ParameterType::Trigger, "firing"); i >= 0) _values[i] = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    if (const int i = Find(name, true, ParameterType::Trigger, "resetting"); i >= 0) _values[i] = 0;
}
bool Animator::HasParameter(std::string_view name) const { return Ready() && _prepared->ParameterIndex(name) >= 0; }

int Animator::LayerCount() const { return Ready() ? static_cast<int>(_layers.size()) : 0; }

double Animator::Length(const AnimatorState& state) const {
    return state.clip ? state.clip->Length() : STATE_WITHOUT_CLIP_LENGTH;
}

// A state speed of 2, a parameter at 0.5 and an animator speed of 1 give 1. A negative result runs
// the state's time back, which Animate stops at 0.
double Animator::Speed(const AnimatorState& state) const {
    const double multiplier = state.speedParameter >= 0 ? _values[state.speedParameter] : 1;
    return state.speed * multiplier * speed;
}

AnimatorStateInfo Animator::GetCurrentState(int layer) const {
    if (!Ready() || layer < 0 || layer >= static_cast<int>(_layers.size())) {
        Log::WarnOnce(fmt::format("Animator on '{}' has no layer {}", object().Name(), layer));
        return {};
    }
    const Layer& current = _layers[layer];
    const AnimatorState& state = _prepared->Layers()[layer].states[current.state];
    AnimatorStateInfo info;
    info.name = state.name;
    info.fullPath = state.fullPath;
    info.nameHash = state.nameHash;
    info.fullPathHash = state.fullPathHash;
    info.length = Length(state);
    const double time = AnimationClip::RoundTime(current.time);
    // Not wrapped: a looping clip of 2 s reads 2.5 after 5 s. A clip of no length counts as played
    // once when any time has passed.
    info.normalizedTime = info.length > 0 ? time / info.length : (time > 0 ? 1 : 0);
    info.speed = Speed(state);
    info.loops = state.clip && state.clip->Loops();
    return info;
}

// Every condition must hold, and then the exit time if there is one; a transition with neither
// passes at once.
bool Animator::Passes(const AnimatorTransition& transition, const Layer& layer, const AnimatorState& state) const {
    for (const AnimatorCondition& c : transition.conditions) {
        const double value = _values[c.parameter];
        bool holds = false;
        switch (c.mode) {
        case ConditionMode::If:
            holds = value != 0;
            break;
        case ConditionMode::IfNot:
            holds = value == 0;
            break;
        case ConditionMode::Greater:
            holds = value > c.threshold;
            break;
        case ConditionMode::Less:
            holds = value < c.threshold;
            break;
        case ConditionMode::Equals:
            holds = value == c.threshold;
            break;
        case ConditionMode::NotEqual:
            holds = value != c.threshold;
            break;
        }
        if (!holds) return false;
    }
    if (!transition.hasExitTime) return true;
    const double length = Length(state);
    const double time = AnimationClip::RoundTime(layer.time);
    // Counted in plays since the state was entered: an exit time of 0.75 on a 2 s clip is reached
    // at 1.5 s. The time is that of the last frame's end, as Animate tests transitions before
    // moving it on.
    const double plays = length > 0 ? time / length : (time > 0 ? 1 : 0);
    return plays >= transition.exitTime;
}

// Layers share the parameter values, so a trigger used up here no longer holds for later layers in
// the same frame. A bool tested with If keeps its value.
void Animator::Take(const AnimatorTransition& transition, Layer& layer) {
    // The triggers that the transition asked for are used up.
    for (const AnimatorCondition& c : transition.conditions)
        if (c.mode == ConditionMode::If && _prepared->Parameters()[c.parameter].type == ParameterType::Trigger)
            _values[c.parameter] = 0;
    layer.state = transition.to;
    layer.time = 0;
    // Lets the events at time 0 fire, which the range after `from` would leave out.
    layer.fresh = true;
}

// Only states, times and pending triggers go back; bools, ints and floats keep what they were set
// to.
void Animator::Restart() {
    if (!Ready()) return;
    for (size_t l = 0; l < _layers.size(); ++l) _layers[l] = {_prepared->Layers()[l].defaultState, 0, true};
    for (size_t p = 0; p < _values.size(); ++p)
        if (_prepared->Parameters()[p].type == ParameterType::Trigger) _values[p] = 0;
}

void Animator::OnEnable() {
    AnimatedComponent::OnEnable();
    // The exchange yields false the first time, so triggers set before the first enabling survive;
    // each later enabling starts over.
    if (std::exchange(_enabledBefore, true)) Restart();
}

// States that share a clip share its binding, which stays for later use. Holding bindings by
// unique_ptr keeps the returned reference valid when the vector grows.
ClipBinding& Animator::BindingFor(const ClipAsset& clip) {
    for (const auto& binding : _bindings)
        if (&binding->Clip() == clip.get()) return *binding;
    _bindings.push_back(std::make_unique<ClipBinding>(clip, object()));
    return *_bindings.back();
}

void Animator::Animate(double delta) {
    if (!Ready()) return;
    const AnimatorController* running = _prepared;
    // Owns the running controller for the whole call, as `data`, `chosen` and `state` point into
    // it.
    const ControllerAsset keep = controller; // an event may swap the controller
    for (size_t l = 0; l < _layers.size(); ++l) {
        const AnimatorLayer& data = running->Layers()[l];
        Layer& layer = _layers[l];
        const AnimatorTransition* chosen = nullptr;
        for (const AnimatorTransition& t : data.anyState) {
            // Without this, a condition that stays true would restart its target state every
            // frame; `toSelf` asks for just that.
            if (t.to == layer.state && !t.toSelf) continue;
            if (Passes(t, layer, data.states[layer.state])) {
                chosen = &t;
                break;
            }
        }
        if (!chosen)
            for (const AnimatorTransition& t : data.states[layer.state].transitions)
                if (Passes(t, layer, data.states[layer.state])) {
                    chosen = &t;
                    break;
                }
        // The new state gets this frame's whole delta, so at speed 1 it is first sampled at
        // `delta`, not at 0.
        if (chosen) Take(*chosen, layer);

        const AnimatorState& state = data.states[layer.state];
        // Time runs on unrounded and is read rounded, so that rounding never adds up over frames.
        const double from = AnimationClip::RoundTime(layer.time);
        layer.time = std::max(0.0, layer.time + delta * Speed(state));
        const double to = AnimationClip::RoundTime(layer.time);
        // Time has already moved on, so exit times work for a state without a clip too.
        if (!state.clip) {
            layer.fresh = false;
            continue;
        }
        ClipBinding& binding = BindingFor(state.clip);
        binding.Sample(to);
        // Cleared before the events run: one that leads to Restart sets it again, and clearing it
        // afterwards would lose that.
        const bool fresh = std::exchange(layer.fresh, false);
        // An event that switches this animator off, or changes its controller, ends its frame.
        const Handle self = GetHandle();
        // StillRunning comes first and goes by the handle, so `_prepared` is not read from an
        // animator that an event destroyed. Stopping here skips the remaining layers as well.
        if (!binding.FireEvents(from, to, fresh, [&] { return StillRunning(self) && _prepared == running; })) return;
    }
}

} // namespace engine
