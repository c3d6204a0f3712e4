/*
 * Reads, writes, measures and deletes files as raw bytes. Methods that take a name put the
 * writable folder in front of it, without adding a separator, while the others expect a full path.
 * A failed read gives an empty optional and a failed write gives false.
 */
#include "app/TDInvFileUtils.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/DebugLog.h"

using namespace engine;

namespace {

// The view owns nothing and is valid only as long as the bytes behind it.
std::string_view asCharacters(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

std::string TDInvFileUtils::GetWritePath() {
    return files::writableFolder();
}

std::optional<TDInvFileUtils::Buffer> TDInvFileUtils::getFileBufByName(const std::string& name) {
    return ReadFullNameFfileBu(GetWritePath() + name);
}

// The handler covers the whole body, so running out of memory ends like a file that cannot be
// opened.
std::optional<TDInvFileUtils::Buffer> TDInvFileUtils::ReadFullNameFfileBu(const std::string& path) try {
    const std::optional<std::string> content = files::read(path);
    if (!content) {
        log::debug(kLogTag, "open file error.");
        return std::nullopt;
    }
    log::debug(kLogTag, "count the file content len = %d", static_cast<int>(content->size()));
    return Buffer(content->begin(), content->end());
} catch (const std::bad_alloc&) {
    log::debug(kLogTag, "malloc space is not enough.");
    return std::nullopt;
}

// Gives the whole piece or nothing: of 1000 bytes, offset 900 with size 100 is read, but size 101
// is refused. Subtracting the offset avoids the overflow that adding it to the size could cause.
std::optional<TDInvFileUtils::Buffer> TDInvFileUtils::ReadFullNameFfileBu2(const std::string& path, int64_t offset,
                                                                           int64_t size) {
    // Past the end, bytes that were never read would go out in a voice piece to the server.
    if (size <= 0 || offset < 0 || size > GetFileSize(path) - offset) return std::nullopt;
    Buffer bytes(size);
    std::ifstream file(path, std::ios::binary);
    if (!file.seekg(offset).read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}

int64_t TDInvFileUtils::GetFileSize(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // A missing file counts as 0 bytes, just like an empty one.
    return error ? 0 : static_cast<int64_t>(size);
}

bool TDInvFileUtils::IsFileExist(const std::string& path) {
    // Asks for read permission, so an unreadable file counts as absent.
    return access(path.c_str(), R_OK) == 0;
}

void TDInvFileUtils::DeleteFile(const std::string& name) {
    DeleteFileFullname(GetWritePath() + name);
}

void TDInvFileUtils::DeleteFileFullname(const std::string& path) {
    unlink(path.c_str());
}

bool TDInvFileUtils::saveFileBuf(std::span<const uint8_t> bytes, const std::string& name, Flush flush) {
    return files::write(GetWritePath() + name, asCharacters(bytes), flush);
}

bool TDInvFileUtils::saveFileBuf2(const std::string& path, int64_t offset, std::span<const uint8_t> bytes) {
    if (offset < 0) return false;
    // The offset only chooses between starting afresh at 0 and appending, so pieces have to come
    // in order.
    std::ofstream file(path, std::ios::binary | (offset == 0 ? std::ios::trunc : std::ios::app));
    // Without the flush, a write error could show up only after the result was given.
    return (file << asCharacters(bytes)).flush().good();
}
