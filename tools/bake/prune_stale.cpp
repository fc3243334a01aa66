/*
 * Deletes what a manifest does not name: it loads the wanted paths, lists the folder's contents,
 * removes the unlisted files and then the empty subfolders. The given folder itself stays.
 */
#include "bake_error.h"
#include "bake_steps.h"

#include <fstream>
#include <set>
#include <vector>

namespace bake {

int PruneStale(const std::filesystem::path& folder, const std::filesystem::path& manifest) {
    std::ifstream in(manifest);
    if (!in) throw BakeError(manifest.string() + ": cannot be read");
    std::set<std::filesystem::path> wanted;
    // Paths are compared as text after normalising, so a/./b matches a/b, but a relative path
    // never matches an absolute one.
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) wanted.insert(std::filesystem::path(line).lexically_normal());

    int removed = 0;
    if (!std::filesystem::is_directory(folder)) return removed;
    // Listed first and deleted afterwards, so the tree does not change under the iterator.
    std::vector<std::filesystem::path> stale, folders;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_directory()) {
            folders.push_back(entry.path());
        } else if (!wanted.contains(entry.path().lexically_normal())) {
            stale.push_back(entry.path());
        }
    }
    for (const std::filesystem::path& file : stale) removed += std::filesystem::remove(file) ? 1 : 0;
    // Deepest first, so that a folder emptied of folders goes too.
    for (auto it = folders.rbegin(); it != folders.rend(); ++it)
        if (std::filesystem::is_empty(*it)) std::filesystem::remove(*it);
    return removed;
}

} // namespace bake
