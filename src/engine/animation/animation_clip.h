#pragma once
/// A clip: curves that key values on an object's tree over time, and events that call named operations.
///
/// Clips are data assets named "<folder>/<Name>.clip" (assets/Animation/Bomb/Burn.clip.yaml):
///
///     length: 1.5                   # seconds; the last key or event when left out
///     loop: false
///     curves:
///       - path: Fuse/Spark          # below the animated object; left out for the object itself
///         property: localPosition   # localPosition, localEuler, localScale (each also .x, .y, .z) or active
///         keys: [[0, [0, 0, 0]], [1.5, [0, 1, 0]]]
///       - path: Fuse/Spark
///         component: SpriteRenderer # a component type: its `enabled`, or a field it describes
///         property: color.a         # a number, a flag, or one part of a vector or colour field
///         interpolation: smooth     # linear (the default for numbers), step (for flags) or smooth
///         keys: [[0, 1], [1.5, 0]]
///     events:
///       - {time: 0.5, call: PlayObjectAnim, text: Burn}
///
/// Angles are Euler degrees, keyed per axis, so that a curve can turn a full circle and more.

#include "engine/animation/animation_curve.h"
#include "engine/scene/fields.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DataNode;

enum class ClipProperty { LocalPosition, LocalEuler, LocalScale, Active, Enabled, Field };

/// One keyed number of a clip.
struct ClipCurve {
    std::string path;      // of the object below the animated one; "" for itself
    std::string component; // the component's type name, for Enabled and Field
    ClipProperty property = ClipProperty::LocalPosition;
    std::string field; // the field's name, for Field
    int channel = -1;  // which part of a vector, colour or transform value (0 = x or r); -1 for a number
    AnimationCurve curve;
};

/// A call that a clip makes when its time passes.
struct ClipEvent {
    double time = 0;
    std::string operation;
    std::string text;
};

class AnimationClip {
public:
    /// Frame times are sums of 1/60 s, which land a hair off whole frames. Players keep their time
    /// rounded to nanoseconds with this, so that a key or event at 0.25 s is reached in the 15th frame.
    static double RoundTime(double seconds);

    /// The clip asset `name` ("Animation/Bomb/Burn.clip"), read once. Throws DataError naming the file
    /// and line when it is unknown or broken.
    static std::shared_ptr<const AnimationClip> Load(std::string_view name);
    /// A clip from a node that holds its keys; throws DataError.
    static AnimationClip Parse(const DataNode& node, std::string name);

    /// The clip's own name: the last part of its asset name without ".clip" ("Burn").
    const std::string& Name() const { return _name; }
    const std::string& AssetName() const { return _assetName; }
    double Length() const { return _length; }
    bool Loops() const { return _loop; }
    const std::vector<ClipCurve>& Curves() const { return _curves; }
    const std::vector<ClipEvent>& Events() const { return _events; }

    /// Calls `fire` with each event from `from` to `to` seconds, both counted without wrapping, in time
    /// order: those after `from` (at it too, with `includeFrom`) up to and at `to`. A looping clip
    /// passes its events again in each loop.
    void EventsBetween(double from, double to, bool includeFrom,
                       const std::function<bool(const ClipEvent&)>& fire) const;
    /// Where in the clip `time` seconds after its start fall: wrapped for a looping clip, held at the end
    /// otherwise.
    double LocalTime(double time) const;

private:
    std::string _name;
    std::string _assetName;
    double _length = 0;
    bool _loop = false;
    std::vector<ClipCurve> _curves;
    std::vector<ClipEvent> _events; // in time order
};

using ClipAsset = std::shared_ptr<const AnimationClip>;

/// A clip field is written as the clip's asset name.
template <>
struct FieldTraits<ClipAsset> {
    static void Load(const DataNode& node, ClipAsset& value);
};

} // namespace engine
