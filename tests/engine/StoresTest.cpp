#include <array>
#include <filesystem>

#include "engine/platform/Files.h"
#include "engine/platform/KeyStore.h"
#include "engine/platform/Settings.h"
#include "tests/support/GameTest.h"

using namespace engine;
using namespace std::literals;

namespace {

using Stores = GameTest;

TEST_F(Stores, SettingsKeepAnyBytesAndOutliveADamagedFile) {
    for (const std::string& damaged : {"{\"a\":"s, "[1]"s, "{\"a\":1}"s, std::string(100'000, '[')}) {
        files::write(dataFile("settings.json"), damaged);
        EXPECT_EQ(settings::getString("a"), "");
        settings::setString("a", "old");
        settings::setString("b", "\"\0\xFF麻"s);
        settings::setString("a", "new");
        EXPECT_EQ(settings::getString("a"), "new");
        EXPECT_EQ(settings::getString("b"), "\"\0\xFF麻"s);
    }
}

TEST_F(Stores, ASealedSecretOpensOnlyWithItsOwnPrivateKey) {
    const std::string sealed = keystore::seal("a\0b"s);
    EXPECT_NE(sealed, keystore::seal("a\0b"s));
    EXPECT_EQ(keystore::open(sealed), "a\0b"s);
    EXPECT_EQ(keystore::open(keystore::seal("")), "");
    EXPECT_EQ(keystore::open(sealed + "0"), std::nullopt);

    using std::filesystem::perms;
    const std::string keyFile = dataFile("keystore.key");
    EXPECT_EQ(std::filesystem::status(keyFile).permissions(), perms::owner_read | perms::owner_write);
    files::write(keyFile, "damaged");
    EXPECT_EQ(keystore::open(sealed), std::nullopt);
    EXPECT_EQ(keystore::open(keystore::seal("fresh")), "fresh");
}

TEST_F(Stores, AFieldHidesAPasswordAndNoticesEveryChangedByte) {
    const std::string password(34, 'p');
    std::array<uint8_t, 50> field{};
    EXPECT_EQ(keystore::openField(field), std::nullopt);
    EXPECT_FALSE(keystore::sealField(password + "p", field));
    ASSERT_TRUE(keystore::sealField(password, field));
    EXPECT_LT(std::ranges::count(field, 'p'), 10);
    EXPECT_EQ(keystore::openField(field), password);

    ASSERT_TRUE(keystore::sealField("short", field));
    for (uint8_t& byte : field) {
        byte ^= 1;
        EXPECT_EQ(keystore::openField(field), std::nullopt);
        byte ^= 1;
    }
    EXPECT_EQ(keystore::openField(field), "short");
}

}  // namespace
