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

/// A result being written: a hidden file beside `out` with the same extension (the tools pick the
/// format from it). Publish moves it into place in one step; if the bake fails first, the partial
/// file is removed. So a bake that is stopped half-way never leaves a broken file that the build
/// would take as up to date, nor stray files among the assets.
class PartialFile {
public:
    explicit PartialFile(const std::filesystem::path& out);
    ~PartialFile();
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;

    const std::filesystem::path& Path() const { return _partial; }
    std::string String() const { return _partial.string(); }
    void Publish();

private:
    std::filesystem::path _out;
    std::filesystem::path _partial;
    bool _published = false;
};

} // namespace bake
