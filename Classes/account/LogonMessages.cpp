#include "account/LogonMessages.h"

#include "app/ZJHGLobalData.h"
#include "net/CNetWorkOpUtils.h"

int loginServerConnection() {
    ZJHGLobalData* config = ZJHGLobalData::GetInstace();
    return CNetWorkOpUtils::GetInstance()->FindServiceIdByIPPort(config->GetLoginServerIp(),
                                                                 config->GetLoginServerPort(), true);
}

CMD_GP_QueryLoginType makeLoginTypeQuery() {
    return {.channelId = ZJHGLobalData::GetInstace()->GetGameQudaoID()};
}

void storeLoginTypes(const CMD_GP_LoginTypeInfo& info, uint32_t userId) {
    ZJHGLobalData* config = ZJHGLobalData::GetInstace();
    config->loginTypeData.m_youke_denglu_show_type = info.guestShowType;
    config->loginTypeData.m_youke_denglu_show_para = info.guestShowParameter;
    config->Save_Login_Success_UserId_For_Login_Type_data(static_cast<int>(userId));
}

CMD_GP_LogonByUserID makeAccountLogon(uint32_t userId, const std::string& account, const std::string& password) {
    ZJHGLobalData* config = ZJHGLobalData::GetInstace();
    CMD_GP_LogonByUserID logon;
    logon.userId = userId;
    logon.account.assign(account);
    logon.password.assign(password);
    logon.deviceId.assign(config->GetDEviceID());
    logon.deviceModel.assign(config->GetDeviceModel());
    logon.channelId = config->GetGameQudaoID();
    logon.gameVersion = config->GetGameVersion();
    return logon;
}
