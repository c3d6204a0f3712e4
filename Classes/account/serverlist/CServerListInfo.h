#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// One announced server.
struct AnnouncedServer {
    static constexpr int32_t kStateTakesLogins = 2;

    uint32_t id = 0;
    int32_t port = 0;
    uint32_t address = 0;  ///< IPv4, in network byte order.
    int32_t onlineCount = 0;
    int32_t state = 1;
    std::string name{};
};
using ZJH_GameHallServerInfo = AnnouncedServer;
using ZJH_GamePlayServerInfo = AnnouncedServer;

/// Four values that the client does not interpret.
using ZJH_PlayRoomInfo = std::array<int32_t, 4>;

struct PlayServerRoomInfo {
    int roomId = 0;
    std::map<int, ZJH_PlayRoomInfo> entries{};
};

/// Servers that the login server recommends, best first.
struct SuggestIDInfo {
    enum ListKind { kHallServers = 1, kGameServers = 2, kRoomKindServers = 3 };

    int listKind = 0;
    int roomKind = 0;
    int count = 0;
    std::array<int, 6> ids{};

    /// 0 for an index that is not in the list.
    int GetID(int index) const { return index >= 0 && index < count && index < std::ssize(ids) ? ids[index] : 0; }
};

using SuggestServerIDList = std::vector<int>;

/// One whole announcement of servers and rooms.
struct CServerListInfo {
    using Servers = std::map<uint32_t, AnnouncedServer>;

    Servers hallServers, gameServers;
    std::map<int, PlayServerRoomInfo> rooms;
    SuggestServerIDList suggestedHallIds, suggestedGameIds;
    std::map<int, SuggestServerIDList> suggestedIdsByRoomKind;
};
