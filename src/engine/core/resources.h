#pragma once
/// The index of known resources.
///
/// A resource is named by its path under the assets folder without the extension: "Parts/BathingBall",
/// "Sound/SFX/button_click", "Scenes/Level01_01". Its kind comes from the extension of the baked file. A
/// name is only ever looked up in this index: it is never joined onto a file path, so no name from a
/// save file or a server can reach a file outside the assets.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

enum class ResourceKind {
    Data,    // .yaml: templates, scenes and data assets
    Text,    // .txt, .json: text assets
    Texture, // .png, .jpg
    Audio,   // .wav, .ogg
    Font,    // .ttf, .otf, .ttc
    Shader,  // .glsl
    Bytes,   // anything else
};

class Resources {
public:
    /// Indexes every file below `root`. Replaces any earlier index.
    static void Mount(const std::filesystem::path& root);
    /// The assets folder next to the running program (its `../assets`), or $COGWRIGHTS_ASSETS when set.
    static std::filesystem::path DefaultRoot();
    static const std::filesystem::path& Root();

    /// The file behind a resource, or nothing if the index has no such resource of that kind.
    static std::optional<std::filesystem::path> Find(std::string_view name, ResourceKind kind);
    static bool Exists(std::string_view name, ResourceKind kind) { return Find(name, kind).has_value(); }
    /// Whole contents of a resource, or nothing (with a warning) if it is unknown or unreadable.
    static std::optional<std::string> ReadText(std::string_view name, ResourceKind kind = ResourceKind::Text);
    /// Names of every resource of a kind whose name starts with `prefix`, sorted.
    static std::vector<std::string> List(std::string_view prefix, ResourceKind kind);
    /// Where a resource comes from, for messages: "assets/Parts/Ball.yaml".
    static std::string DisplayPath(const std::filesystem::path& file);

    static ResourceKind KindOf(const std::filesystem::path& file);
};

} // namespace engine
