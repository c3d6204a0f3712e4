/*
 * Finds resources below the bundle folder, and reads and replaces whole files. The folders are one
 * shared record without a lock, so they must be set before other threads call in. Failures come
 * back as an empty value or false.
 */
#include "engine/platform/Files.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

struct Folders {
    fs::path bundle;
    // The empty first entry adds nothing to the path, so the bundle folder itself is searched
    // before the added ones.
    std::vector<fs::path> search{""};
    std::string writable;
};

// Never destroyed: Java and worker threads use files until the process ends.
Folders& folders() {
    static auto* instance = new Folders;
    return *instance;
}

bool isFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        // The system may store only part of the bytes in one call, so the rest is offered again
        // until none remain.
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written <= 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

void setBundleFolder(const std::string& folder) {
    folders().bundle = fs::absolute(folder);
}

void addSearchPath(const std::string& folder) {
    auto& search = folders().search;
    if (std::ranges::find(search, fs::path(folder)) == search.end()) search.emplace_back(folder);
}

std::string find(const std::string& name) {
    if (name.starts_with('/')) return isFile(name) ? name : "";
    for (const fs::path& folder : folders().search) {
        // Joining with an absolute folder drops what stands before it, so a search path that
        // starts with a slash is used as it is, outside the bundle. The first folder that has the
        // file wins.
        const fs::path path = folders().bundle / folder / name;
        if (isFile(path)) return path;
    }
    return "";
}

bool setWritableFolder(const std::string& folder) {
    std::error_code error;
    // Joining with an empty name adds the closing slash: "/data" becomes "/data/", so callers can
    // append a file name directly.
    const fs::path path = fs::absolute(folder, error) / "";
    // Permissions change only when a folder was created here; an existing one keeps its own.
    if (fs::create_directories(path, error)) fs::permissions(path, fs::perms::owner_all, error);
    folders().writable = path;
    return !error && access(path.c_str(), W_OK | X_OK) == 0;
}

const std::string& writableFolder() {
    return folders().writable;
}

std::optional<std::string> read(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // A file that shrank since its size was taken gives a short read, which counts as failure. An
    // empty file is a success with "".
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool write(const std::string& path, std::string_view bytes, Flush flush) {
    std::string temporary = path + ".XXXXXX";
    // Fills in the X's with a free name. The file lies beside its target because a rename can
    // replace a file in one step only within one file system.
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) return false;
    // The flush comes before the rename, so that the new name does not reach the disk ahead of its
    // content.
    const bool stored = writeAll(descriptor, bytes) && (flush == Flush::No || fsync(descriptor) == 0);
    // Closing stands first so that it happens even after a failed write.
    if (close(descriptor) == 0 && stored && rename(temporary.c_str(), path.c_str()) == 0) return true;
    unlink(temporary.c_str());
    return false;
}

}  // namespace engine::files
