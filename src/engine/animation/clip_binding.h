#pragma once
/// A clip fastened to one object tree: each curve found its object, component or field once, so that
/// showing a frame is a walk over ready targets.
///
/// A curve whose object, component or field is missing is reported once and left out. Values are only
/// written when they change, so that a clip holding still costs no transform updates.

#include "engine/animation/animation_clip.h"
#include "engine/core/object.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;
class SceneObject;

class ClipBinding {
public:
    ClipBinding(ClipAsset clip, SceneObject& root);

    const AnimationClip& Clip() const { return *_clip; }
    /// Shows the clip at `time` seconds (wrapped or held as the clip says).
    void Sample(double time);
    /// Plays the clip's events from `from` to `to` (see `AnimationClip::EventsBetween`) on the root's
    /// components. Asks `goOn` after each: once it says no (the player was stopped, switched off or
    /// destroyed by the event) the rest are dropped and this returns false.
    bool FireEvents(double from, double to, bool includeFrom, const std::function<bool()>& goOn);

private:
    enum class FieldKind { Bool, Int, Float, Double, Vec2, Vec3, Color };

    struct Target {
        const ClipCurve* curve;
        Ref<SceneObject> object;
        Ref<Component> component;
        void* field = nullptr;
        FieldKind kind = FieldKind::Float;
    };
    /// The transform curves of one object and property, written together.
    struct TransformTrack {
        Ref<SceneObject> object;
        ClipProperty property;
        const ClipCurve* channels[3] = {nullptr, nullptr, nullptr};
    };

    void Bind(const ClipCurve& curve, SceneObject& root);
    static void WriteField(Target& target, double value);

    ClipAsset _clip;
    Ref<SceneObject> _root;
    std::vector<TransformTrack> _tracks;
    std::vector<Target> _targets;
};

} // namespace engine
