#include "work_dir.h"

#include "bake_error.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace bake {

WorkDir::WorkDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cogwrights-bake-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw BakeError(pattern + ": " + std::strerror(errno));
    _path = pattern;
}

WorkDir::~WorkDir() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path PartialPath(const std::filesystem::path& out) {
    std::filesystem::create_directories(out.parent_path());
    return out.parent_path() /
           ("." + out.stem().string() + ".partial-" + std::to_string(getpid()) + out.extension().string());
}

void Publish(const std::filesystem::path& partial, const std::filesystem::path& out) {
    std::filesystem::rename(partial, out);
}

} // namespace bake
