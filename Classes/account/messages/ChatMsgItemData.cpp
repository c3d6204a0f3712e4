#include "account/messages/ChatMsgItemData.h"

#include "account/messages/ChatMsgDataManager.h"
#include "app/ServerText.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Format.h"

void ChatMsgItemData::GenerateSignKey() {
    signKey = ChatMsgDataManager::GetInstance()->GetNextSignKey();
}

void ChatMsgItemData::InitSendDateTime() {
    const std::tm now = engine::Clock::local();
    time.year = now.tm_year + 1900;
    time.month = now.tm_mon + 1;
    time.day = now.tm_mday;
    time.hour = now.tm_hour;
    time.minute = now.tm_min;
    time.second = now.tm_sec;
}

std::string ChatMsgItemData::GetTimeStr() const {
    return engine::format("%d-%02d-%02d %02d:%02d:%02d", time.year, time.month, time.day, time.hour, time.minute,
                          time.second);
}

std::string ChatMsgItemData::GetDisplayContent() const {
    return mine ? text : GetDisplayTTFString(text);
}
