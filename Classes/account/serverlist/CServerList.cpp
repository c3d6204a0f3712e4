#include "account/serverlist/CServerList.h"

#include <algorithm>

#include "app/ServerText.h"
#include "engine/platform/Format.h"
#include "net/HostAddress.h"

namespace {

using Servers = CServerListInfo::Servers;

constexpr int kMaxSuggestions = 5;

void append(Servers& known, std::span<const AnnouncedServer> announced) {
    for (const AnnouncedServer& server : announced) known.try_emplace(server.id, server);
}

const AnnouncedServer* find(const Servers& servers, int id) {
    const auto found = servers.find(id);
    return found == servers.end() ? nullptr : &found->second;
}

const AnnouncedServer* choose(const Servers& servers, const SuggestServerIDList& suggested) {
    for (const int id : suggested) {
        if (const AnnouncedServer* server = find(servers, id)) return server;
    }
    return servers.empty() ? nullptr : &servers.begin()->second;
}

bool tellAddress(const AnnouncedServer* server, std::string& address, int& port) {
    if (!server) return false;
    address = GetIPAddresByLong(server->address);
    port = server->port;
    return true;
}

int64_t playersOnline(const Servers& servers) {
    int64_t sum = 0;
    for (const auto& [id, server] : servers) sum += server.onlineCount;
    return sum;
}

SuggestServerIDList* listFor(CServerListInfo& lists, const SuggestIDInfo& suggestion) {
    switch (suggestion.listKind) {
        case SuggestIDInfo::kHallServers: return &lists.suggestedHallIds;
        case SuggestIDInfo::kGameServers: return &lists.suggestedGameIds;
        case SuggestIDInfo::kRoomKindServers: return &lists.suggestedIdsByRoomKind[suggestion.roomKind];
        default: return nullptr;
    }
}

}  // namespace

void CServerList::AppendGameHallServerInfoBuffer(std::span<const ZJH_GameHallServerInfo> servers) {
    append(buffer_.hallServers, servers);
}

void CServerList::AppendGamePlayServerInfoBuffer(std::span<const ZJH_GamePlayServerInfo> servers) {
    append(buffer_.gameServers, servers);
}

void CServerList::AppendGameRoomInfoBuffer(std::span<const PlayServerRoomInfo> rooms) {
    for (const PlayServerRoomInfo& room : rooms) buffer_.rooms.try_emplace(room.roomId, room);
}

void CServerList::SetSuggestIDInfoBuf(std::span<const SuggestIDInfo> suggestions) {
    for (const SuggestIDInfo& suggestion : suggestions) {
        if (suggestion.count < 1 || suggestion.count > kMaxSuggestions) continue;
        SuggestServerIDList* list = listFor(buffer_, suggestion);
        for (int i = 0; list && i < suggestion.count; ++i) list->push_back(suggestion.GetID(i));
    }
}

bool CServerList::FindMainHallServerInfo(std::string& address, int& port) const {
    return tellAddress(choose(active_.hallServers, active_.suggestedHallIds), address, port);
}

bool CServerList::FindRoomLoginServerInfo(int roomKind, std::string& address, int& port) const {
    SuggestServerIDList suggested;
    if (active_.suggestedIdsByRoomKind.contains(roomKind)) suggested = active_.suggestedIdsByRoomKind.at(roomKind);
    suggested.insert(suggested.end(), active_.suggestedGameIds.begin(), active_.suggestedGameIds.end());
    return tellAddress(choose(active_.gameServers, suggested), address, port);
}

int CServerList::GetGameServerFirstLoginID() const {
    const AnnouncedServer* server = choose(active_.gameServers, active_.suggestedGameIds);
    return server ? static_cast<int>(server->id) : -1;
}

bool CServerList::CheckGameServerIdCanLogin(int serverId) const {
    const AnnouncedServer* server = find(active_.gameServers, serverId);
    return server && server->state == AnnouncedServer::kStateTakesLogins;
}

bool CServerList::GetGameServerTip(int serverId, int kind, int& port, std::string& text) const {
    const AnnouncedServer* server = find(active_.gameServers, serverId);
    if (!server) return false;
    const std::string name = GetDisplayTTFString(server->name);
    switch (kind) {
        case kTipZoneAndName: text = engine::format("游戏%d区 (%s)", serverId, name.c_str()); return true;
        case kTipName: text = name; return true;
        case kTipAddress: return tellAddress(server, text, port);
        default: return false;
    }
}

int CServerList::GetAllOnLineUserCount() const {
    return static_cast<int>(std::max(playersOnline(active_.gameServers), playersOnline(active_.hallServers)));
}

std::map<int, int> CServerList::GetAllGameServerIDMap() const {
    std::map<int, int> ids;
    for (const auto& [id, server] : active_.gameServers) ids[static_cast<int>(id)] = 1;
    return ids;
}
