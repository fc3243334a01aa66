/*
 * Takes a picture through the current engine's render system; Save treats an empty image, whatever
 * the reason, as a failure and writes no file.
 */
#include "engine/render/screenshot.h"

#include "engine/core/log.h"
#include "engine/render/render_system.h"

namespace engine {

Image Screenshot::Take() {
    RenderSystem* system = RenderSystem::Current();
    if (!system) {
        Log::Warn("No engine to take a picture of");
        return {};
    }
    return system->Capture();
}

bool Screenshot::Save(const std::filesystem::path& file) {
    const Image image = Take();
    if (image.IsEmpty()) {
        Log::Warn("Nothing was drawn for {}", file.string());
        return false;
    }
    return image.SavePng(file);
}

} // namespace engine
