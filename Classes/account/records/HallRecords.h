#pragma once

// What the hall server tells a logged-in player, and the few answers to it. Where a record has a `...Length` field,
// that many bytes of text follow the record.

#include <array>

#include "net/Wire.h"

constexpr uint16_t kMainHallInfo = 54;
constexpr uint16_t kMainHallChat = 55;
constexpr uint16_t kMainHallTrade = 58;
constexpr uint16_t kMainHallRanking = 72;

/// How many of each of the ten kinds of property a player owns.
using PropertyCounts = std::array<int32_t, 10>;

// Main 54: notices

/// An announcement.
struct ZJH_MainHall_GongGaoXini {
    static constexpr CMD_Command kCommand{kMainHallInfo, 150};
    uint32_t id = 0;
    int32_t first = 0;
    int32_t contentLength = 0;
    int32_t kind = 0;
    FixedText<32> title;
};
WIRE_SIZE(ZJH_MainHall_GongGaoXini, 48);

/// What message-centre items and task items look like.
struct HallListItem {
    uint32_t id = 0;
    int32_t first = 0;
    int32_t second = 0;
    int32_t flag = 0;
    int32_t extraLength = 0;
    FixedText<32> title;
    FixedText<32> text;
};
WIRE_OFFSET(HallListItem, title, 20);

struct ZJH_MainHall_MessageCenter_Data : HallListItem {
    static constexpr CMD_Command kCommand{kMainHallInfo, 161};
};
WIRE_SIZE(ZJH_MainHall_MessageCenter_Data, 84);

struct ZJH_MainHall_GameTaskItemCenter_Data : HallListItem {
    static constexpr CMD_Command kCommand{kMainHallInfo, 173};
};
WIRE_SIZE(ZJH_MainHall_GameTaskItemCenter_Data, 84);

/// Requests without a payload.
constexpr CMD_Command kQueryMessageList{kMainHallInfo, 160};
constexpr CMD_Command kQueryTaskList{kMainHallInfo, 170};
constexpr CMD_Command kQueryNewestUpdateUrl{kMainHallInfo, 901};

struct CMD_MainHall_MessagesEnd {
    static constexpr CMD_Command kCommand{kMainHallInfo, 163};
};

struct CMD_MainHall_TasksEnd {
    static constexpr CMD_Command kCommand{kMainHallInfo, 174};
};

struct CMD_MainHall_ClientTipWord {
    static constexpr CMD_Command kCommand{kMainHallInfo, 251};
    uint32_t textLength = 0;
};
WIRE_SIZE(CMD_MainHall_ClientTipWord, 4);

struct CMD_MainHall_MoreGameTip {
    static constexpr CMD_Command kCommand{kMainHallInfo, 611};
    int32_t first = 0;
    int32_t second = 0;
    int32_t reserved1 = 0;
    int32_t third = 0;
    int32_t reserved2 = 0;
    FixedText<49> text;
    uint8_t reserved3[51]{};
};
WIRE_SIZE(CMD_MainHall_MoreGameTip, 120);
WIRE_OFFSET(CMD_MainHall_MoreGameTip, text, 20);

struct CMD_MainHall_NewestUpdateUrl {
    static constexpr CMD_Command kCommand{kMainHallInfo, 904};
    FixedText<100> url;
};
WIRE_SIZE(CMD_MainHall_NewestUpdateUrl, 100);

// Main 54: the player

struct ZJH_MainHall_UserCenter_DetailInfoData {
    static constexpr CMD_Command kCommand{kMainHallInfo, 212};
    uint32_t userId = 0;
    int32_t sex = 0;
    uint32_t money = 0;
    int32_t diamonds = 0;
    int32_t exchangeTickets = 0;
    uint16_t faceId = 0;
    uint8_t reserved[6]{};
    FixedText<32> nickname;
    FixedText<32> underwrite;
    FixedText<48> contact;
    std::array<int32_t, 8> cardCounter{};
    PropertyCounts counts{};
};
WIRE_SIZE(ZJH_MainHall_UserCenter_DetailInfoData, 212);
WIRE_OFFSET(ZJH_MainHall_UserCenter_DetailInfoData, nickname, 28);
WIRE_OFFSET(ZJH_MainHall_UserCenter_DetailInfoData, cardCounter, 140);

struct CMD_MainHall_UserHeadImgUrl {
    static constexpr CMD_Command kCommand{kMainHallInfo, 1198};
    uint32_t userId = 0;
    int32_t sex = 0;
    int32_t reserved = 0;
    int32_t urlLength = 0;
};
WIRE_SIZE(CMD_MainHall_UserHeadImgUrl, 16);

/// The network address from which the server sees a user.
struct CMD_MainHall_ServerIPByKey {
    static constexpr CMD_Command kCommand{kMainHallInfo, 1214};
    uint32_t userId = 0;
    FixedText<40> address;
};
WIRE_SIZE(CMD_MainHall_ServerIPByKey, 44);

