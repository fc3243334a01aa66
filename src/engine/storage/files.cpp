/*
 * Turns checked names into paths below one root and does plain POSIX and `std::filesystem` work on
 * them. Each operation that takes a name passes it through `Resolve` first, so the naming rules
 * are kept in one place. Replacing a file goes through a temporary sibling and a rename, while
 * appending writes to the file directly. The root path is the only state between calls, so each
 * answer comes from the disk as it is at that moment.
 */
#include "engine/storage/files.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Temporary files of `Write` start with this; names from outside may not, and `List` hides them.
constexpr std::string_view TEMP_PREFIX = ".cw-write-";
// Data files hold the player's own records (an account identifier among them): owner only.
constexpr mode_t FILE_MODE = 0600;

// Judges one part between slashes. Bytes from 0x80 up pass, so UTF-8 names work.
bool IsValidPart(std::string_view part) {
    if (part.empty() || part == "." || part == ".." || part.starts_with(TEMP_PREFIX)) return false;
    return std::none_of(part.begin(), part.end(), [](char ch) {
        // Where `char` is signed, a UTF-8 byte such as 0xC3 is negative and would count as below
        // 0x20 without this cast.
        const auto c = static_cast<unsigned char>(ch);
        return c < 0x20 || c == 0x7f || c == '\\';
    });
}

// One `write` may take fewer bytes than it was given: if it takes 4 of 10, the next round offers
// the other 6. A call interrupted by a signal is simply repeated.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(size_t(written));
    }
    return true;
}

// Makes the rename of a file in `folder` survive a power cut.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Not reported: the rename has already happened, and only its durability is in question.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool MakeFolder(const fs::path& folder, std::string_view forName) {
    std::error_code error;
    fs::create_directories(folder, error);
    // Judged by `error`, because `create_directories` also returns false when the folder was
    // already there.
    if (error) Log::Warn("Could not make the folder for {}: {}", forName, error.message());
    return !error;
}

} // namespace

Files::Files(fs::path root) : _root(std::move(root)) { RemoveStaleTemporaries(); }

void Files::RemoveStaleTemporaries() {
    std::error_code error;
    // A root that does not exist yet is normal before the first write, so this ends without a
    // warning.
    if (!fs::is_directory(_root, error)) return;
    const auto staleBefore = fs::file_time_type::clock::now() - std::chrono::seconds(STALE_AFTER);
    int removed = 0;
    for (auto it = fs::recursive_directory_iterator(_root, fs::directory_options::skip_permission_denied, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        // Kept apart from the loop's `error`, so a file that vanishes during the walk does not end
        // it.
        std::error_code ignored;
        if (!it->path().filename().string().starts_with(TEMP_PREFIX) || !it->is_regular_file(ignored)) continue;
        if (it->last_write_time(ignored) < staleBefore && fs::remove(it->path(), ignored)) ++removed;
    }
    if (removed) Log::Info("Removed {} unfinished write(s) left in the data folder", removed);
}

// Checks part by part: "a/b" gives "a", then "b". "/a", "a/" and "a//b" each give an empty part
// and are refused. Refusing a leading slash matters, since joining an absolute path to the root
// would replace the root.
bool Files::IsValidName(std::string_view name) {
    if (name.empty()) return false;
    size_t start = 0;
    while (true) {
        const size_t slash = name.find('/', start);
        // For the last part `slash` is `npos`, and `substr` cuts the oversized length to what is
        // left.
        if (!IsValidPart(name.substr(start, slash - start))) return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

// The one way from a name to a path. `allowRoot` lets "" stand for the root; only `List` and
// `FolderExists` ask for that.
std::optional<fs::path> Files::Resolve(std::string_view name, bool allowRoot) const {
    if (allowRoot && name.empty()) return _root;
    if (!IsValidName(name)) {
        Log::Warn("Refused the file name '{}'", name);
        return std::nullopt;
    }
    return _root / fs::path(std::string(name));
}

std::optional<fs::path> Files::PathOf(std::string_view name) const { return Resolve(name); }

std::optional<std::string> Files::Read(std::string_view name) const {
    const auto path = Resolve(name);
    if (!path) return std::nullopt;
    const int fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A missing file is an ordinary answer and stays silent. ENOTDIR is the same case:
        // "3.txt/x" when "3.txt" is a file.
        if (errno != ENOENT && errno != ENOTDIR) Log::Warn("Could not read {}: {}", name, std::strerror(errno));
        return std::nullopt;
    }
    std::string bytes;
    char buffer[64 * 1024];
    while (true) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            Log::Warn("Could not read {}: {}", name, std::strerror(errno));
            ::close(fd);
            // The bytes read so far are dropped, so a caller never takes part of a file for the
            // whole. An empty file, in contrast, gives an empty string.
            return std::nullopt;
        }
        if (got == 0) break;
        bytes.append(buffer, size_t(got));
    }
    ::close(fd);
    return bytes;
}

