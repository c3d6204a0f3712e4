// The server-list queries and the older ways of logging in. No screen reaches them at present.

#include "account/records/LoginRecords.h"
#include "account/user/CUserInfoManager.h"

namespace {

/// Walks the items that follow the older logon reply.
class CRecvPacketHelper {
public:
    explicit CRecvPacketHelper(PayloadReader& reader) : reader_(reader) {}

    /// The next item as text, whose last byte counts as its NUL. Nothing at an empty, cut or closing item.
    std::optional<std::string> GetData(tagDataDescribe& item) {
        item = reader_.read<tagDataDescribe>();
        if (item.size <= 0 || item.type == tagDataDescribe::kEnd) return std::nullopt;
        const std::string text = reader_.readText(item.size - 1);
        reader_.take(1);
        return reader_.ok() ? std::optional(text) : std::nullopt;
    }

private:
    PayloadReader& reader_;
};

}  // namespace

void CUserInfoManager::OnLoginSucStartMsg(ByteView payload) {
    PayloadReader reader(payload);
    const auto reply = reader.read<CMD_GP_LogonSuccess>();
    if (!reader.ok()) return;

    CLoginedUserInfo& user = logIn(reply.userId);
    user.SetFaceId(reply.faceId);
    user.SetSex(reply.sex);
    user.setExperience(reply.experience);
    user.SetMoney(reply.money);
    user.setDiamondCount(reply.diamonds);
    if (m_self_head_img.userId == reply.userId) user.setHeadImage(m_self_head_img.url.str());

    CRecvPacketHelper items(reader);
    tagDataDescribe item;
    while (const auto text = items.GetData(item)) {
        switch (item.type) {
            case tagDataDescribe::kAccount: user.SetAccount(*text); break;
            case tagDataDescribe::kPassword: user.setPassword(*text); break;
            case tagDataDescribe::kUnderwrite: user.SetUnderLine(*text); break;
            case tagDataDescribe::kContact: user.setContant(*text); break;
            default: break;
        }
    }
}

void CUserInfoManager::OnOffLineLogOnSuccess(uint32_t userId, const std::string& account, const std::string& password) {
    CLoginedUserInfo& user = logIn(userId);
    user.SetAccount(account);
    user.setPassword(password);
    user.SetMoney(0);
    m_logined_mainhall = true;
}

std::string CUserInfoManager::GetLoginedUserNickName() {
    const CLoginedUserInfo* user = GetLoginedUser();
    return user ? user->GetDisplayNickName() : "";
}

void CUserInfoManager::SetUserManualFirstLoginGameServerID(int32_t serverId) {
    const std::lock_guard guard(serverListLock_);
    preferredGameServer_ = serverId;
}

std::optional<int32_t> CUserInfoManager::usablePreferredServer() const {
    const bool usable = preferredGameServer_ && serverList_.CheckGameServerIdCanLogin(*preferredGameServer_);
    return usable ? preferredGameServer_ : std::nullopt;
}

bool CUserInfoManager::FindMainHallServerInfo(std::string& host, int& port) {
    const std::lock_guard guard(serverListLock_);
    return serverList_.FindMainHallServerInfo(host, port);
}

bool CUserInfoManager::FindRoomLoginServerInfo(int roomKind, std::string& host, int& port) {
    const std::lock_guard guard(serverListLock_);
    const auto preferred = usablePreferredServer();
    if (preferred && serverList_.GetGameServerTip(*preferred, CServerList::kTipAddress, port, host) && !host.empty()) {
        return true;
    }
    return serverList_.FindRoomLoginServerInfo(roomKind, host, port);
}

int CUserInfoManager::GetGameServerFirstLoginID() {
    const std::lock_guard guard(serverListLock_);
    return usablePreferredServer().value_or(serverList_.GetGameServerFirstLoginID());
}

std::string CUserInfoManager::GetGameServerFirstLoginLabelText() {
    const int serverId = GetGameServerFirstLoginID();
    int port = 0;
    std::string text;
    if (serverId > 0) GetGameServerTipText(serverId, CServerList::kTipZoneAndName, port, text);
    return text;
}

bool CUserInfoManager::GetGameServerTipText(int serverId, int kind, int& port, std::string& text) {
    const std::lock_guard guard(serverListLock_);
    return serverList_.GetGameServerTip(serverId, kind, port, text);
}

std::map<int, int> CUserInfoManager::GetAllGameServerIDMap() {
    const std::lock_guard guard(serverListLock_);
    return serverList_.GetAllGameServerIDMap();
}

int CUserInfoManager::GetAllOnLineUserCount() {
    const std::lock_guard guard(serverListLock_);
    return serverList_.GetAllOnLineUserCount();
}
