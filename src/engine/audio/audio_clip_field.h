#pragma once
/// Lets a component hold a sound as a field. Data files name it by resource path:
///
///     - AudioSource: { clip: Sound/SFX/button_click, volume: 0.5 }
///
/// An empty value or null means no clip. A name that is not a known sound is an error naming the file
/// and line; a known one that cannot be decoded is silent, with one warning.

#include "engine/audio/audio_clip.h"
#include "engine/scene/fields.h"

#include <memory>

namespace engine {

template <>
struct FieldTraits<std::shared_ptr<const AudioClip>> {
    static void Load(const DataNode& node, std::shared_ptr<const AudioClip>& value);
};

} // namespace engine
