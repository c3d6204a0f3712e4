#include "account/user/CLoginedUserInfo.h"

#include <algorithm>

#include "account/records/LoginRecords.h"
#include "account/user/CUserInfoManager.h"

void CLoginedUserInfo::applyLogonReply(const CMD_DDZ_MainHall_LogonSuccess& reply) {
    account_ = reply.account.str();
    password_ = reply.password.str();
    nickname_ = reply.nickname.str();
    underwrite_ = reply.underwrite.str();
    faceId_ = reply.faceId;
    sex_ = reply.sex;
    experience_ = reply.experience;
    money_ = reply.money;
    diamonds_ = reply.diamonds;
    exchangeTickets_ = reply.exchangeTickets;
}

std::string CLoginedUserInfo::getDisplayHeadImg(int set) const {
    return CUserInfoManager::GetUserBasicFaceImage(sex_, set);
}

void CLoginedUserInfo::SetPochanBuzhuData(int32_t used, int32_t allowed) {
    subsidiesUsed_ = used;
    subsidiesAllowed_ = allowed;
}

int32_t CLoginedUserInfo::GetCurDayPoChanLeftCount() const {
    // Counts that cannot be, such as more used than allowed, leave none rather than a negative or wrapped number.
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{subsidiesAllowed_} - subsidiesUsed_, 0, INT32_MAX));
}
