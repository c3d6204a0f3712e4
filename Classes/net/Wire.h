#pragma once

// What every wire and file record is made of. Standard library only: the local server shares it.

#include <algorithm>
#include <bit>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

static_assert(std::endian::native == std::endian::little, "records are copied to and from the wire as they are");

/// Main and sub command of a packet.
struct CMD_Command {
    uint16_t main = 0;
    uint16_t sub = 0;

    constexpr auto operator<=>(const CMD_Command&) const = default;
};

constexpr size_t kMaxPayloadSize = 4096;

/// Bytes that somebody else owns.
using ByteView = std::span<const uint8_t>;
using Bytes = std::vector<uint8_t>;

/// Plain data with no hidden padding, so that each of its bytes is one that we wrote.
template <class T>
concept WireRecord = std::has_unique_object_representations_v<T> && !std::is_pointer_v<T>;

template <WireRecord Record>
ByteView bytesOf(const Record& record) {
    return {reinterpret_cast<const uint8_t*>(&record), sizeof record};
}

/// The longest start of a UTF-8 text that has at most `limit` bytes and does not end inside a character.
/// A character cut in half would reach the server and the other players as text that is not UTF-8.
constexpr std::string_view wholeCharacters(std::string_view text, size_t limit) {
    if (text.size() <= limit) return text;
    while (limit > 0 && (text[limit] & 0xC0) == 0x80) --limit;
    return text.substr(0, limit);
}

/// A NUL-padded text field of N bytes. A full one has no NUL.
template <size_t N>
struct FixedText {
    char bytes[N]{};

    std::string str() const { return {bytes, std::find(bytes, bytes + N, '\0')}; }

    /// Stores at most `limit` bytes of whole characters; N - 1 keeps room for a NUL.
    void assign(std::string_view text, size_t limit = N) {
        text = wholeCharacters(text, std::min(limit, N));
        std::fill(std::copy(text.begin(), text.end(), bytes), bytes + N, '\0');
    }
};

/// Reads a payload from the front. Its first failure sticks and later reads give zeroes, so a handler reads
/// straight through and asks `ok()` once.
class PayloadReader {
public:
    explicit PayloadReader(ByteView payload) : rest_(payload) {}

    bool ok() const { return ok_; }
    size_t remaining() const { return rest_.size(); }

    /// `count` may be any number that came off the wire.
    ByteView take(int64_t count) {
        if (!holds(count, 1)) return {};
        const ByteView taken = rest_.first(count);
        rest_ = rest_.subspan(count);
        return taken;
    }

    template <WireRecord Record>
    Record read() {
        return readAtLeast<Record>(sizeof(Record));
    }

    /// For a record that peers may cut short after `minimum` bytes. The fields not sent keep their defaults.
    template <WireRecord Record>
    Record readAtLeast(size_t minimum) {
        Record record{};
        const ByteView bytes = take(std::clamp(remaining(), minimum, sizeof record));
        if (!bytes.empty()) std::memcpy(static_cast<void*>(&record), bytes.data(), bytes.size());
        return record;
    }

    /// `count` may be any number that came off the wire.
    template <WireRecord Item>
    std::vector<Item> readList(int64_t count) {
        std::vector<Item> items(holds(count, sizeof(Item)) ? count : 0);
        for (Item& item : items) item = read<Item>();
        return items;
    }

    /// A text field of `size` bytes, up to its first NUL.
    std::string readText(int64_t size) {
        const ByteView bytes = take(size);
        return {bytes.begin(), std::find(bytes.begin(), bytes.end(), 0)};
    }

private:
    bool holds(int64_t count, size_t itemSize) {
        ok_ = ok_ && count >= 0 && static_cast<uint64_t>(count) <= rest_.size() / itemSize;
        return ok_;
    }

    ByteView rest_;
    bool ok_ = true;
};

/// The record at the front of a payload, or nothing when fewer than `minimum` bytes came.
template <WireRecord Record>
std::optional<Record> readRecord(ByteView payload, size_t minimum = sizeof(Record)) {
    PayloadReader reader(payload);
    const Record record = reader.readAtLeast<Record>(minimum);
    return reader.ok() ? std::optional(record) : std::nullopt;
}

/// A fixed part and the `head.count` items that follow it.
template <WireRecord Head>
struct ListRecord {
    Head head;
    std::vector<typename Head::Item> items;
};

/// Nothing when the count is negative or promises more items than came.
template <WireRecord Head>
std::optional<ListRecord<Head>> readListRecord(ByteView payload) {
    PayloadReader reader(payload);
    const Head head = reader.read<Head>();
    ListRecord<Head> record{head, reader.readList<typename Head::Item>(head.count)};
    return reader.ok() ? std::optional(std::move(record)) : std::nullopt;
}

/// The first `count` items of a record's fixed array, whatever the wire claims `count` to be.
template <class Item, size_t N>
std::span<const Item> firstItems(const Item (&items)[N], int64_t count) {
    return {items, static_cast<size_t>(std::clamp<int64_t>(count, 0, N))};
}

/// Pins a record's layout: WIRE_SIZE(Record, 20); WIRE_OFFSET(Record, chair, 4);
#define WIRE_SIZE(Record, size) static_assert(WireRecord<Record> && sizeof(Record) == (size))
#define WIRE_OFFSET(Record, field, offset) static_assert(offsetof(Record, field) == (offset))