bool Files::Write(std::string_view name, std::string_view bytes) {
    const auto path = Resolve(name);
    if (!path) return false;
    const fs::path folder = path->parent_path();
    if (!MakeFolder(folder, name)) return false;

    // In the target's own folder, because `rename` cannot cross file systems. `mkostemp` then puts
    // the real name over the X's in `temp`.
    std::string temp = (folder / TEMP_PREFIX).string() + "XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        Log::Warn("Could not write {}: {}", name, std::strerror(errno));
        return false;
    }
    int failure = 0; // the first error, for the message
    // The sync must come before the rename, or a power cut could leave the new name on contents
    // that never reached the disk. The chain stops at the first failure, so `errno` belongs to
    // that step.
    if (::fchmod(fd, FILE_MODE) != 0 || !WriteAll(fd, bytes) || ::fsync(fd) != 0) failure = errno ? errno : EIO;
    if (::close(fd) != 0 && !failure) failure = errno ? errno : EIO;
    if (!failure && ::rename(temp.c_str(), path->c_str()) != 0) failure = errno ? errno : EIO;
    if (failure) {
        Log::Warn("Could not write {}: {}", name, std::strerror(failure));
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

// Writes in place without a sync, so a crash can leave part of `bytes` at the end. `FILE_MODE`
// applies only when this call creates the file.
bool Files::Append(std::string_view name, std::string_view bytes) {
    const auto path = Resolve(name);
    if (!path || !MakeFolder(path->parent_path(), name)) return false;
    const int fd = ::open(path->c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, FILE_MODE);
    bool ok = fd >= 0 && WriteAll(fd, bytes);
    // `close` stands on the left so that it runs even after a failed write.
    if (fd >= 0) ok = (::close(fd) == 0) && ok;
    if (!ok) Log::Warn("Could not add to {}: {}", name, std::strerror(errno));
    return ok;
}

bool Files::Exists(std::string_view name) const {
    const auto path = Resolve(name);
    std::error_code error;
    return path && fs::is_regular_file(*path, error);
}

bool Files::FolderExists(std::string_view folder) const {
    const auto path = Resolve(folder, true);
    std::error_code error;
    return path && fs::is_directory(*path, error);
}

bool Files::Delete(std::string_view name) {
    const auto path = Resolve(name);
    std::error_code error;
    // Without the regular file check, `fs::remove` would also take an empty folder.
    if (!path || !fs::is_regular_file(*path, error)) return false;
    if (!fs::remove(*path, error)) {
        Log::Warn("Could not delete {}: {}", name, error.message());
        return false;
    }
    return true;
}

bool Files::DeleteFolder(std::string_view folder) {
    const auto path = Resolve(folder); // never the root
    std::error_code error;
    if (!path || !fs::is_directory(*path, error)) return false;
    fs::remove_all(*path, error);
    if (error) Log::Warn("Could not delete the folder {}: {}", folder, error.message());
    return !error;
}

bool Files::Move(std::string_view from, std::string_view to) {
    const auto source = Resolve(from);
    const auto target = Resolve(to);
    std::error_code error;
    if (!source || !target || !fs::is_regular_file(*source, error)) return false;
    // Made only once the source is known to exist, so a move of a missing file leaves no new
    // folder behind.
    if (!MakeFolder(target->parent_path(), to)) return false;
    fs::rename(*source, *target, error);
    if (error) {
        Log::Warn("Could not move {} to {}: {}", from, to, error.message());
        return false;
    }
    SyncFolder(target->parent_path());
    return true;
}

// The names come without `folder`, so a caller must put it in front again before passing one to
// `Read`.
std::vector<std::string> Files::List(std::string_view folder) const {
    std::vector<std::string> names;
    const auto path = Resolve(folder, true);
    std::error_code error;
    if (!path || !fs::is_directory(*path, error)) return names;
    for (auto it = fs::directory_iterator(*path, error); !error && it != fs::directory_iterator();
         it.increment(error)) {
        std::string name = it->path().filename().string();
        if (it->is_regular_file(error) && !name.starts_with(TEMP_PREFIX)) names.push_back(std::move(name));
    }
    // Directory order is unspecified. This order goes by bytes, so "10.txt" comes before "2.txt".
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> ReadFileAt(const std::filesystem::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt; // a folder opens, but reads as nothing
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    // For an empty file this sets the fail bit on `bytes`, which is not checked, so the result is
    // an empty string.
    bytes << file.rdbuf();
    if (file.bad()) return std::nullopt;
    return std::move(bytes).str();
}

} // namespace engine
