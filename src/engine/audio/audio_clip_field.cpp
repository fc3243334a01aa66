/*
 * Turns a data node into a clip: null or empty text clears the field, and other text must name a
 * known audio resource, which the running engine's audio system then supplies.
 */
#include "engine/audio/audio_clip_field.h"

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/engine.h"

namespace engine {

void FieldTraits<std::shared_ptr<const AudioClip>>::Load(const DataNode& node,
                                                         std::shared_ptr<const AudioClip>& value) {
    const std::string name = node.IsNull() ? std::string() : node.AsString();
    if (name.empty()) {
        value.reset();
        return;
    }
    if (!Resources::Exists(name, ResourceKind::Audio)) node.Fail(fmt::format("unknown sound '{}'", name));
    value = Engine::Current().audio().Clip(name);
}

} // namespace engine
