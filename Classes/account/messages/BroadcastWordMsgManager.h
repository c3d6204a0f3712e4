#pragma once

#include <cstdint>
#include <list>
#include <string>

struct BroadcastMsgData {
    enum Kind { kUser = 0, kSystem = 1 };

    Kind kind = kUser;
    uint32_t sender = 0;  ///< Of a user broadcast.
    int maxShowings = 0;  ///< Of a system broadcast.
    int showings = 0;     ///< Counted by the hall.
    std::string name;
    std::string text;
};

/// An invitation to play together.
struct DevuvChangInvitePlayTogetherData {
    int value = 0;
    std::string first;
    std::string second;  ///< Identifies the invitation.
};

/// The latest broadcasts and invitations, oldest first. Engine thread only.
class BroadcastWordMsgManager {
public:
    static BroadcastWordMsgManager* GetInstance();

    void OnRecvedUserBroadcastMsg(uint32_t sender, const std::string& name, const std::string& text);
    void OnRecvedSystemBroadcastMsg(const std::string& name, const std::string& text, int maxShowings);
    /// The newest system broadcast with showings left, or null. The caller counts the showing; the pointer is good
    /// until the next broadcast arrives.
    BroadcastMsgData* GetTopDispalySystemBroadcastMsgData();
    std::list<BroadcastMsgData> GetRecvedMsgDataList() const { return broadcasts_; }

    /// Adds an invitation in place of any that has the same second text.
    void AddNewDevuvChangInvitePlayTogetherData(int value, const std::string& first, const std::string& second);
    /// Whether there is any invitation.
    bool HasDevuvGuangboInviteData() const { return !invitations_.empty(); }
    std::list<DevuvChangInvitePlayTogetherData> GetRecvedInviteDevuvCahngeGamePlayDataList() const {
        return invitations_;
    }

private:
    BroadcastWordMsgManager() = default;
    void add(BroadcastMsgData broadcast);

    std::list<BroadcastMsgData> broadcasts_;
    std::list<DevuvChangInvitePlayTogetherData> invitations_;
};
