#pragma once

// The record files that remember the player and the servers between runs.

#include "net/Wire.h"

/// How a player logged in.
constexpr int32_t kLoginTypeGuest = 0;
constexpr int32_t kLoginTypeWeChat = 1;

/// "slogin.dat". In the file the password field is enciphered, and binary.
struct SavedLoginRecord {
    int32_t userId = 0;
    FixedText<50> account;
    FixedText<50> password;
    int32_t loginType = 0;
    FixedText<50> unionId;
    uint8_t reserved[2]{};
};
WIRE_SIZE(SavedLoginRecord, 160);
WIRE_OFFSET(SavedLoginRecord, loginType, 104);

/// A local date, counted as in `std::tm`.
struct SavedDate {
    int32_t yearsSince1900 = 0;
    int32_t month = 0;  ///< 0 to 11.
    int32_t day = 0;    ///< 1 to 31.

    bool operator==(const SavedDate&) const = default;
};

/// "third_platform_login.dat": a WeChat login, good for the day on which it was saved.
struct ThirdPlatformLoginRecord {
    SavedLoginRecord login;
    SavedDate savedOn;
};
WIRE_SIZE(ThirdPlatformLoginRecord, 172);

/// "sloginuserheadimgurl.dat", and one file for each other player: where a head picture came from and now lies.
struct SavedUserHeadImgInfo {
    uint32_t userId = 0;
    FixedText<200> url;
    FixedText<200> path;
};
WIRE_SIZE(SavedUserHeadImgInfo, 404);

/// "severipport.dat" is a row of these.
struct SavedServerAddress {
    int32_t serverId = 0;
    FixedText<20> address;
    int32_t port = 0;
};
WIRE_SIZE(SavedServerAddress, 28);
