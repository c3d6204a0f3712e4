#pragma once

// What the hall connection keeps of the server's messages. Words named by their place mean nothing to the client.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

/// Where one of the other services is found.
struct ServerIDAddressInfo {
    int serverId = 0;
    std::string name;
    std::string address;
    int port = 0;
};

/// An announcement.
struct GongGaoXini {
    /// The content of these kinds is text, text, and the address of a page.
    enum Kind : int32_t { kText = 1, kOtherText = 11, kWebPage = 101 };

    uint32_t id = 0;
    int32_t first = 0;
    int32_t kind = 0;
    std::string title;
    std::string content;
};

/// An item of the message centre.
struct MessageContentData {
    uint32_t id = 0;
    int32_t first = 0;
    int32_t second = 0;
    std::string title;
    std::string text;
    std::string extra;
    int32_t flag = 0;
};
using GameTaskItemData = MessageContentData;

struct MoreGameTip {
    bool present = false;
    int32_t first = 0;
    int32_t second = 0;
    int32_t third = 0;
    std::string text;
};

/// A random gift pack: twelve words from the server and three of the client's own.
struct SuijiLibaoData {
    enum Word { kId = 0, kLimit = 9, kShown = 12, kBought = 13, kUsed = 14 };

    std::array<int32_t, 15> words{};
};

/// The card-counter data.
struct VipJipaiQiPurseCountAddtionData {
    bool present = false;
    std::array<int32_t, 8> first{};
    std::array<int32_t, 10> second{};
};

/// The sign-in calendar of the current month.
struct QDUserSign_Data {
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    std::vector<int32_t> signedDays;
    bool present = false;

    void ResetSignedDayList(std::vector<int32_t> days) { signedDays = std::move(days); }
};

/// Room for more about a user; no message fills it at present.
struct CUserAddtionalInfo {
    uint32_t userId = 0;
};
