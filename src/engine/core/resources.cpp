/*
 * Walks the assets folder once and builds an in-memory index from kind and name to file, which
 * later lookups, reads and listings consult. Mounting has to come first, since until then the
 * index is empty and nothing is found. The index is a single shared static, so a new mount changes
 * the answers for every caller. File contents are not cached: each read opens the file again.
 */
#include "engine/core/resources.h"

#include "engine/core/log.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

namespace engine {
namespace {

struct Index {
    std::filesystem::path root;
    // One map per kind: name -> file.
    std::map<ResourceKind, std::unordered_map<std::string, std::filesystem::path>> files;
};

Index& TheIndex() {
    static Index index;
    return index;
}

std::string Lower(std::string text) {
    // Taking each character as unsigned char matters because std::tolower is undefined for
    // negative values, which non-ASCII bytes can be.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

} // namespace

ResourceKind Resources::KindOf(const std::filesystem::path& file) {
    const std::string ext = Lower(file.extension().string());
    if (ext == ".yaml" || ext == ".yml") return ResourceKind::Data;
    if (ext == ".txt" || ext == ".json") return ResourceKind::Text;
    if (ext == ".png" || ext == ".jpg" || ext == ".jpeg") return ResourceKind::Texture;
    if (ext == ".wav" || ext == ".ogg") return ResourceKind::Audio;
    if (ext == ".ttf" || ext == ".otf" || ext == ".ttc") return ResourceKind::Font;
    if (ext == ".glsl") return ResourceKind::Shader;
    return ResourceKind::Bytes;
}

void Resources::Mount(const std::filesystem::path& root) {
    // Built aside and moved in at the end. A missing folder also replaces the old index, leaving
    // no resources but the new root.
    Index fresh;
    fresh.root = root;
    std::error_code error;
    if (!std::filesystem::is_directory(root, error)) {
        Log::Error("Assets folder {} not found", root.string());
        TheIndex() = std::move(fresh);
        return;
    }
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        const std::filesystem::path& file = it->path();
        if (file.filename().native().starts_with('.')) {
            // Hidden files and folders (half-written bakes, editor droppings) are never resources.
            if (it->is_directory()) it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file()) continue;
        std::filesystem::path relative = file.lexically_relative(root);
        // Drops only the last extension: "Parts/Ball.yaml" is named "Parts/Ball", and "a.b.png" is
        // named "a.b".
        relative.replace_extension();
        const std::string name = relative.generic_string();
        auto& byName = fresh.files[KindOf(file)];
        // The first file met keeps the name. Only files of one kind collide: Ball.png clashes with
        // Ball.jpg but not with Ball.wav.
        if (auto [pos, added] = byName.emplace(name, file); !added) {
            Log::Warn("Resource {} exists twice: {} and {}", name, pos->second.string(), file.string());
        }
    }
    TheIndex() = std::move(fresh);
}

std::filesystem::path Resources::DefaultRoot() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("COGWRIGHTS_ASSETS"); env && *env) return env;
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "assets";
    // Goes up two levels, so /opt/game/bin/app gives /opt/game/assets.
    return exe.parent_path().parent_path() / "assets";
}

const std::filesystem::path& Resources::Root() { return TheIndex().root; }

std::optional<std::filesystem::path> Resources::Find(std::string_view name, ResourceKind kind) {
    const Index& index = TheIndex();
    auto byKind = index.files.find(kind);
    if (byKind == index.files.end()) return std::nullopt;
    auto it = byKind->second.find(std::string(name));
    if (it == byKind->second.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> Resources::ReadText(std::string_view name, ResourceKind kind) {
    const auto file = Find(name, kind);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        Log::Warn("Resource {} could not be read", name);
        return std::nullopt;
    }
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

std::vector<std::string> Resources::List(std::string_view prefix, ResourceKind kind) {
    std::vector<std::string> names;
    const Index& index = TheIndex();
    if (auto byKind = index.files.find(kind); byKind != index.files.end()) {
        for (const auto& [name, file] : byKind->second)
            if (name.starts_with(prefix)) names.push_back(name);
    }
    // The hash map has no fixed order, so sorting keeps the result the same between runs.
    std::sort(names.begin(), names.end());
    return names;
}

std::string Resources::DisplayPath(const std::filesystem::path& file) {
    const std::filesystem::path relative = file.lexically_relative(TheIndex().root);
    // A file outside the root yields a path starting with "..", or an empty one when no relative
    // path exists; both are shown in full instead.
    if (relative.empty() || relative.native().starts_with("..")) return file.string();
    return "assets/" + relative.generic_string();
}

} // namespace engine
