#pragma once
/// A named frame animation: the steps an `ObjectAnimator` plays, in order. A data asset, written as
///
///     # Animation/Fire/Flicker.frames.yaml: the animation "Flicker"
///     loop: true
///     defaultFrameOnEnd: false
///     animationFrames:
///       - {index: 0, duration: 0.1}
///       - {index: 1, duration: 0.1}
///
/// and named in templates by its asset name ("Animation/Fire/Flicker.frames"). Each asset is read once.

#include "engine/scene/fields.h"
#include "game/app/animation_frame.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ObjectAnimation : public engine::Describable {
public:
    /// The animation's name: its file name up to the first dot ("Flicker").
    std::string name;
    std::vector<AnimationFrame> animationFrames;
    bool loop = false;
    /// Shows the animator's default frame when the animation ends.
    bool defaultFrameOnEnd = false;
    /// Seconds of one pass: the sum of the steps' durations. Not stored; worked out as the asset loads.
    float duration = 0;

    void Describe(engine::Fields& fields) override;

    /// The asset of that name, read on first use; throws `engine::DataError` when it is missing or broken.
    static std::shared_ptr<const ObjectAnimation> Load(std::string_view assetName);
};

using ObjectAnimationAsset = std::shared_ptr<const ObjectAnimation>;

} // namespace game

namespace engine {

/// A frame animation field is written as the animation's asset name.
template <>
struct FieldTraits<game::ObjectAnimationAsset> {
    static void Load(const DataNode& node, game::ObjectAnimationAsset& value);
};

} // namespace engine
