#pragma once

// Buying room cards: the order (dingdan) before the payment, and the reports after it.

#include "account/records/HallRecords.h"

/// The product group of the room cards, and the price numbers of its items 1 to 4.
constexpr int32_t kRoomCardGroup = 37;
constexpr int32_t kRoomCardPacks[] = {6, 30, 88, 178};

/// Nothing for what the shop does not sell.
constexpr std::optional<int32_t> priceNumberOf(int32_t group, int32_t item) {
    if (group != kRoomCardGroup || item < 1 || item > std::ssize(kRoomCardPacks)) return std::nullopt;
    return kRoomCardPacks[item - 1];
}

/// The hall's logon notice, on which a request for an order number goes out again.
struct CMD_MainHall_LogonInfoNotify {
    static constexpr CMD_Command kCommand{53, 102};
};

/// Asks for an order number.
struct CMD_Trade_Query_Dingdan {
    static constexpr CMD_Command kCommand{kMainHallTrade, 889};
    uint32_t userId = 0;
    int32_t alwaysTwo = 2;
    int32_t gameVersion = 0;
    int32_t reserved1[4]{};
    int32_t priceNumber = 0;
    int32_t priceInFen = 0;
    int32_t orderId = 0;  ///< The client's own count.
    int32_t channelId = 0;
    int32_t group = 0;
    int32_t item = 0;
    int32_t option = 0;
    int32_t productId = 0;
    FixedText<100> appId;
    FixedText<200> appKey;
    FixedText<20> channelName;
    FixedText<20> carrier;
    FixedText<50> always2036{"2036"};
    FixedText<20> extraText;
    uint8_t reserved2[10]{};
};
WIRE_SIZE(CMD_Trade_Query_Dingdan, 480);
WIRE_OFFSET(CMD_Trade_Query_Dingdan, appId, 60);
WIRE_OFFSET(CMD_Trade_Query_Dingdan, always2036, 400);

struct CMD_Trade_Dingdan {
    static constexpr CMD_Command kCommand{kMainHallTrade, 891};
    int32_t reserved = 0;
    int32_t orderId = 0;
    int32_t interfaceType = 0;  ///< The payment interface to use.
    FixedText<100> externalOrderNumber;
    FixedText<100> privateInfo;
    FixedText<100> notifyUrl;
    int32_t tailValues[2]{};
    FixedText<52> tailText;
};
WIRE_SIZE(CMD_Trade_Dingdan, 372);
WIRE_OFFSET(CMD_Trade_Dingdan, notifyUrl, 212);

struct CMD_Trade_Dingdan_Refused {
    static constexpr CMD_Command kCommand{kMainHallTrade, 893};
};

/// An order was paid. It comes again and again; the server credits it once and answers with CMD_Trade_PayResult.
struct CMD_Trade_PayResult_Report {
    static constexpr CMD_Command kCommand{kMainHallTrade, 708};
    uint32_t userId = 0;
    int32_t interfaceType = 0;
    int32_t priceNumber = 0;
    int32_t productId = 0;
    int32_t priceInFen = 0;
    int32_t orderId = 0;
    FixedText<100> externalOrderNumber;
    int32_t channelId = 0;
    int32_t group = 0;
    int32_t item = 0;
    int32_t reserved1[2]{};
    int32_t paymentExtra = 0;  ///< From the payment's result; in the first report only.
    int32_t isFirst = 0;
    uint8_t reserved2[152]{};
};
WIRE_SIZE(CMD_Trade_PayResult_Report, 304);
WIRE_OFFSET(CMD_Trade_PayResult_Report, paymentExtra, 144);

struct CMD_Trade_PayFailure_Report {
    static constexpr CMD_Command kCommand{kMainHallTrade, 709};
    uint32_t userId = 0;
    int32_t interfaceType = 0;
    int32_t alwaysThree = 3;
    int32_t orderId = 0;
    FixedText<100> externalOrderNumber;
    int32_t channelId = 0;
};
WIRE_SIZE(CMD_Trade_PayFailure_Report, 120);