/// The player's standing with the promoters.
struct CMD_MainHall_TuiguangYuanState {
    static constexpr CMD_Command kCommand{kMainHallInfo, 1319};
    int32_t reserved1 = 0;
    int32_t boundPromoterId = 0;
    int32_t needInput = 0;
    int32_t showShop = 0;
    int32_t parameter = 0;
    int32_t reserved2[3]{};
};
WIRE_SIZE(CMD_MainHall_TuiguangYuanState, 32);

// Main 54: balances

struct CMD_MainHall_PropertyCounts {
    static constexpr CMD_Command kCommand{kMainHallInfo, 221};
    uint32_t userId = 0;
    PropertyCounts counts{};
};
WIRE_SIZE(CMD_MainHall_PropertyCounts, 44);

struct CMD_MainHall_DiamondCount {
    static constexpr CMD_Command kCommand{kMainHallInfo, 231};
    uint32_t userId = 0;
    int32_t diamonds = 0;
};
WIRE_SIZE(CMD_MainHall_DiamondCount, 8);

struct CMD_MainHall_MoneyCount {
    static constexpr CMD_Command kCommand{kMainHallInfo, 261};
    uint32_t userId = 0;
    uint32_t money = 0;
};
WIRE_SIZE(CMD_MainHall_MoneyCount, 8);

struct CMD_MainHall_WealthInfo {
    static constexpr CMD_Command kCommand{kMainHallInfo, 264};
    uint32_t userId = 0;
    uint32_t money = 0;
    int32_t diamonds = 0;
    int32_t exchangeTickets = 0;
};
WIRE_SIZE(CMD_MainHall_WealthInfo, 16);

/// The room cards.
struct CMD_MainHall_JifenPaiCount {
    static constexpr CMD_Command kCommand{kMainHallInfo, 891};
    uint32_t userId = 0;
    int32_t roomCards = 0;
};
WIRE_SIZE(CMD_MainHall_JifenPaiCount, 8);

/// The card-counter data.
struct CMD_MainHall_VipJipaiQiPurseCount {
    static constexpr CMD_Command kCommand{kMainHallInfo, 461};
    std::array<int32_t, 8> first{};
    PropertyCounts second{};
};
WIRE_SIZE(CMD_MainHall_VipJipaiQiPurseCount, 72);

// Main 54: rewards

/// A random gift pack. Word 0 is its id.
struct CMD_MainHall_SuijiLibao {
    static constexpr CMD_Command kCommand{kMainHallInfo, 441};
    std::array<int32_t, 12> words{};
    uint8_t reserved[40]{};
};
WIRE_SIZE(CMD_MainHall_SuijiLibao, 88);

/// How many bankruptcy subsidies the player has had today, and may have.
struct CMD_MainHall_PochanBuzhuInfo {
    static constexpr CMD_Command kCommand{kMainHallInfo, 478};
    int32_t usedToday = 0;
    int32_t allowedToday = 0;
};
WIRE_SIZE(CMD_MainHall_PochanBuzhuInfo, 8);

struct CMD_MainHall_PochanBuzhuPaid {
    static constexpr CMD_Command kCommand{kMainHallInfo, 484};
    int32_t reserved = 0;
    int32_t amount = 0;
    uint32_t money = 0;
    int32_t usedToday = 0;
    int32_t allowedToday = 0;
};
WIRE_SIZE(CMD_MainHall_PochanBuzhuPaid, 20);

/// A shorter payload is a failure too, with reason 0.
struct CMD_MainHall_PochanBuzhuFailed {
    static constexpr CMD_Command kCommand{kMainHallInfo, 487};
    int32_t reserved = 0;
    int32_t reason = 0;
};
WIRE_SIZE(CMD_MainHall_PochanBuzhuFailed, 8);

/// `dayCount` signed days follow as int32, and then one more word that must be there but is not read.
struct CMD_MainHall_SignCalendar {
    static constexpr CMD_Command kCommand{kMainHallInfo, 881};
    int32_t reserved1 = 0;
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    int32_t reserved2[4]{};
    int32_t dayCount = 0;
};
WIRE_SIZE(CMD_MainHall_SignCalendar, 36);

/// The seven-day sign-in.
struct CMD_MainHall_QitianSign {
    static constexpr CMD_Command kCommand{kMainHallInfo, 1011};
    uint32_t userId = 0;
    int32_t first = 0;
    int32_t second = 0;
};
WIRE_SIZE(CMD_MainHall_QitianSign, 12);

// Main 54: the anti-abuse device check

/// Client to server.
struct CMD_MainHall_FangShuaQuery {
    static constexpr CMD_Command kCommand{kMainHallInfo, 941};
    uint32_t userId = 0;
    int32_t hasSavedUuid = 0;
};
WIRE_SIZE(CMD_MainHall_FangShuaQuery, 8);

struct CMD_MainHall_FangShuaUUID {
    static constexpr CMD_Command kCommand{kMainHallInfo, 945};
    int32_t reserved = 0;
    FixedText<52> uuid;
};
WIRE_SIZE(CMD_MainHall_FangShuaUUID, 56);

