/*
 * Turns clip data into shared, read-only clips and answers the timing questions that players ask
 * of them. Load resolves the file and returns the cached clip, or runs Parse, which hands each
 * curve entry to ParseCurves and collects the events in time order. LocalTime maps running time
 * into the clip, and EventsBetween walks the events passed between two running times. Bad data
 * ends in a Fail on the node at fault, so a clip is cached only once it has parsed in full.
 */
#include "engine/animation/animation_clip.h"

#include "engine/core/resources.h"
#include "engine/scene/data_node.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace engine {
namespace {

/// Clips by the file they come from, so that a fresh assets folder (a test's) never meets a stale clip.
std::map<std::string, ClipAsset, std::less<>>& Cache() {
    // Nothing removes entries: a clip stays loaded until the program ends, and a file changed
    // meanwhile is not read again.
    static std::map<std::string, ClipAsset, std::less<>> cache;
    return cache;
}

std::string ShortName(std::string_view asset) {
    if (const size_t slash = asset.rfind('/'); slash != std::string_view::npos) asset.remove_prefix(slash + 1);
    constexpr std::string_view SUFFIX = ".clip";
    // The size test keeps a bare ".clip" whole instead of leaving an empty name.
    if (asset.size() > SUFFIX.size() && asset.ends_with(SUFFIX)) asset.remove_suffix(SUFFIX.size());
    return std::string(asset);
}

// Position and colour letters share the channels 0 to 3, so "localScale.y" and "color.g" both give
// 1.
int ChannelOf(std::string_view part, const DataNode& where) {
    if (part == "x" || part == "r") return 0;
    if (part == "y" || part == "g") return 1;
    if (part == "z" || part == "b") return 2;
    if (part == "a" || part == "w") return 3;
    where.Fail("unknown part '" + std::string(part) + "': use x, y, z or r, g, b, a");
}

/// A key's value as numbers: a number, a flag, or a list of them.
std::vector<double> KeyValues(const DataNode& value) {
    std::vector<double> numbers;
    const auto one = [](const DataNode& n) {
        // Flags are told by their text before any number conversion: true is keyed as 1, false as
        // 0.
        const std::string text = n.AsString();
        if (text == "true" || text == "false") return n.AsBool() ? 1.0 : 0.0;
        return n.AsDouble();
    };
    if (value.IsSequence()) {
        for (size_t i = 0; i < value.Size(); ++i) numbers.push_back(one(value[i]));
    } else {
        numbers.push_back(one(value));
    }
    return numbers;
}

// Appends one curve per keyed number: keys like [0, [1, 2, 3]] make three curves with channels 0,
// 1 and 2 that share path, component, property and interpolation.
void ParseCurves(const DataNode& entry, std::vector<ClipCurve>& curves) {
    for (const std::string& key : entry.Keys())
        if (key != "path" && key != "component" && key != "property" && key != "interpolation" && key != "keys")
            entry[key].Fail("unknown key '" + key + "' in a curve");

    ClipCurve base;
    if (entry.Has("path")) base.path = entry["path"].AsString();
    if (entry.Has("component")) base.component = entry["component"].AsString();
    if (!entry.Has("property")) entry.Fail("a curve needs a property");
    const DataNode propertyNode = entry["property"];
    std::string property = propertyNode.AsString();
    int part = -1;
    // "localPosition.y" splits into the property "localPosition" and part 1. The part is read
    // first, as resize cuts it off the string.
    if (const size_t dot = property.find('.'); dot != std::string::npos) {
        part = ChannelOf(std::string_view(property).substr(dot + 1), propertyNode);
        property.resize(dot);
    }

    bool flag = false;
    // A component changes what the property means: "enabled" is its switch, and any other name is
    // taken as a field without a check here.
    if (!base.component.empty()) {
        if (property == "enabled") {
            base.property = ClipProperty::Enabled;
            flag = true;
        } else {
            base.property = ClipProperty::Field;
            base.field = property;
        }
    } else if (property == "localPosition") {
        base.property = ClipProperty::LocalPosition;
    } else if (property == "localEuler") {
        base.property = ClipProperty::LocalEuler;
    } else if (property == "localScale") {
        base.property = ClipProperty::LocalScale;
    } else if (property == "active") {
        base.property = ClipProperty::Active;
        flag = true;
    } else {
        propertyNode.Fail("unknown property '" + property +
                          "': use localPosition, localEuler, localScale, active, or name a component");
    }
    if (flag && part >= 0) propertyNode.Fail("a flag has no parts");
    if (part == 3 && base.property != ClipProperty::Field) propertyNode.Fail("a transform value has no fourth part");

    // Flags step by default, so that they hold 0 or 1 between keys; a written interpolation still
    // overrides this.
    Interpolation interpolation = flag ? Interpolation::Step : Interpolation::Linear;
    if (entry.Has("interpolation")) {
        const std::string name = entry["interpolation"].AsString();
        if (name == "linear")
            interpolation = Interpolation::Linear;
        else if (name == "step")
            interpolation = Interpolation::Step;
        else if (name == "smooth")
            interpolation = Interpolation::Smooth;
        else
            entry["interpolation"].Fail("unknown interpolation '" + name + "': use linear, step or smooth");
    }

    const DataNode keys = entry["keys"];
    if (!keys.IsSequence() || keys.Size() == 0) entry.Fail("a curve needs a list of keys: [[time, value], ...]");
    // Each key is [time, value]; a list value keys that many parts at once.
    size_t width = 0;
    std::vector<std::vector<Keyframe>> channels;
    // Lies below any time, so the first key only has to be 0 or more. Equal times pass the test
    // below, which lets a curve jump.
    double last = -INFINITY;
    for (size_t i = 0; i < keys.Size(); ++i) {
        const DataNode key = keys[i];
        if (!key.IsSequence() || key.Size() != 2) key.Fail("a key is [time, value]");
        const double time = key[0].AsDouble();
        if (time < 0 || time < last) key.Fail("keys must be in time order, from 0 on");
        last = time;
        const std::vector<double> values = KeyValues(key[1]);
        // The first key fixes the width for the whole curve: after [0, 0, 0], a later key with two
        // numbers fails.
        if (i == 0) {
            width = values.size();
            const bool transform = base.property == ClipProperty::LocalPosition ||
                                   base.property == ClipProperty::LocalEuler ||
                                   base.property == ClipProperty::LocalScale;
            if (flag && width != 1) key[1].Fail("a flag is keyed as true or false");
            if (part >= 0 && width != 1) key[1].Fail("a part is keyed as a single number");
            if (part < 0 && transform && width != 3) key[1].Fail("expected [x, y, z]");
            if (width > 4) key[1].Fail("at most four parts");
            channels.resize(width);
        } else if (values.size() != width) {
            key[1].Fail("every key of a curve has the same number of parts");
        }
        for (size_t c = 0; c < width; ++c) channels[c].push_back({time, values[c]});
    }
    for (size_t c = 0; c < width; ++c) {
        ClipCurve curve = base;
        // A named part wins, a list numbers its channels from 0, and a lone number without a part
        // gets -1.
        curve.channel = part >= 0 ? part : (width > 1 ? int(c) : -1);
        curve.curve = AnimationCurve(std::move(channels[c]), interpolation);
        curves.push_back(std::move(curve));
    }
}

} // namespace

