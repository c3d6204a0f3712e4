#pragma once

#include <ostream>

#include "net/Wire.h"

/// A payload written out by hand, little-endian, so that a test does not lean on the record it checks:
/// `Payload(44).i32(0, 100001).text(4, "10.0.0.1")`. It starts as zeroes and grows when written past its end.
class Payload {
public:
    explicit Payload(size_t size = 0) : bytes_(size) {}
    explicit Payload(ByteView bytes) : bytes_(bytes.begin(), bytes.end()) {}
    /// Nothing but int32 words.
    static Payload words(std::initializer_list<int64_t> values) { return Payload().i32s(0, values); }

    Payload& u8(size_t offset, int64_t value) { return number(offset, value, 1); }
    Payload& u16(size_t offset, int64_t value) { return number(offset, value, 2); }
    Payload& i32(size_t offset, int64_t value) { return number(offset, value, 4); }
    /// One after the other.
    Payload& i32s(size_t offset, const std::vector<int64_t>& values) {
        for (size_t i = 0; i < values.size(); ++i) i32(offset + 4 * i, values[i]);
        return *this;
    }
    /// Without a NUL of its own.
    Payload& text(size_t offset, std::string_view text) {
        for (const char character : text) u8(offset++, character);
        return *this;
    }
    Payload& put(size_t offset, ByteView bytes) {
        for (const uint8_t byte : bytes) u8(offset++, byte);
        return *this;
    }
    Payload& resize(size_t size) {
        bytes_.resize(size);
        return *this;
    }

    /// Past the end these give 0 and "".
    int32_t i32At(size_t offset) const { return from(offset).read<int32_t>(); }
    std::string textAt(size_t offset, size_t width) const { return from(offset).readText(width); }

    size_t size() const { return bytes_.size(); }
    const Bytes& bytes() const { return bytes_; }
    operator ByteView() const { return bytes_; }
    bool operator==(const Payload&) const = default;

    /// How a failed comparison shows it.
    friend void PrintTo(const Payload& payload, std::ostream* out) {
        *out << payload.size() << " bytes:";
        for (size_t i = 0; i < payload.size(); ++i) {
            const char* digits = "0123456789abcdef";
            *out << (i % 4 == 0 ? " " : "") << digits[payload.bytes_[i] >> 4] << digits[payload.bytes_[i] & 15];
        }
    }

private:
    Payload& number(size_t offset, int64_t value, size_t width) {
        if (bytes_.size() < offset + width) bytes_.resize(offset + width);
        for (size_t i = 0; i < width; ++i) bytes_[offset + i] = static_cast<uint8_t>(value >> (8 * i));
        return *this;
    }

    PayloadReader from(size_t offset) const {
        PayloadReader reader(bytes_);
        reader.take(offset);
        return reader;
    }

    Bytes bytes_;
};