/// Client to server.
struct CMD_MainHall_FangShuaDeviceInfo {
    static constexpr CMD_Command kCommand{kMainHallInfo, 955};
    uint32_t userId = 0;
    FixedText<32> imsi;
    FixedText<32> deviceId;
    FixedText<50> uuid;
    uint8_t reserved[2]{};
    int32_t date = 0;  ///< Local, in the decimal digits YYYYMMDD.
    int32_t time = 0;  ///< Local, in the decimal digits HHMMSS.
};
WIRE_SIZE(CMD_MainHall_FangShuaDeviceInfo, 128);
WIRE_OFFSET(CMD_MainHall_FangShuaDeviceInfo, date, 120);

// Main 55: friend chat and broadcasts

struct ZJH_MainHall_ChatMsgItemTime {
    int32_t year = 0;
    uint8_t month = 0;  ///< 1 to 12.
    uint8_t day = 0;
    uint8_t hour = 0;
    uint8_t minute = 0;
    uint8_t second = 0;
    uint8_t reserved[3]{};
};
WIRE_SIZE(ZJH_MainHall_ChatMsgItemTime, 12);

struct CMD_MainHall_ChatSendAck {
    static constexpr CMD_Command kCommand{kMainHallChat, 206};
    int32_t signKey = 0;
    uint32_t from = 0;
    uint32_t to = 0;
    ZJH_MainHall_ChatMsgItemTime time;
};
WIRE_SIZE(CMD_MainHall_ChatSendAck, 24);

struct CMD_MainHall_UnreadChatItem {
    static constexpr CMD_Command kCommand{kMainHallChat, 207};
    uint32_t messageId = 0;
    uint32_t from = 0;
    uint32_t to = 0;
    int32_t signKey = 0;
    int32_t reserved = 0;
    ZJH_MainHall_ChatMsgItemTime time;
    int32_t textLength = 0;
};
WIRE_SIZE(CMD_MainHall_UnreadChatItem, 36);
WIRE_OFFSET(CMD_MainHall_UnreadChatItem, time, 20);

/// Client to server.
struct CMD_MainHall_ChatItemAck {
    static constexpr CMD_Command kCommand{kMainHallChat, 208};
    uint32_t messageId = 0;
    uint32_t from = 0;
    uint32_t to = 0;
};
WIRE_SIZE(CMD_MainHall_ChatItemAck, 12);

struct CMD_MainHall_FriendGiftSent {
    static constexpr CMD_Command kCommand{kMainHallChat, 211};
    uint32_t from = 0;
    uint32_t to = 0;
    int32_t first = 0;
    int32_t second = 0;
    int32_t reserved = 0;
};
WIRE_SIZE(CMD_MainHall_FriendGiftSent, 20);

struct CMD_MainHall_SystemBroadcast {
    static constexpr CMD_Command kCommand{kMainHallChat, 231};
    int32_t maxShowings = 0;
    int32_t reserved = 0;
    int32_t textLength = 0;
};
WIRE_SIZE(CMD_MainHall_SystemBroadcast, 12);

/// A player invites everybody to a room. It comes under either command.
struct CMD_MainHall_UserBroadcast {
    static constexpr CMD_Command kCommand{kMainHallChat, 315};
    static constexpr CMD_Command kOtherCommand{kMainHallChat, 319};
    uint32_t sender = 0;
    uint8_t reserved[8]{};
    FixedText<32> nickname;
    FixedText<32> roomNumber;
};
WIRE_SIZE(CMD_MainHall_UserBroadcast, 76);

// Main 58: trade results

/// A quick purchase went through.
struct CMD_Trade_FastGoumai_Success {
    static constexpr CMD_Command kCommand{kMainHallTrade, 302};
    uint32_t userId = 0;
    int32_t first = 0;
    int32_t second = 0;
};
WIRE_SIZE(CMD_Trade_FastGoumai_Success, 12);

struct CMD_Trade_PropertyCounts {
    static constexpr CMD_Command kCommand{kMainHallTrade, 472};
    uint32_t userId = 0;
    int32_t reserved[2]{};
    PropertyCounts counts{};
    uint32_t money = 0;
};
WIRE_SIZE(CMD_Trade_PropertyCounts, 56);

/// The balances after a payment.
struct CMD_Trade_PayResult {
    static constexpr CMD_Command kCommand{kMainHallTrade, 561};
    uint32_t userId = 0;
    int32_t reserved1[3]{};
    uint32_t money = 0;
    int32_t diamonds = 0;
    int32_t roomCards = 0;
    int32_t reserved2[2]{};
    int32_t first = 0;
    int32_t second = 0;
    uint8_t reserved3[164]{};
};
WIRE_SIZE(CMD_Trade_PayResult, 208);
WIRE_OFFSET(CMD_Trade_PayResult, money, 16);
WIRE_OFFSET(CMD_Trade_PayResult, first, 36);

// Main 72: rankings

/// The player's show of admiration for another was accepted. No payload is read.
constexpr CMD_Command kAdmirationAccepted{kMainHallRanking, 231};
