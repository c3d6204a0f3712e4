#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Resources and the writable folder. Folders are set at launch; after that any thread may call these.
namespace engine::files {

/// The folder that search paths start from, and itself the first of them.
void setBundleFolder(const std::string& folder);
/// Appends a folder to those in which resources are looked for.
void addSearchPath(const std::string& folder);
/// Full path of a resource, or "" when there is no such file. A full path stands for itself.
std::string find(const std::string& name);

/// Creates the folder, for its owner only, when it is not there. False when it cannot be written to.
bool setWritableFolder(const std::string& folder);
/// Ends in "/".
const std::string& writableFolder();

/// The whole of a regular file.
std::optional<std::string> read(const std::string& path);
/// Whether a write waits for the disk, which can take several frames. One that does not may be lost in a power cut.
enum class Flush { Yes, No };

/// Replaces a file through a temporary one, so that a crash keeps the old content. Only its owner can read it.
bool write(const std::string& path, std::string_view bytes, Flush flush = Flush::Yes);

}  // namespace engine::files