AnimationClip AnimationClip::Parse(const DataNode& node, std::string name) {
    AnimationClip clip;
    // Must come before the next line, which moves the text out of `name`.
    clip._name = ShortName(name);
    clip._assetName = std::move(name);
    if (!node.IsMap()) node.Fail("a clip is a map with curves and events");
    for (const std::string& key : node.Keys())
        if (key != "length" && key != "loop" && key != "curves" && key != "events")
            node[key].Fail("unknown key '" + key + "' in a clip");
    if (node.Has("loop")) clip._loop = node["loop"].AsBool();

    const DataNode curves = node["curves"];
    if (curves.IsDefined() && !curves.IsNull()) {
        if (!curves.IsSequence()) curves.Fail("curves are a list");
        for (size_t i = 0; i < curves.Size(); ++i) ParseCurves(curves[i], clip._curves);
    }
    // Becomes the latest key or event time: curves that end at 1.2 and an event at 1.5 give 1.5.
    double end = 0;
    for (const ClipCurve& curve : clip._curves) end = std::max(end, curve.curve.EndTime());

    const DataNode events = node["events"];
    if (events.IsDefined() && !events.IsNull()) {
        if (!events.IsSequence()) events.Fail("events are a list");
        for (size_t i = 0; i < events.Size(); ++i) {
            const DataNode entry = events[i];
            for (const std::string& key : entry.Keys())
                if (key != "time" && key != "call" && key != "text")
                    entry[key].Fail("unknown key '" + key + "' in an event");
            ClipEvent event;
            event.time = entry["time"].AsDouble();
            if (event.time < 0) entry["time"].Fail("an event's time is 0 or more");
            if (!entry.Has("call")) entry.Fail("an event needs the operation to call");
            event.operation = entry["call"].AsString();
            if (entry.Has("text")) event.text = entry["text"].AsString();
            end = std::max(end, event.time);
            clip._events.push_back(std::move(event));
        }
        // Stable, so events at the same time keep their written order. EventsBetween stops at the
        // first event past its range and relies on this sort.
        std::stable_sort(clip._events.begin(), clip._events.end(),
                         [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    }
    clip._length = end;
    if (node.Has("length")) {
        // A written length wins even when it is shorter than the keys; events after it never fire,
        // as EventsBetween goes no further than the length.
        clip._length = node["length"].AsDouble();
        if (clip._length < 0) node["length"].Fail("a length is 0 or more");
    }
    return clip;
}

ClipAsset AnimationClip::Load(std::string_view name) {
    const auto file = Resources::Find(name, ResourceKind::Data);
    if (!file) throw DataError("no clip named '" + std::string(name) + "'");
    // The cache goes by the resolved path, not by the name asked for.
    const std::string key = file->string();
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    auto clip = std::make_shared<const AnimationClip>(Parse(DataNode::Load(name), std::string(name)));
    cache.emplace(key, clip);
    return clip;
}

double AnimationClip::RoundTime(double seconds) {
    constexpr double STEPS = 1e9; // a second
    // A sum such as 0.24999999999999997 comes out as exactly 0.25, so rounded times can be
    // compared with == and <=.
    return std::round(seconds * STEPS) / STEPS;
}

// With a length of 1.5, time 4 gives 1 when looping (4 - 2 * 1.5) and 1.5 otherwise. A looping
// clip at exactly its length is back at 0.
double AnimationClip::LocalTime(double time) const {
    if (_length <= 0) return 0;
    if (!_loop) return std::clamp(time, 0.0, _length);
    const double local = std::fmod(std::max(0.0, time), _length);
    return local;
}

void AnimationClip::EventsBetween(double from, double to, bool includeFrom,
                                  const std::function<bool(const ClipEvent&)>& fire) const {
    if (_events.empty() || to < from) return;
    // Fires the events in one stretch of the clip's own time; false once the receiver is gone.
    const auto stretch = [&](double a, double b, bool withA) {
        for (const ClipEvent& event : _events) {
            if (event.time > b) break;
            // Open at `a` and closed at `b`: an event exactly on a frame's time fires in the frame
            // that ends there and not again in the next. `withA` is for a start that no earlier
            // frame has covered.
            if (event.time > a || (withA && event.time == a))
                if (!fire(event)) return false;
        }
        return true;
    };
    if (!_loop || _length <= 0) {
        // Both ends are cut to the length: 1.4 to 2 in a clip of 1.5 covers 1.4 to 1.5. After that
        // the range is empty and nothing fires again without `includeFrom`.
        const double a = std::min(from, _length), b = std::min(to, _length);
        if (a < b || (includeFrom && a == b)) stretch(a, b, includeFrom);
        return;
    }
    // With a length of 2, going from 1.5 to 6.5 gives loops 0 and 3, a = 1.5 and b = 0.5; the
    // whole loops 1 and 2 are covered by a single pass.
    const double loopA = std::floor(from / _length), loopB = std::floor(to / _length);
    const double a = from - loopA * _length, b = to - loopB * _length;
    if (loopA == loopB) {
        stretch(a, b, includeFrom);
        return;
    }
    // To the end of the loop it was in, through at most one whole loop, then into the one it is in now.
    if (!stretch(a, _length, includeFrom)) return;
    if (loopB - loopA > 1 && !stretch(0, _length, true)) return;
    // Includes 0, since entering a loop passes its first instant; the next call starts after `b`
    // and does not repeat it.
    stretch(0, b, true);
}

void FieldTraits<ClipAsset>::Load(const DataNode& node, ClipAsset& value) {
    if (node.IsNull()) {
        value = nullptr;
        return;
    }
    const std::string name = node.AsString();
    // Checked here so that an unknown name fails at the node that holds it; the error from
    // AnimationClip::Load has only the name.
    if (!Resources::Exists(name, ResourceKind::Data)) node.Fail("no clip named '" + name + "'");
    value = AnimationClip::Load(name);
}

} // namespace engine
