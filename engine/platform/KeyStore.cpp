#include "engine/platform/KeyStore.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace engine::keystore {
namespace {

using Key = std::array<uint8_t, crypto_kdf_KEYBYTES>;
using FieldTag = std::array<uint8_t, kFieldOverhead>;

/// Each use has a key of its own, derived from the stored one.
enum class Purpose : uint64_t { Box = 1, FieldTag = 2, FieldCipher = 3 };

std::optional<Key> loadOrMake(const std::string& path) {
    Key key;
    if (const auto stored = files::read(path); stored && stored->size() == key.size()) {
        std::ranges::copy(*stored, key.begin());
        return key;
    }
    crypto_kdf_keygen(key.data());
    if (files::write(path, std::string(key.begin(), key.end()))) return key;
    // A key that is not kept would seal what the next launch cannot open.
    log::error("cannot keep the key in %s: nothing is sealed", path.c_str());
    return std::nullopt;
}

/// Whether the file still holds the key, after writing it again when it did not.
bool stillKept(const std::string& path, const Key& key) {
    const std::string bytes(key.begin(), key.end());
    if (files::read(path) == bytes || files::write(path, bytes)) return true;
    log::error("cannot keep the key in %s again: nothing is sealed", path.c_str());
    return false;
}

enum class Use { Open, Seal };

/// Read once, for as long as the writable folder stays, and tried again while it cannot be kept. A file that went
/// during the run is written again before the key is used, and nothing is sealed while it cannot be, since the next
/// launch would not open what the key sealed.
std::optional<Key> storedKey(Use use) {
    if (sodium_init() < 0) std::abort();  // No source of randomness: nothing can be protected.
    static std::string keptIn;
    static std::optional<Key> kept;
    const std::string path = files::writableFolder() + "keystore.key";
    if (!kept || keptIn != path) {
        kept = loadOrMake(path);
        keptIn = path;
    } else if (!stillKept(path, *kept) && use == Use::Seal) {
        return std::nullopt;
    }
    return kept;
}

Key derive(const Key& stored, Purpose purpose) {
    Key key;
    crypto_kdf_derive_from_key(key.data(), key.size(), static_cast<uint64_t>(purpose), "keystore", stored.data());
    return key;
}

std::optional<Key> keyFor(Purpose purpose, Use use) {
    const std::optional<Key> stored = storedKey(use);
    if (!stored) return std::nullopt;
    return derive(*stored, purpose);
}

struct FieldKeys {
    Key tag, cipher;
};

std::optional<FieldKeys> fieldKeys(Use use) {
    const std::optional<Key> stored = storedKey(use);
    if (!stored) return std::nullopt;
    return FieldKeys{derive(*stored, Purpose::FieldTag), derive(*stored, Purpose::FieldCipher)};
}

// A field has no room for a nonce beside its tag, so the tag of the plain text serves as both (a synthetic IV).
FieldTag tagOf(std::span<const uint8_t> plain, const FieldKeys& keys) {
    FieldTag tag;
    crypto_generichash(tag.data(), tag.size(), plain.data(), plain.size(), keys.tag.data(), keys.tag.size());
    return tag;
}

void applyFieldCipher(std::span<uint8_t> bytes, std::span<const uint8_t> tag, const FieldKeys& keys) {
    std::array<uint8_t, crypto_stream_NONCEBYTES> nonce{};
    std::ranges::copy(tag, nonce.begin());
    crypto_stream_xor(bytes.data(), bytes.data(), bytes.size(), nonce.data(), keys.cipher.data());
}

}  // namespace

std::optional<std::string> seal(std::string_view secret) {
    const std::optional<Key> key = keyFor(Purpose::Box, Use::Seal);
    if (!key) return std::nullopt;
    const std::vector<uint8_t> plain(secret.begin(), secret.end());
    std::vector<uint8_t> box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size());
    randombytes_buf(box.data(), crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(&box[crypto_secretbox_NONCEBYTES], plain.data(), plain.size(), box.data(), key->data());

    std::string hex(box.size() * 2, '\0');
    sodium_bin2hex(hex.data(), hex.size() + 1, box.data(), box.size());
    return hex;
}

std::optional<std::string> open(std::string_view sealed) {
    constexpr size_t kOverhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    std::vector<uint8_t> box(sealed.size() / 2);
    if (box.size() < kOverhead) return std::nullopt;
    const std::optional<Key> key = keyFor(Purpose::Box, Use::Open);
    if (!key || sodium_hex2bin(box.data(), box.size(), sealed.data(), sealed.size(), nullptr, nullptr, nullptr) != 0) {
        return std::nullopt;
    }

    std::vector<uint8_t> plain(box.size() - kOverhead);
    const std::span cipher = std::span(box).subspan(crypto_secretbox_NONCEBYTES);
    if (crypto_secretbox_open_easy(plain.data(), cipher.data(), cipher.size(), box.data(), key->data()) != 0) {
        return std::nullopt;
    }
    return std::string(plain.begin(), plain.end());
}

bool sealField(std::string_view text, std::span<uint8_t> field) {
    std::ranges::fill(field, 0);
    const std::optional<FieldKeys> keys = fieldKeys(Use::Seal);
    if (text.size() + kFieldOverhead > field.size() || !keys) return false;
    const std::span body = field.subspan(kFieldOverhead);
    std::ranges::copy(text, body.begin());
    const FieldTag tag = tagOf(body, *keys);
    std::ranges::copy(tag, field.begin());
    applyFieldCipher(body, tag, *keys);
    return true;
}

std::optional<std::string> openField(std::span<const uint8_t> field) {
    const std::optional<FieldKeys> keys = fieldKeys(Use::Open);
    if (field.size() <= kFieldOverhead || !keys) return std::nullopt;
    std::vector<uint8_t> body(field.begin() + kFieldOverhead, field.end());
    applyFieldCipher(body, field.first(kFieldOverhead), *keys);
    if (sodium_memcmp(tagOf(body, *keys).data(), field.data(), kFieldOverhead) != 0) return std::nullopt;
    return std::string(body.begin(), std::ranges::find(body, 0));
}

}  // namespace engine::keystore
