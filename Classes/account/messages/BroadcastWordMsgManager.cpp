#include "account/messages/BroadcastWordMsgManager.h"

#include <algorithm>

namespace {

constexpr size_t kMaxBroadcasts = 20;
constexpr size_t kMaxInvitations = 50;

}  // namespace

BroadcastWordMsgManager* BroadcastWordMsgManager::GetInstance() {
    static BroadcastWordMsgManager instance;
    return &instance;
}

void BroadcastWordMsgManager::OnRecvedUserBroadcastMsg(uint32_t sender, const std::string& name,
                                                       const std::string& text) {
    add({.kind = BroadcastMsgData::kUser, .sender = sender, .name = name, .text = text});
}

void BroadcastWordMsgManager::OnRecvedSystemBroadcastMsg(const std::string& name, const std::string& text,
                                                         int maxShowings) {
    add({.kind = BroadcastMsgData::kSystem, .maxShowings = maxShowings, .name = name, .text = text});
}

void BroadcastWordMsgManager::add(BroadcastMsgData broadcast) {
    if (broadcasts_.size() >= kMaxBroadcasts) broadcasts_.pop_front();
    broadcasts_.push_back(std::move(broadcast));
}

BroadcastMsgData* BroadcastWordMsgManager::GetTopDispalySystemBroadcastMsgData() {
    const auto found = std::find_if(broadcasts_.rbegin(), broadcasts_.rend(), [](const BroadcastMsgData& broadcast) {
        return broadcast.kind == BroadcastMsgData::kSystem && broadcast.showings < broadcast.maxShowings;
    });
    return found == broadcasts_.rend() ? nullptr : &*found;
}

void BroadcastWordMsgManager::AddNewDevuvChangInvitePlayTogetherData(int value, const std::string& first,
                                                                     const std::string& second) {
    if (invitations_.size() >= kMaxInvitations) invitations_.pop_front();
    invitations_.remove_if([&](const auto& invitation) { return invitation.second == second; });
    invitations_.push_back({value, first, second});
}
