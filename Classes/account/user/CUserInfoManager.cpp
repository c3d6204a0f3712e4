#include "account/user/CUserInfoManager.h"

#include "account/records/HallRecords.h"
#include "account/records/LoginRecords.h"

CUserInfoManager* CUserInfoManager::GetInstance() {
    static CUserInfoManager instance;
    return &instance;
}

CLoginedUserInfo* CUserInfoManager::getUserInfoByID(uint32_t userId) {
    const auto found = m_users.find(userId);
    return found == m_users.end() ? nullptr : &found->second;
}

CLoginedUserInfo* CUserInfoManager::GetLoginedUser() {
    return getUserInfoByID(m_logined_user_id);
}

CLoginedUserInfo* CUserInfoManager::loggedInUserWithId(uint32_t userId) {
    return userId == m_logined_user_id ? GetLoginedUser() : nullptr;
}

CLoginedUserInfo& CUserInfoManager::logIn(uint32_t userId) {
    m_logined_user_id = userId;
    return m_users.try_emplace(userId, userId).first->second;
}

void CUserInfoManager::onMainHallServerLoginUserBasicInfo(const CMD_DDZ_MainHall_LogonSuccess& reply) {
    logIn(reply.userId).applyLogonReply(reply);
}

void CUserInfoManager::OnReadedMainHallUserCenterDetailInfoData(const ZJH_MainHall_UserCenter_DetailInfoData& details) {
    CLoginedUserInfo* user = getUserInfoByID(details.userId);
    if (!user) return;
    user->SetFaceId(details.faceId);
    user->SetSex(details.sex);
    user->SetNickName(details.nickname.str());
    user->SetUnderLine(details.underwrite.str());
    user->setContant(details.contact.str());
    user->SetMoney(details.money);
    user->setDiamondCount(details.diamonds);
    user->SetDuihuanQuanCount(details.exchangeTickets);
}

void CUserInfoManager::OnServerSignedInfo(uint32_t userId, int32_t first, int32_t second) {
    signIns_[userId] = {first, second};
}

const UserSignedInfo* CUserInfoManager::GetUserSignedInfo(uint32_t userId) const {
    const auto found = signIns_.find(userId);
    return found == signIns_.end() ? nullptr : &found->second;
}
