/*
 * Turns a controller's data tree into the tables an Animator runs, and keeps one parsed copy per
 * file. A controller field goes through AnimatorController::Load, which finds the file, looks in
 * the cache and calls Parse on a miss. Parse works in a fixed order, parameters, then a layer's
 * states, then its transitions, because names are turned into vector indices as they are met. Bad
 * data ends the load through DataNode::Fail, which does not come back to its caller, so the code
 * after a check may rely on it.
 */
#include "engine/animation/animator_controller.h"

#include "engine/core/resources.h"
#include "engine/scene/data_node.h"

#include <map>

namespace engine {
namespace {

// Controllers by file path, kept for the rest of the program: the map holds a shared pointer to
// each, so none is freed when its last animator goes.
std::map<std::string, ControllerAsset, std::less<>>& Cache() {
    static std::map<std::string, ControllerAsset, std::less<>> cache;
    return cache;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// Refuses a node that is not a map or has a key outside `allowed`, so a misspelt `exittime` stops
// the load instead of being dropped in silence. Callers index the node by key straight after.
void OnlyKeys(const DataNode& node, std::initializer_list<std::string_view> allowed, const char* what) {
    if (!node.IsMap()) node.Fail(std::string("expected ") + what);
    for (const std::string& key : node.Keys())
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
            node[key].Fail("unknown key '" + key + "' in " + what);
}

ParameterType TypeNamed(const DataNode& node) {
    const std::string type = node.AsString();
    if (type == "bool") return ParameterType::Bool;
    if (type == "int") return ParameterType::Int;
    if (type == "float") return ParameterType::Float;
    if (type == "trigger") return ParameterType::Trigger;
    node.Fail("unknown parameter type '" + type + "': use bool, int, float or trigger");
}

// Resolves the names in conditions and transitions against a controller still being built. It only
// borrows the controller and its parameters, and the parameters must be complete first, since
// Parameter gives an index into them.
struct Parser {
    AnimatorController& controller;
    const std::vector<AnimatorParameter>& parameters;

    int Parameter(std::string_view name, const DataNode& where) const {
        const int index = controller.ParameterIndex(name);
        if (index < 0) where.Fail("no parameter named '" + std::string(name) + "'");
        return index;
    }

    AnimatorCondition Condition(const DataNode& node) const {
        const std::string text = node.AsString();
        std::string_view rest = Trim(text);
        AnimatorCondition condition;
        // Operators are looked for before a leading "!", so that "Count != 3" is split at "!="
        // into Count and 3, while "!Lit" matches no operator and falls through to the flag case
        // below. The order tried is that of this list, not of the text.
        for (const auto& [op, mode] : {std::pair{"==", ConditionMode::Equals}, std::pair{"!=", ConditionMode::NotEqual},
                                       std::pair{">", ConditionMode::Greater}, std::pair{"<", ConditionMode::Less}}) {
            const size_t at = rest.find(op);
            if (at == std::string_view::npos) continue;
            condition.parameter = Parameter(Trim(rest.substr(0, at)), node);
            condition.mode = mode;
            // "Count <= 3" is refused here: it splits at "<", leaving "= 3", which std::stod
            // cannot read.
            const std::string number(Trim(rest.substr(at + std::string_view(op).size())));
            try {
                size_t used = 0;
                condition.threshold = std::stod(number, &used);
                // std::stod stops at the first character it cannot use: for "2x" `used` is 1 and
                // the size 2, so the leftover is thrown into the same handler as an empty or
                // out-of-range number.
                if (used != number.size()) throw std::invalid_argument(number);
            } catch (const std::exception&) { node.Fail("expected a number after '" + std::string(op) + "'"); }
            const ParameterType type = parameters[condition.parameter].type;
            if (type != ParameterType::Int && type != ParameterType::Float)
                node.Fail("only int and float parameters can be compared");
            return condition;
        }
        // No operator: the whole text names one flag, wanted set or, after "!", not set.
        condition.mode = ConditionMode::If;
        if (!rest.empty() && rest.front() == '!') {
            condition.mode = ConditionMode::IfNot;
            rest = Trim(rest.substr(1));
        }
        condition.parameter = Parameter(rest, node);
        const ParameterType type = parameters[condition.parameter].type;
        if (type != ParameterType::Bool && type != ParameterType::Trigger)
            node.Fail("an int or float parameter needs a comparison, such as \"Count > 0\"");
        return condition;
    }

    AnimatorTransition Transition(const DataNode& node, const AnimatorLayer& layer, bool fromAnyState) const {
        // `toSelf` is a key only of transitions from any state; a state's own transition may name
        // its own state without it.
        if (fromAnyState)
            OnlyKeys(node, {"to", "when", "exitTime", "toSelf"}, "a transition");
        else
            OnlyKeys(node, {"to", "when", "exitTime"}, "a transition");
        AnimatorTransition transition;
        if (!node.Has("to")) node.Fail("a transition needs a state to go to");
        const std::string to = node["to"].AsString();
        for (size_t i = 0; i < layer.states.size(); ++i)
            if (layer.states[i].name == to) transition.to = int(i);
        if (transition.to < 0) node["to"].Fail("no state named '" + to + "' in layer '" + layer.name + "'");
        const DataNode when = node["when"];
        if (when.IsDefined()) {
            if (!when.IsSequence()) when.Fail("conditions are a list");
            for (size_t i = 0; i < when.Size(); ++i) transition.conditions.push_back(Condition(when[i]));
        }
        if (node.Has("exitTime")) {
            transition.hasExitTime = true;
            transition.exitTime = node["exitTime"].AsDouble();
        }
        if (node.Has("toSelf")) transition.toSelf = node["toSelf"].AsBool();
        // With nothing to wait for it would fire every frame.
        if (transition.conditions.empty() && !transition.hasExitTime)
            node.Fail("a transition needs conditions, an exit time, or both");
        return transition;
    }
};

} // namespace

// The product wraps modulo 2^32, as unsigned arithmetic does. Reading bytes as unsigned char keeps
// those above 127 from being sign-extended, which would give other hashes where char is signed.
// Empty text gives the starting value.
uint32_t AnimatorController::Hash(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

int AnimatorController::ParameterIndex(std::string_view name) const {
    for (size_t i = 0; i < _parameters.size(); ++i)
        if (_parameters[i].name == name) return int(i);
    return -1;
}

AnimatorController AnimatorController::Parse(const DataNode& node, std::string name) {
    AnimatorController controller;
    controller._name = std::move(name);
    OnlyKeys(node, {"parameters", "layers"}, "a controller");

    // Read first, because conditions and speed parameters store indices into this list. A missing
    // or null entry leaves the controller without parameters.
    const DataNode parameters = node["parameters"];
    if (parameters.IsDefined() && !parameters.IsNull()) {
        if (!parameters.IsMap()) parameters.Fail("parameters are a map of names to types");
        for (const std::string& key : parameters.Keys()) {
            const DataNode entry = parameters[key];
            AnimatorParameter parameter;
            parameter.name = key;
            if (entry.IsMap()) {
                OnlyKeys(entry, {"type", "default"}, "a parameter");
                parameter.type = TypeNamed(entry["type"]);
                if (entry.Has("default")) {
                    const DataNode value = entry["default"];
                    const bool flag = parameter.type == ParameterType::Bool || parameter.type == ParameterType::Trigger;
                    // Flags share the double with numbers, as 1 and 0: {type: bool, default: true}
                    // gives 1, {type: float, default: 0.5} gives 0.5.
                    parameter.defaultValue = flag ? (value.AsBool() ? 1 : 0) : value.AsDouble();
                }
            } else {
                parameter.type = TypeNamed(entry);
            }
            controller._parameters.push_back(std::move(parameter));
        }
    }

    const DataNode layers = node["layers"];
    if (!layers.IsSequence() || layers.Size() == 0) node.Fail("a controller needs a list of layers");
    Parser parser{controller, controller._parameters};
    for (size_t l = 0; l < layers.Size(); ++l) {
        const DataNode entry = layers[l];
        OnlyKeys(entry, {"name", "default", "states", "anyState"}, "a layer");
        AnimatorLayer layer;
        layer.name = entry.Has("name") ? entry["name"].AsString() : "Base Layer";
        const DataNode states = entry["states"];
        if (!states.IsSequence() || states.Size() == 0) entry.Fail("a layer needs a list of states");
        // All states first, so that transitions may name states further down.
        for (size_t s = 0; s < states.Size(); ++s) {
            const DataNode stateNode = states[s];
            OnlyKeys(stateNode, {"name", "clip", "speed", "speedParameter", "transitions"}, "a state");
            AnimatorState state;
            if (!stateNode.Has("name")) stateNode.Fail("a state needs a name");
            state.name = stateNode["name"].AsString();
            // Transitions and `default` find states by name alone, so a name may occur once per
            // layer; another layer may use it again.
            for (const AnimatorState& other : layer.states)
                if (other.name == state.name) stateNode["name"].Fail("two states named '" + state.name + "'");
            state.fullPath = layer.name + "." + state.name;
            state.nameHash = Hash(state.name);
            state.fullPathHash = Hash(state.fullPath);
            if (stateNode.Has("clip")) FieldTraits<ClipAsset>::Load(stateNode["clip"], state.clip);
            if (stateNode.Has("speed")) state.speed = stateNode["speed"].AsDouble();
            if (stateNode.Has("speedParameter")) {
                const DataNode p = stateNode["speedParameter"];
                state.speedParameter = parser.Parameter(p.AsString(), p);
                if (controller._parameters[state.speedParameter].type != ParameterType::Float)
                    p.Fail("a speed parameter is a float");
            }
            layer.states.push_back(std::move(state));
        }
        // From here the layer's states are complete and their order is fixed, so an index stored
        // in a transition stays right.
        for (size_t s = 0; s < states.Size(); ++s) {
            const DataNode transitions = states[s]["transitions"];
            if (!transitions.IsDefined()) continue;
            if (!transitions.IsSequence()) transitions.Fail("transitions are a list");
            for (size_t t = 0; t < transitions.Size(); ++t)
                layer.states[s].transitions.push_back(parser.Transition(transitions[t], layer, false));
        }
        const DataNode any = entry["anyState"];
        if (any.IsDefined()) {
            if (!any.IsSequence()) any.Fail("transitions are a list");
            for (size_t t = 0; t < any.Size(); ++t) layer.anyState.push_back(parser.Transition(any[t], layer, true));
        }
        if (entry.Has("default")) {
            const std::string name = entry["default"].AsString();
            // -1 marks a name not yet found. Without a `default` key the field keeps its 0, the
            // first state.
            layer.defaultState = -1;
            for (size_t s = 0; s < layer.states.size(); ++s)
                if (layer.states[s].name == name) layer.defaultState = int(s);
            if (layer.defaultState < 0) entry["default"].Fail("no state named '" + name + "'");
        }
        controller._layers.push_back(std::move(layer));
    }
    return controller;
}

ControllerAsset AnimatorController::Load(std::string_view name) {
    const auto file = Resources::Find(name, ResourceKind::Data);
    if (!file) throw DataError("no controller named '" + std::string(name) + "'");
    // Keyed by file rather than by the name asked for, so names that lead to one file share a
    // controller, which keeps the name it was first loaded under.
    const std::string key = file->string();
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    // Stored only after Parse succeeds: a throw leaves no entry, and the next Load reads the file
    // again.
    auto controller = std::make_shared<const AnimatorController>(Parse(DataNode::Load(name), std::string(name)));
    cache.emplace(key, controller);
    return controller;
}

void FieldTraits<ControllerAsset>::Load(const DataNode& node, ControllerAsset& value) {
    if (node.IsNull()) {
        value = nullptr;
        return;
    }
    const std::string name = node.AsString();
    // Checked here so that the error points at the field that names the controller; the error
    // thrown by AnimatorController::Load gives only the name.
    if (!Resources::Exists(name, ResourceKind::Data)) node.Fail("no controller named '" + name + "'");
    value = AnimatorController::Load(name);
}

} // namespace engine
