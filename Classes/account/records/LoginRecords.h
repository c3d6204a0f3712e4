#pragma once

// Main 45: logging on to the login server, which is the hall server too.

#include "net/Wire.h"

constexpr uint16_t kMainLogon = 45;

/// Ids in the server address table.
constexpr int32_t kRoomServiceServerId = 2661;
constexpr int32_t kVoiceServiceServerId = 2155;

// Client to server

/// Asks which ways of logging in the server offers.
struct CMD_GP_QueryLoginType {
    static constexpr CMD_Command kCommand{kMainLogon, 566};
    int32_t alwaysTwo = 2;
    int32_t alwaysThree = 3;
    int32_t channelId = 0;
    int32_t reserved[2]{};
};
WIRE_SIZE(CMD_GP_QueryLoginType, 20);
WIRE_OFFSET(CMD_GP_QueryLoginType, channelId, 8);

/// Logon with an account that the server issued earlier.
struct CMD_GP_LogonByUserID {
    static constexpr CMD_Command kCommand{kMainLogon, 186};
    uint32_t userId = 0;
    FixedText<32> account;
    FixedText<32> password;
    FixedText<32> deviceId;
    FixedText<32> deviceModel;
    int32_t alwaysOne = 1;
    int32_t channelId = 0;
    int32_t gameVersion = 0;
};
WIRE_SIZE(CMD_GP_LogonByUserID, 144);
WIRE_OFFSET(CMD_GP_LogonByUserID, alwaysOne, 132);

/// Logon of a guest, who is known by the device alone.
struct CMD_GP_LogonByDevice {
    static constexpr CMD_Command kCommand{kMainLogon, 255};
    FixedText<32> deviceId;
    FixedText<32> deviceModel;
    FixedText<32> osVersion;
    FixedText<32> imsi;
    int32_t gameVersion = 0;
    int32_t channelId = 0;
    int32_t reserved = 0;
};
WIRE_SIZE(CMD_GP_LogonByDevice, 140);
WIRE_OFFSET(CMD_GP_LogonByDevice, gameVersion, 128);

/// Logon with a WeChat identity. User id, account and password are those of the saved login, when there is one.
struct CMD_GP_LogonThirdPlatform {
    static constexpr CMD_Command kCommand{kMainLogon, 301};
    uint32_t userId = 0;
    FixedText<32> account;
    FixedText<32> password;
    FixedText<32> deviceId;
    int32_t alwaysOne = 1;
    int32_t channelId = 0;
    int32_t gameVersion = 0;
    int32_t loginType = 0;
    FixedText<50> unionId;
    FixedText<50> nickname;
    uint8_t reserved[48]{};
};
WIRE_SIZE(CMD_GP_LogonThirdPlatform, 264);
WIRE_OFFSET(CMD_GP_LogonThirdPlatform, loginType, 112);
WIRE_OFFSET(CMD_GP_LogonThirdPlatform, nickname, 166);

/// The player's WeChat picture. Sent only as far as the NUL that ends the address.
struct CMD_GP_UploadHeadImgUrl {
    static constexpr CMD_Command kCommand{kMainLogon, 311};
    static constexpr size_t kMinimumSize = 21;
    uint32_t userId = 0;
    int32_t sex = 0;
    uint8_t reserved[12]{};
    FixedText<200> url;
};
WIRE_SIZE(CMD_GP_UploadHeadImgUrl, 220);
WIRE_OFFSET(CMD_GP_UploadHeadImgUrl, url, 20);

// Server to client

struct CMD_GP_LoginTypeInfo {
    static constexpr CMD_Command kCommand{kMainLogon, 587};
    int32_t guestShowType = 0;
    int32_t guestShowParameter = 0;
    int32_t reserved[2]{};
};
WIRE_SIZE(CMD_GP_LoginTypeInfo, 16);

/// The logon is refused. A NUL-terminated text for the player follows; the payload may end anywhere.
struct CMD_GP_LogonFailure {
    static constexpr CMD_Command kCommand{kMainLogon, 261};
    int32_t reserved = 0;
    int32_t clearSavedLogin = 0;
};
WIRE_SIZE(CMD_GP_LogonFailure, 8);

/// The user who has logged on.
struct CMD_DDZ_MainHall_LogonSuccess {
    static constexpr CMD_Command kCommand{kMainLogon, 267};
    uint32_t userId = 0;
    int32_t experience = 0;
    uint32_t money = 0;
    int32_t diamonds = 0;
    int32_t exchangeTickets = 0;
    FixedText<32> password;
    FixedText<32> account;
    FixedText<32> nickname;
    uint16_t faceId = 0;
    FixedText<38> underwrite;
    uint8_t sex = 0;
    uint8_t reserved[3]{};
};
WIRE_SIZE(CMD_DDZ_MainHall_LogonSuccess, 160);
WIRE_OFFSET(CMD_DDZ_MainHall_LogonSuccess, faceId, 116);
WIRE_OFFSET(CMD_DDZ_MainHall_LogonSuccess, sex, 156);

/// Where one of the other services is found.
struct CMD_GP_ServerAddressItem {
    static constexpr CMD_Command kCommand{kMainLogon, 285};
    int32_t serverId = 0;
    FixedText<20> address;
    int32_t port = 0;
    uint8_t reserved[12]{};
};
WIRE_SIZE(CMD_GP_ServerAddressItem, 40);
WIRE_OFFSET(CMD_GP_ServerAddressItem, port, 24);

// These have no payload that the client reads.

struct CMD_GP_ServerAddressEnd {
    static constexpr CMD_Command kCommand{kMainLogon, 289};
};

struct CMD_GP_LogonFinish {
    static constexpr CMD_Command kCommand{kMainLogon, 271};
};

struct CMD_GP_LogonSuccessNotify {
    static constexpr CMD_Command kCommand{kMainLogon, 102};
};

struct CMD_GP_CloseConnection {
    static constexpr CMD_Command kCommand{kMainLogon, 104};
};

/// `textLength` bytes of text follow. The client does not show it.
struct CMD_GP_ClientTipWord {
    static constexpr CMD_Command kCommand{kMainLogon, 112};
    uint32_t textLength = 0;
};
WIRE_SIZE(CMD_GP_ClientTipWord, 4);

// The older logon reply

/// Items follow, each a tagDataDescribe and its bytes.
struct CMD_GP_LogonSuccess {
    uint16_t faceId = 0;
    uint8_t sex = 0;
    uint8_t reserved1 = 0;
    uint32_t userId = 0;
    int32_t reserved2 = 0;
    int32_t experience = 0;
    uint32_t money = 0;
    int32_t diamonds = 0;
    uint8_t reserved3[8]{};
};
WIRE_SIZE(CMD_GP_LogonSuccess, 32);
WIRE_OFFSET(CMD_GP_LogonSuccess, experience, 12);

struct tagDataDescribe {
    enum Type : int32_t { kEnd = 0, kAccount = 3, kPassword = 4, kUnderwrite = 9, kContact = 11 };
    int32_t size = 0;
    int32_t type = kEnd;
};
WIRE_SIZE(tagDataDescribe, 8);
