/*
 * Plays an animation clip onto a tree of scene objects. The constructor resolves each curve once
 * through Bind, into a track that gathers up to three transform channels or into a target for a
 * flag or field; Sample then evaluates the curves and writes the results, and FireEvents sends the
 * clip's events separately. Curves are held as plain pointers into the clip, which `_clip` keeps
 * alive, while objects and components are held as Refs that Sample checks before use. A curve that
 * does not resolve leaves a warning and no entry.
 */
#include "engine/animation/clip_binding.h"

#include "engine/animation/animation_events.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"

#include <cmath>

namespace engine {
namespace {

/// Finds one described field of a component by name.
class FieldFinder final : public Fields {
public:
    explicit FieldFinder(std::string_view name) : _name(name) {}
    void Visit(const char* name, const FieldType& type, void* value) override {
        // The first field of that name is kept. `this->` is needed because the parameter hides the
        // member.
        if (!found && _name == name) {
            found = value;
            this->type = &type;
        }
    }
    void* found = nullptr;
    const FieldType* type = nullptr;

private:
    std::string_view _name;
};

const char* PropertyName(ClipProperty property) {
    switch (property) {
    case ClipProperty::LocalPosition:
        return "localPosition";
    case ClipProperty::LocalEuler:
        return "localEuler";
    case ClipProperty::LocalScale:
        return "localScale";
    case ClipProperty::Active:
        return "active";
    case ClipProperty::Enabled:
        return "enabled";
    case ClipProperty::Field:
        return "a field";
    }
    return "";
}

} // namespace

// The body reads `_clip`, as `clip` has been moved from and is empty by then.
ClipBinding::ClipBinding(ClipAsset clip, SceneObject& root) : _clip(std::move(clip)), _root(&root) {
    for (const ClipCurve& curve : _clip->Curves()) Bind(curve, root);
}

void ClipBinding::Bind(const ClipCurve& curve, SceneObject& root) {
    // Returns nothing, so `return skip(...)` warns and ends Bind with the curve left out.
    const auto skip = [&](std::string_view why) {
        Log::WarnOnce(fmt::format("Clip '{}' on '{}': curve on '{}' {} left out: {}", _clip->AssetName(), root.Name(),
                                  curve.path, curve.field.empty() ? PropertyName(curve.property) : curve.field, why));
    };
    Transform* node = curve.path.empty() ? &root.transform() : root.transform().Find(curve.path);
    if (!node) return skip("no such object");
    SceneObject& object = node->object();

    switch (curve.property) {
    case ClipProperty::LocalPosition:
    case ClipProperty::LocalEuler:
    case ClipProperty::LocalScale: {
        // Curves for one object and property meet in one track: position x and y become two
        // channels of it and are set in a single call. A second curve for the same channel
        // replaces the first.
        TransformTrack* track = nullptr;
        for (TransformTrack& t : _tracks)
            if (t.object.Get() == &object && t.property == curve.property) track = &t;
        if (!track) {
            _tracks.push_back({Ref<SceneObject>(&object), curve.property, {}});
            track = &_tracks.back();
        }
        track->channels[curve.channel] = &curve;
        return;
    }
    case ClipProperty::Active:
        _targets.push_back({&curve, &object, nullptr});
        return;
    case ClipProperty::Enabled:
    case ClipProperty::Field:
        break;
    }

    Component* component = nullptr;
    // Stops at the first component with that type name, so a second one of the same type is not
    // reached.
    for (const auto& c : object.Components())
        if (c->TypeName() == curve.component) {
            component = c.get();
            break;
        }
    if (!component) return skip("the object has no " + curve.component);
    if (curve.property == ClipProperty::Enabled) {
        _targets.push_back({&curve, &object, component});
        return;
    }

    FieldFinder finder(curve.field);
    component->Describe(finder);
    if (!finder.found) return skip(curve.component + " has no such field");
    // The field's address may be used only while the component lives, which is why the Ref is
    // stored beside it and asked first in Sample.
    Target target{&curve, &object, component, finder.found};
    int parts = 0;
    if (finder.type == &FieldTypeOf<bool>()) {
        target.kind = FieldKind::Bool;
    } else if (finder.type == &FieldTypeOf<int>()) {
        target.kind = FieldKind::Int;
    } else if (finder.type == &FieldTypeOf<float>()) {
        target.kind = FieldKind::Float;
    } else if (finder.type == &FieldTypeOf<double>()) {
        target.kind = FieldKind::Double;
    } else if (finder.type == &FieldTypeOf<Vec2>()) {
        target.kind = FieldKind::Vec2;
        parts = 2;
    } else if (finder.type == &FieldTypeOf<Vec3>()) {
        target.kind = FieldKind::Vec3;
        parts = 3;
    } else if (finder.type == &FieldTypeOf<Color>()) {
        target.kind = FieldKind::Color;
        parts = 4;
    } else {
        return skip("only numbers, flags, vectors and colours can be keyed");
    }
    // WriteField indexes by channel without checking, so the range is settled here: a Vec2 has 2
    // parts, so channels 0 and 1 pass, while -1 or 2 leaves the curve out.
    if (parts == 0 && curve.channel >= 0) return skip("a number has no parts");
    if (parts > 0 && (curve.channel < 0 || curve.channel >= parts)) return skip("key one part of it, such as .x or .a");
    _targets.push_back(target);
}

void ClipBinding::Sample(double time) {
    const double at = _clip->LocalTime(time);
    for (TransformTrack& track : _tracks) {
        SceneObject* object = track.object.Get();
        if (!object) continue;
        Transform& t = object->transform();
        // Starts from the current value so that axes without a curve keep theirs: with only y
        // keyed, at 2, a position of (1, 0, 3) becomes (1, 2, 3).
        Vec3 value = track.property == ClipProperty::LocalPosition ? t.LocalPosition()
                     : track.property == ClipProperty::LocalScale  ? t.LocalScale()
                                                                   : Vec3(0);
        if (track.property == ClipProperty::LocalEuler) {
            // Only read the current angles when some axis is not keyed: a read-back picks its own form.
            if (!track.channels[0] || !track.channels[1] || !track.channels[2]) value = t.LocalEuler();
        }
        for (int c = 0; c < 3; ++c)
            if (track.channels[c]) value[c] = track.channels[c]->curve.Evaluate(at);
        switch (track.property) {
        case ClipProperty::LocalPosition:
            if (value != t.LocalPosition()) t.SetLocalPosition(value);
            break;
        case ClipProperty::LocalScale:
            if (value != t.LocalScale()) t.SetLocalScale(value);
            break;
        default: {
            const Quat rotation = math::FromEuler(value);
            if (rotation != t.LocalRotation()) t.SetLocalRotation(rotation);
            break;
        }
        }
    }
    for (Target& target : _targets) {
        const double value = target.curve->curve.Evaluate(at);
        if (target.curve->property == ClipProperty::Active) {
            SceneObject* object = target.object.Get();
            // A value of 0.5 and up counts as on, 0.49 as off. The setter is called only when the
            // state differs, so a held flag does not switch the object again each frame.
            if (object && object->IsActiveSelf() != (value >= 0.5)) object->SetActive(value >= 0.5);
        } else if (Component* component = target.component.Get()) {
            if (target.curve->property == ClipProperty::Enabled) {
                if (component->IsEnabled() != (value >= 0.5)) component->SetEnabled(value >= 0.5);
            } else {
                WriteField(target, value);
            }
        }
    }
}

// Stores straight into the component's memory through the type that Bind recorded in `kind`, so no
// setter runs, and a `kind` that did not match the field would corrupt it. For a vector or colour
// only the keyed part changes.
void ClipBinding::WriteField(Target& target, double value) {
    const int c = target.curve->channel;
    switch (target.kind) {
    case FieldKind::Bool:
        *static_cast<bool*>(target.field) = value >= 0.5;
        break;
    // Rounds to the nearest, halves away from zero: 2.4 gives 2, 2.5 gives 3 and -2.5 gives -3.
    case FieldKind::Int:
        *static_cast<int*>(target.field) = static_cast<int>(std::lround(value));
        break;
    case FieldKind::Float:
        *static_cast<float*>(target.field) = static_cast<float>(value);
        break;
    case FieldKind::Double:
        *static_cast<double*>(target.field) = value;
        break;
    case FieldKind::Vec2:
        (*static_cast<Vec2*>(target.field))[c] = value;
        break;
    case FieldKind::Vec3:
        (*static_cast<Vec3*>(target.field))[c] = value;
        break;
    case FieldKind::Color: {
        Color& color = *static_cast<Color*>(target.field);
        float* channels[4] = {&color.r, &color.g, &color.b, &color.a};
        *channels[c] = static_cast<float>(value);
        break;
    }
    }
}

// `live` carries the answer out of the callback, whose false return also ends the walk over the
// events. With no events in the span it stays true.
bool ClipBinding::FireEvents(double from, double to, bool includeFrom, const std::function<bool()>& goOn) {
    bool live = true;
    _clip->EventsBetween(from, to, includeFrom, [&](const ClipEvent& event) {
        SceneObject* root = _root.Get();
        // An earlier event may have destroyed the root, so it is looked up again for each one.
        if (!root || root->IsDestroyed()) return live = false;
        if (!AnimationEvents::Send(*root, event.operation, event.text))
            Log::WarnOnce(fmt::format("Clip '{}' on '{}': no component takes the event '{}'", _clip->AssetName(),
                                      root->Name(), event.operation));
        return live = goOn();
    });
    return live;
}

} // namespace engine
