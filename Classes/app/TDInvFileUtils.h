#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/platform/Files.h"

/// Byte files, by name in the writable folder or by full path. Any thread may call these.
class TDInvFileUtils {
public:
    using Buffer = std::vector<uint8_t>;
    using Flush = engine::files::Flush;

    /// The writable folder, ending in "/".
    static std::string GetWritePath();

    /// The whole of a file in the writable folder.
    static std::optional<Buffer> getFileBufByName(const std::string& name);
    /// The whole of a file.
    static std::optional<Buffer> ReadFullNameFfileBu(const std::string& path);
    /// Exactly `size` bytes from `offset` on, or nothing. Both numbers may have come off the wire.
    static std::optional<Buffer> ReadFullNameFfileBu2(const std::string& path, int64_t offset, int64_t size);

    /// 0 when the file cannot be opened.
    static int64_t GetFileSize(const std::string& path);
    static bool IsFileExist(const std::string& path);

    /// Both are content with a file that is not there.
    static void DeleteFile(const std::string& name);
    static void DeleteFileFullname(const std::string& path);

    /// Replaces a file in the writable folder; a crash or a failure keeps the old one.
    static bool saveFileBuf(std::span<const uint8_t> bytes, const std::string& name, Flush flush = Flush::Yes);
    /// Starts the file anew at offset 0; at any later offset the bytes go to its end.
    static bool saveFileBuf2(const std::string& path, int64_t offset, std::span<const uint8_t> bytes);

    /// The fixed-size record at the start of a file in the writable folder; nothing when the file is shorter.
    template <class Record>
    requires std::has_unique_object_representations_v<Record>
    static std::optional<Record> loadRecord(const std::string& name) {
        const std::optional<Buffer> bytes = getFileBufByName(name);
        if (!bytes || bytes->size() < sizeof(Record)) return std::nullopt;
        Record record;
        std::memcpy(static_cast<void*>(&record), bytes->data(), sizeof record);
        return record;
    }

    template <class Record>
    requires std::has_unique_object_representations_v<Record>
    static bool saveRecord(const Record& record, const std::string& name, Flush flush = Flush::Yes) {
        return saveFileBuf({reinterpret_cast<const uint8_t*>(&record), sizeof record}, name, flush);
    }
};
