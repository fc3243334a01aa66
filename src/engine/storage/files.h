#pragma once
/// The files of the data folder, by name.
///
///     files.Write("Thumbnails/3.jpg", jpeg);
///     if (auto text = files.Read("3.txt")) Load(*text);
///
/// A name is a path below the folder with '/' between its parts, such as "3.txt" or "Thumbnails/3.jpg".
/// Names may come from outside (a server, a friend's id), so each is checked before it touches the disk:
/// no part may be empty, "." or "..", hold a backslash or a control character, or start like the
/// folder's own temporary files. A refused name is logged and fails like a missing file. No name can
/// reach a file outside the folder.
///
/// `Write` goes through a temporary file that is synced and then renamed over the old one, so a crash or
/// a kill in mid-write leaves either the old contents or the new, never a mix. The temporary file that
/// such a kill leaves behind is removed the next time the folder is opened, once it is `STALE_AFTER`
/// old (a younger one may belong to a write of another process still under way). The folder and any
/// sub-folder are made on the first write into them.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
public:
    /// Seconds after which a temporary file of `Write` is taken for one a killed write left behind: a
    /// live write takes a fraction of a second.
    static constexpr int STALE_AFTER = 60;

    /// Opens the folder `root` (which need not exist yet) and removes stale temporary files in it.
    explicit Files(std::filesystem::path root);

    const std::filesystem::path& Root() const { return _root; }

    /// Whether `name` is a name that the folder accepts (see above).
    static bool IsValidName(std::string_view name);

    /// The whole file, or nothing when it does not exist or cannot be read (then with a warning).
    std::optional<std::string> Read(std::string_view name) const;
    /// Replaces the file with `bytes`, as one step. False (with a warning) when it could not.
    bool Write(std::string_view name, std::string_view bytes);
    /// Adds `bytes` at the end of the file, making it when it is missing. For logs: not one step.
    bool Append(std::string_view name, std::string_view bytes);

    bool Exists(std::string_view name) const;
    bool FolderExists(std::string_view folder) const;
    /// Deletes the file; true when it was there and is gone.
    bool Delete(std::string_view name);
    /// Deletes a sub-folder and everything in it; true when it was there and is gone. The data folder
    /// itself ("") cannot be deleted this way.
    bool DeleteFolder(std::string_view folder);
    /// Renames `from` to `to`, replacing a file already at `to`; makes `to`'s folder when needed.
    bool Move(std::string_view from, std::string_view to);

    /// Names of the files directly in `folder` ("" for the data folder itself), sorted; sub-folders and
    /// temporary files are left out. Nothing when the folder does not exist.
    std::vector<std::string> List(std::string_view folder = "") const;

    /// The path on disk of a file, for a library that opens files itself; nothing for a refused name.
    std::optional<std::filesystem::path> PathOf(std::string_view name) const;

private:
    void RemoveStaleTemporaries();
    std::optional<std::filesystem::path> Resolve(std::string_view name, bool allowRoot = false) const;

    std::filesystem::path _root;
};

/// The whole file at `path`, for a file that the program itself names (a tool's argument, a project
/// file); nothing when it does not exist or cannot be read. Names from outside go through `Files`.
std::optional<std::string> ReadFileAt(const std::filesystem::path& path);

} // namespace engine
