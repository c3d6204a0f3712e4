#include "account/user/CUserInfoManager.h"
#include "app/TDInvFileUtils.h"
#include "app/ZJHGLobalData.h"
#include "engine/platform/Clock.h"
#include "engine/platform/KeyStore.h"

namespace {

constexpr const char* kGuestLoginFile = "slogin.dat";
constexpr const char* kWeChatLoginFile = "third_platform_login.dat";

SavedDate today() {
    const std::tm now = engine::Clock::local();
    return {now.tm_year, now.tm_mon, now.tm_mday};
}

std::span<uint8_t> passwordBytes(SavedLoginRecord& login) {
    return {reinterpret_cast<uint8_t*>(login.password.bytes), sizeof login.password};
}

/// False when the password was not sealed with this device's key, which makes the login useless.
bool decipherPassword(SavedLoginRecord& login) {
    const std::optional<std::string> password = engine::keystore::openField(passwordBytes(login));
    if (password) login.password.assign(*password);
    return password.has_value();
}

}  // namespace

void CUserInfoManager::InitLoadInfo() {
    loadWeChatLogin();
    loadOwnHeadImage();
    loadGuestLogin();
}

void CUserInfoManager::loadWeChatLogin() {
    const auto file = TDInvFileUtils::getFileBufByName(kWeChatLoginFile);
    if (!file) return;
    PayloadReader reader(*file);
    auto login = reader.read<SavedLoginRecord>();
    // A file that ends early has no date, and so is never of today.
    const auto savedOn = reader.read<SavedDate>();
    if (login.userId > 0 && decipherPassword(login)) m_third_platform_login = {login, savedOn};
}

void CUserInfoManager::loadGuestLogin() {
    auto login = TDInvFileUtils::loadRecord<SavedLoginRecord>(kGuestLoginFile);
    if (!login) return;
    if (login->userId > 0 && decipherPassword(*login)) {
        m_saved_login.userId = login->userId;
        m_saved_login.account = login->account;
        m_saved_login.password = login->password;
    }
    m_saved_login.loginType = login->loginType;
    if (login->loginType > kLoginTypeGuest) m_saved_login.unionId = login->unionId;
}

bool CUserInfoManager::canReuseWeChatLogin() const {
    const SavedLoginRecord& login = m_third_platform_login.login;
    return login.loginType > kLoginTypeGuest && login.userId > 0 && !login.unionId.str().empty() &&
           !login.account.str().empty() && m_third_platform_login.savedOn == today();
}

void CUserInfoManager::SaveLoginedAccountToFile(uint32_t userId, const std::string& account,
                                                const std::string& password, int32_t loginType,
                                                const std::string& unionId) {
    SavedLoginRecord login;
    login.userId = static_cast<int32_t>(userId);
    if (login.userId < 1) return;
    login.account.assign(account);
    login.loginType = loginType;
    login.unionId.assign(unionId);
    // Every password of the wire fits the field; without a key the saved login stays as it was.
    const bool sealed = engine::keystore::sealField(password, passwordBytes(login));
    if (sealed && loginType > kLoginTypeGuest) {
        TDInvFileUtils::saveRecord(ThirdPlatformLoginRecord{login, today()}, kWeChatLoginFile);
    } else if (sealed) {
        TDInvFileUtils::saveRecord(login, kGuestLoginFile);
    }
    ZJHGLobalData::GetInstace()->Save_Login_Success_UserId_For_Login_Type_data(login.userId);
}

void CUserInfoManager::ClearLoginInfo() {
    TDInvFileUtils::DeleteFile(kOwnHeadImageFile);
    TDInvFileUtils::DeleteFile(kWeChatLoginFile);
    m_logined_mainhall = false;
    m_third_platform_login = {};
}
