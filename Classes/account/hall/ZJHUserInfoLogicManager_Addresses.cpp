/*
 * Keeps the table of servers by id in services_, answers lookups from it and copies it to and from
 * a local file. Saving writes the table as a plain run of fixed-size records. Loading feeds those
 * records through AddServerIDAddrssInfo, so a later call with the same id replaces the loaded
 * entry. The two service lookups at the centre are findService with a fixed id.
 */
#include "account/hall/ZJHUserInfoLogicManager.h"
#include "account/records/SavedRecords.h"
#include "app/TDInvFileUtils.h"

namespace {

constexpr const char* kAddressFile = "severipport.dat";
constexpr size_t kMaxAddressFileSize = 4096;

}  // namespace

void ZJHUserInfoLogicManager::AddServerIDAddrssInfo(int serverId, const std::string& name, const std::string& address,
                                                    int port) {
    services_[serverId] = {serverId, name, address, port};
}

// The pointer leads into services_ itself, so a later AddServerIDAddrssInfo for the same id
// changes what it shows.
const ServerIDAddressInfo* ZJHUserInfoLogicManager::FindServeAddressInfoByID(int serverId) const {
    const auto found = services_.find(serverId);
    return found == services_.end() ? nullptr : &found->second;
}

// For an unknown id, address and port keep whatever the caller had in them.
bool ZJHUserInfoLogicManager::findService(int serverId, std::string& address, int& port) const {
    const ServerIDAddressInfo* service = FindServeAddressInfoByID(serverId);
    if (!service) return false;
    address = service->address;
    port = service->port;
    return true;
}

bool ZJHUserInfoLogicManager::Find_MaJiang_PrivateChang_Sevice_Ip_Port(std::string& address, int& port) const {
    return findService(kRoomServiceServerId, address, port);
}

bool ZJHUserInfoLogicManager::Find_MaJiang_Yuyin_Sevice_Ip_Port(std::string& address, int& port) const {
    return findService(kVoiceServiceServerId, address, port);
}

// The name is not saved, so an entry that comes back from the file has an empty one.
void ZJHUserInfoLogicManager::SaveServerAddressIPPortInfo() {
    Bytes file;
    for (const auto& [serverId, service] : services_) {
        SavedServerAddress record;
        record.serverId = serverId;
        record.address.assign(service.address);
        record.port = service.port;
        std::ranges::copy(bytesOf(record), std::back_inserter(file));
    }
    // An empty table, or one over the limit, is not written at all, and the earlier file stays as
    // it was.
    if (!file.empty() && file.size() <= kMaxAddressFileSize) TDInvFileUtils::saveFileBuf(file, kAddressFile);
}

void ZJHUserInfoLogicManager::InitLoadServerAddressIPPortInfo() {
    const auto file = TDInvFileUtils::getFileBufByName(kAddressFile);
    if (!file) return;
    // A tail shorter than one record is ignored. The records are raw bytes, so a change to the
    // layout of SavedServerAddress makes existing files read wrongly.
    for (PayloadReader reader(*file); reader.remaining() >= sizeof(SavedServerAddress);) {
        const auto record = reader.read<SavedServerAddress>();
        AddServerIDAddrssInfo(record.serverId, "", record.address.str(), record.port);
    }
}
