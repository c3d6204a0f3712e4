#pragma once

#include <string>

#include "account/records/HallRecords.h"

/// One message of the friend chat.
struct ChatMsgItemData {
    uint32_t messageId = 0;  ///< The server's id of a received message.
    uint32_t from = 0;
    uint32_t to = 0;
    std::string text;
    int32_t signKey = 0;  ///< Pairs an own message with its acknowledgement.
    bool done = false;    ///< An own message was acknowledged; a received one was seen.
    ZJH_MainHall_ChatMsgItemTime time{};
    bool mine = false;

    void GenerateSignKey();
    /// Stamps the message with the local time.
    void InitSendDateTime();
    std::string GetTimeStr() const;
    std::string GetDisplayContent() const;
    /// The player has seen the message.
    void OnViewDispalyed() { done = done || !mine; }
};
