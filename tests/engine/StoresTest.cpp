/*
 * Checks what settings and sealed secrets keep when their files are damaged, deleted or blocked.
 * The key store seals either to a string or into a field of 50 bytes, both with one key that it
 * reads from its file once and then holds in memory. Tests therefore act on the file first and on
 * the store afterwards, or make it read the key again as a new launch would.
 */
#include <array>
#include <filesystem>
#include <functional>

#include "engine/platform/Files.h"
#include "engine/platform/KeyStore.h"
#include "engine/platform/Settings.h"
#include "tests/support/GameTest.h"
#include "tests/support/NextLaunch.h"

using namespace engine;
using namespace std::literals;

namespace {

using Stores = GameTest;

TEST_F(Stores, SettingsKeepAnyBytesAndOutliveADamagedFile) {
    // A cut-off object, an array where an object belongs, a number where a string is asked for,
    // and nesting deep enough to exhaust a careless recursive parser.
    for (const std::string& damaged : {"{\"a\":"s, "[1]"s, "{\"a\":1}"s, std::string(100'000, '[')}) {
        files::write(dataFile("settings.json"), damaged);
        // From the second round on, this also shows that the rewritten file is read again, as the
        // round before left "new" under this key.
        EXPECT_EQ(settings::getString("a"), "");
        settings::setString("a", "old");
        // The s suffix keeps the bytes after the NUL. \xFF is not valid UTF-8, so the store cannot
        // rely on plain JSON text.
        settings::setString("b", "\"\0\xFF麻"s);
        settings::setString("a", "new");
        EXPECT_EQ(settings::getString("a"), "new");
        EXPECT_EQ(settings::getString("b"), "\"\0\xFF麻"s);
    }
}

/// "x", sealed with a key of zeros and a nonce of zeros.
constexpr const char* kSealedWithZeroKey =
    "000000000000000000000000000000000000000000000000fd2a9a5a9d3fef8c85172c41e527d84792";

TEST_F(Stores, ASealedSecretOpensOnlyWithItsOwnPrivateKey) {
    const std::string sealed = keystore::seal("a\0b"s).value();
    // Sealing one text twice must give two different results.
    EXPECT_NE(sealed, keystore::seal("a\0b"s));
    EXPECT_EQ(keystore::open(sealed), "a\0b"s);
    EXPECT_EQ(keystore::open(keystore::seal("").value()), "");
    EXPECT_EQ(keystore::open(sealed + "0"), std::nullopt);
    EXPECT_EQ(keystore::open(kSealedWithZeroKey), std::nullopt);

    using std::filesystem::perms;
    const std::string keyFile = dataFile("keystore.key");
    // An exact comparison: any right for group or others fails it.
    EXPECT_EQ(std::filesystem::status(keyFile).permissions(), perms::owner_read | perms::owner_write);
    // The key is read once: a file damaged during the run does not change it.
    files::write(keyFile, "damaged");
    EXPECT_EQ(keystore::open(sealed), "a\0b"s);
    EXPECT_EQ(keystore::open(keystore::seal("fresh").value()), "fresh");
}

TEST_F(Stores, AKeyFileLostDuringTheRunIsWrittenAgainForTheNextLaunch) {
    const std::string keyFile = dataFile("keystore.key");
    const std::string first = keystore::seal("first").value();
    for (const auto& lose : std::initializer_list<std::function<void()>>{[&] { std::filesystem::remove(keyFile); },
                                                                         [&] { files::write(keyFile, "damaged"); }}) {
        lose();
        // Sealing puts the lost key back in its file before it returns a result.
        const std::string sealed = keystore::seal("sealed").value();
        std::array<uint8_t, 50> field{};
        std::filesystem::remove(keyFile);
        std::filesystem::create_directory(keyFile);  // Now it cannot be written.
        // While the key cannot be saved, sealing is refused, but opening goes on with the key in
        // memory.
        EXPECT_EQ(keystore::seal("meanwhile"), std::nullopt);
        EXPECT_FALSE(keystore::sealField("meanwhile", field));
        EXPECT_EQ(keystore::open(first), "first");
        std::filesystem::remove(keyFile);
        ASSERT_TRUE(keystore::sealField("field", field));

        // Drops the key in memory, so the three secrets open only if the same key, not a new one,
        // was written back.
        readTheKeyAsTheNextLaunchWould();
        EXPECT_EQ(keystore::open(first), "first");
        EXPECT_EQ(keystore::open(sealed), "sealed");
        EXPECT_EQ(keystore::openField(field), "field");
    }
}

TEST_F(Stores, TheKeyIsReadFromItsFile) {
    // The file is the raw 32 bytes of the key and must be there before the store is first used.
    files::write(dataFile("keystore.key"), std::string(32, '\0'));
    EXPECT_EQ(keystore::open(kSealedWithZeroKey), "x");
}

TEST_F(Stores, NothingIsSealedWithAKeyThatCannotBeKept) {
    std::filesystem::create_directory(dataFile("keystore.key"));
    std::array<uint8_t, 50> field{};
    // Filled with ones so that the count below proves a failed sealField() wipes all 50 bytes.
    field.fill(1);
    EXPECT_EQ(keystore::seal("secret"), std::nullopt);
    EXPECT_FALSE(keystore::sealField("secret", field));
    EXPECT_EQ(std::ranges::count(field, 0), field.size());
    EXPECT_EQ(keystore::open(kSealedWithZeroKey), std::nullopt);
}

TEST_F(Stores, AFieldHidesAPasswordAndNoticesEveryChangedByte) {
    // 34 bytes is the longest password that fits, as sealing takes the other 16 of the 50. One
    // more is refused.
    const std::string password(34, 'p');
    std::array<uint8_t, 50> field{};
    EXPECT_EQ(keystore::openField(field), std::nullopt);
    EXPECT_FALSE(keystore::sealField(password + "p", field));
    ASSERT_TRUE(keystore::sealField(password, field));
    // Left in the clear, the password would give at least 34 matches. A few may turn up by chance.
    EXPECT_LT(std::ranges::count(field, 'p'), 10);
    EXPECT_EQ(keystore::openField(field), password);

    // A short password leaves room unused, and changes there must be noticed too. Each byte is
    // restored before the next is altered, so one at a time is wrong.
    ASSERT_TRUE(keystore::sealField("short", field));
    for (uint8_t& byte : field) {
        byte ^= 1;
        EXPECT_EQ(keystore::openField(field), std::nullopt);
        byte ^= 1;
    }
    EXPECT_EQ(keystore::openField(field), "short");
}

}  // namespace
