#include "account/messages/ChatMsgDataManager.h"

#include <cstdlib>
#include <utility>

#include "engine/platform/Clock.h"

namespace {

/// Keys start somewhere below this, so that those of an earlier run are unlikely to be taken for ours.
constexpr int kFirstSignKeyRange = 20'000;

bool isUnread(const ChatMsgItemData& message) {
    return !message.mine && !message.done;
}

}  // namespace

ChatMsgDataManager* ChatMsgDataManager::GetInstance() {
    static ChatMsgDataManager instance;
    return &instance;
}

ChatMsgDataManager::ChatMsgDataManager()
    : nextSignKey_(static_cast<int32_t>((engine::Clock::wall().count() + lrand48()) % kFirstSignKeyRange)) {}

void ChatMsgDataManager::OnServerResponseUnReadedChatMsgPerItem(const CMD_MainHall_UnreadChatItem& item,
                                                                const std::string& text) {
    DestUserAllChatItemData& peer = peers_[item.from];
    if (!peer.receivedIds.insert(item.messageId).second) return;
    peer.messages.push_back({.messageId = item.messageId,
                             .from = item.from,
                             .to = item.to,
                             .text = text,
                             .signKey = item.signKey,
                             .time = item.time});
}

void ChatMsgDataManager::OnServerResponseSendKeyOne(const CMD_MainHall_ChatSendAck& acknowledgement) {
    for (ChatMsgItemData* message : RefreshGetTargetUserChatData(acknowledgement.to)) {
        if (message->done || message->from != acknowledgement.from || message->to != acknowledgement.to ||
            message->signKey != acknowledgement.signKey) {
            continue;
        }
        message->done = true;
        message->time = acknowledgement.time;
    }
}

ChatMsgItemData* ChatMsgDataManager::AddNewSendWord(uint32_t from, uint32_t to, const std::string& text) {
    DestUserAllChatItemData& peer = peers_[to];
    peer.messages.push_back({.from = from, .to = to, .text = text, .mine = true});
    ChatMsgItemData* message = &peer.messages.back();
    message->GenerateSignKey();
    message->InitSendDateTime();
    peer.unsent.push_back(message);
    return message;
}

std::vector<ChatMsgItemData*> ChatMsgDataManager::GetToSendServerMsgListAndRemove(uint32_t peer) {
    if (!peers_.contains(peer)) return {};
    return std::exchange(peers_.at(peer).unsent, {});
}

std::vector<ChatMsgItemData*> ChatMsgDataManager::RefreshGetTargetUserChatData(uint32_t peer) {
    if (!peers_.contains(peer)) return {};
    std::vector<ChatMsgItemData*> messages;
    for (ChatMsgItemData& message : peers_.at(peer).messages) messages.push_back(&message);
    return messages;
}

bool ChatMsgDataManager::CheckUserHasUnreadedMsg(uint32_t peer) const {
    return peers_.contains(peer) && std::ranges::any_of(peers_.at(peer).messages, isUnread);
}

bool ChatMsgDataManager::CheckHasUnreadedMsg() const {
    return std::ranges::any_of(peers_, [this](const auto& peer) { return CheckUserHasUnreadedMsg(peer.first); });
}
