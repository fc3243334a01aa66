/*
 * Reads the build's date and machine from a data resource and stamps the current ones when the
 * date is empty. Load returns null if the resource is absent or cannot be read.
 */
#include "game/app/build_version_data.h"

#include "engine/core/resources.h"
#include "engine/scene/templates.h"

#include <unistd.h>

#include <ctime>

namespace game {

std::shared_ptr<BuildVersionData> BuildVersionData::Load() {
    if (!engine::Resources::Exists(ASSET, engine::ResourceKind::Data)) return nullptr;
    auto data = std::make_shared<BuildVersionData>();
    if (!engine::Templates::LoadData(ASSET, *data)) return nullptr;
    // The stamp replaces the machine name as well, and only in the loaded object.
    if (data->buildDate.empty()) data->UpdateBuildDate();
    return data;
}

std::string BuildVersionData::GetCurrentDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %I:%M:%S", &local);
    return text;
}

std::string BuildVersionData::GetMachineName() {
    char name[256] = {};
    // The zeroed array and the byte held back keep the name terminated even if gethostname cuts it
    // short.
    if (gethostname(name, sizeof name - 1) != 0) return "unknown";
    return name;
}

void BuildVersionData::UpdateBuildDate() {
    buildDate = GetCurrentDate();
    machineName = GetMachineName();
}

} // namespace game
