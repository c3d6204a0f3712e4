#pragma once

#include <list>
#include <map>
#include <set>
#include <vector>

#include "account/messages/ChatMsgItemData.h"

/// The messages exchanged with one peer.
struct DestUserAllChatItemData {
    std::list<ChatMsgItemData> messages;  ///< In order of arrival.
    std::set<uint32_t> receivedIds;
    std::vector<ChatMsgItemData*> unsent;
};

/// The friend chat, by peer. Its messages live as long as the process. Engine thread only.
class ChatMsgDataManager {
public:
    static ChatMsgDataManager* GetInstance();

    int32_t GetNextSignKey() { return nextSignKey_++; }

    /// Stores a received message, unless it has come before.
    void OnServerResponseUnReadedChatMsgPerItem(const CMD_MainHall_UnreadChatItem& item, const std::string& text);
    /// Marks an own message as delivered.
    void OnServerResponseSendKeyOne(const CMD_MainHall_ChatSendAck& acknowledgement);

    ChatMsgItemData* AddNewSendWord(uint32_t from, uint32_t to, const std::string& text);
    /// Hands out, once, the own messages that still have to be sent to the peer.
    std::vector<ChatMsgItemData*> GetToSendServerMsgListAndRemove(uint32_t peer);
    /// All messages to and from the peer, in order of arrival.
    std::vector<ChatMsgItemData*> RefreshGetTargetUserChatData(uint32_t peer);
    bool CheckUserHasUnreadedMsg(uint32_t peer) const;
    bool CheckHasUnreadedMsg() const;

private:
    ChatMsgDataManager();

    std::map<uint32_t, DestUserAllChatItemData> peers_;
    int32_t nextSignKey_;
};
