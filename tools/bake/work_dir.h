#pragma once

#include <filesystem>

namespace bake {

/// A private folder for the in-between files of one bake, removed with everything in it when
/// the bake ends, whether it worked or not.
class WorkDir {
public:
    WorkDir();
    ~WorkDir();
    WorkDir(const WorkDir&) = delete;
    WorkDir& operator=(const WorkDir&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

/// Where to write a result before it is complete: beside `out`, hidden, same extension (the
/// tools pick the format from it). Publish moves it into place in one step, so a bake that is
/// stopped half-way never leaves a broken file that the build would take as up to date.
std::filesystem::path PartialPath(const std::filesystem::path& out);
void Publish(const std::filesystem::path& partial, const std::filesystem::path& out);

} // namespace bake
