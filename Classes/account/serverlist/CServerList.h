#pragma once

#include <span>

#include "account/serverlist/CServerListInfo.h"

/// The servers that a hall login can announce. A buffer is filled piece by piece and then becomes the active list in
/// one step; queries see only the active list.
class CServerList {
public:
    /// What GetGameServerTip is asked for.
    enum TipKind { kTipZoneAndName = 1, kTipName = 2, kTipAddress = 10 };

    void ResetServerListBuffer() { buffer_ = {}; }
    /// Of two records with one id, the first stays.
    void AppendGameHallServerInfoBuffer(std::span<const ZJH_GameHallServerInfo> servers);
    void AppendGamePlayServerInfoBuffer(std::span<const ZJH_GamePlayServerInfo> servers);
    void AppendGameRoomInfoBuffer(std::span<const PlayServerRoomInfo> rooms);
    void SetSuggestIDInfoBuf(std::span<const SuggestIDInfo> suggestions);
    void ActiveServerListBuffer() { active_ = buffer_; }

    // Each search takes the first suggested server that is known, and failing that the one with the lowest id.
    bool FindMainHallServerInfo(std::string& address, int& port) const;
    bool FindRoomLoginServerInfo(int roomKind, std::string& address, int& port) const;
    /// -1 when there is no game server.
    int GetGameServerFirstLoginID() const;

    bool CheckGameServerIdCanLogin(int serverId) const;
    bool GetGameServerTip(int serverId, int kind, int& port, std::string& text) const;
    int GetAllOnLineUserCount() const;
    /// The ids of the game servers, each mapped to 1.
    std::map<int, int> GetAllGameServerIDMap() const;

private:
    CServerListInfo buffer_, active_;
};
