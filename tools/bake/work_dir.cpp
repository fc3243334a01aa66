/*
 * Ties temporary files to object lifetimes: destructors delete what is left, and only Publish
 * keeps a result.
 */
#include "work_dir.h"

#include "bake_error.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace bake {

WorkDir::WorkDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cogwrights-bake-XXXXXX").string();
    // mkdtemp replaces the X's in place, so `pattern` then holds the real name.
    if (!mkdtemp(pattern.data())) throw BakeError(pattern + ": " + std::strerror(errno));
    _path = pattern;
}

WorkDir::~WorkDir() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

PartialFile::PartialFile(const std::filesystem::path& out)
    : _out(out), _partial(out.parent_path() / ("." + out.stem().string() + ".partial" + out.extension().string())) {
    if (!out.parent_path().empty()) std::filesystem::create_directories(out.parent_path());
}

PartialFile::~PartialFile() {
    if (_published) return;
    std::error_code ignored;
    std::filesystem::remove(_partial, ignored);
}

void PartialFile::Publish() {
    std::filesystem::rename(_partial, _out);
    // Set after the rename, so a rename that throws still leaves the cleanup to the destructor.
    _published = true;
}

} // namespace bake
