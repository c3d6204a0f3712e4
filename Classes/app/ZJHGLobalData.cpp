#include "app/ZJHGLobalData.h"

#include "app/BackGroundSoundUtils.h"
#include "app/DebugLog.h"
#include "app/JNIDataHelper.h"
#include "app/LaunchSettings.h"
#include "app/SDUtils.h"
#include "app/TDInvFileUtils.h"
#include "app/TimeGlobalDate.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/KeyStore.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr char kLoginTypeFile[] = "server_config_login_wx_auto_type.dat";
constexpr char kSecretFile[] = "w_scr_kk_ee.dat";
constexpr char kLoginAddressFile[] = "loginip.dat";

constexpr size_t kSecretRecordSize = 100;

struct LoginAddressRecord {
    char address[50]{};
    uint8_t reserved[50]{};
};

std::string upToFirstNul(std::string_view text) {
    return std::string(text.substr(0, text.find('\0')));
}

std::string trimmed(std::string text) {
    return SDUtils::trim(text);
}

}  // namespace

ZJHGLobalData* ZJHGLobalData::GetInstace() {
    static ZJHGLobalData instance;
    return &instance;
}

ZJHGLobalData::ZJHGLobalData() {
    BackGroundSoundUtils::GetInstance()->preLoadFapaiEffect();
    GetGameQudaoID();
    InitDeviceID();
    InitReadLoginIPFromFile();
}

ZJHGLobalData::~ZJHGLobalData() {
    EnsureSaveThreadGetedLoginIP();
}

void ZJHGLobalData::InitDeviceID() {
    if (deviceId_.empty()) deviceId_ = JNIDataHelper::GetDeviceID();
    if (deviceModel_.empty()) deviceModel_ = JNIDataHelper::GetDeviceModel();
    if (osVersion_.empty()) osVersion_ = JNIDataHelper::GetOSVersion();
    if (carrier_.empty()) carrier_ = trimmed(JNIDataHelper::GetTelephoneoperator());
    GetGameQudaoID();
    if (channelName_.empty()) channelName_ = JNIDataHelper::GetMyChannelName();
    if (!std::exchange(imsiFetched_, true)) imsi_ = trimmed(JNIDataHelper::GetDeviceIMSI());
}

int ZJHGLobalData::GetGameQudaoID() {
    if (channelId_ == 0) channelId_ = JNIDataHelper::GetMyChannelID();
    return channelId_;
}

std::string ZJHGLobalData::GetLoginServerIp() {
    return LaunchSettings::current().loginHost;
}

std::string ZJHGLobalData::GetYaoqingHaoYou_Url() {
    return LaunchSettings::current().webUrl("/InviteMJ.html");
}

std::string ZJHGLobalData::Get_Share_To_Firend_Url() {
    return LaunchSettings::current().webUrl("/ShareMJ.html");
}

void ZJHGLobalData::InitLoadAppSecretInfo() {
    const auto record = keystore::open(files::read(TDInvFileUtils::GetWritePath() + kSecretFile).value_or(""));
    if (record && record->size() >= kSecretRecordSize) appSecret_ = upToFirstNul(record->substr(0, kSecretRecordSize));
}

void ZJHGLobalData::SaveAppSecretInfo(const std::string& secret) {
    appSecret_ = secret;
    std::string record = secret;
    record.resize(kSecretRecordSize);
    // Unsealed, the old record stays: the secret still serves this run.
    if (const auto sealed = keystore::seal(record)) files::write(TDInvFileUtils::GetWritePath() + kSecretFile, *sealed);
}

void ZJHGLobalData::InitRead_Server_Config_Login_Type_Data() {
    const auto saved = TDInvFileUtils::loadRecord<Server_Config_Login_Type_Data>(kLoginTypeFile);
    if (!saved) return;
    loginTypeData = {.m_youke_denglu_show_type = saved->m_youke_denglu_show_type,
                     .m_youke_denglu_show_para = saved->m_youke_denglu_show_para,
                     .m_cur_login_type = saved->m_cur_login_type,
                     .m_login_success_user_id = saved->m_login_success_user_id};
}

void ZJHGLobalData::Save_Login_Success_UserId_For_Login_Type_data(int userId) {
    if (userId > 0) loginTypeData.m_login_success_user_id = userId;
    TDInvFileUtils::saveRecord(loginTypeData, kLoginTypeFile);
}

void ZJHGLobalData::InitReadLoginIPFromFile() {
    if (!m_login_server_ip.empty()) return;
    const auto saved = TDInvFileUtils::loadRecord<LoginAddressRecord>(kLoginAddressFile);
    if (!saved) return;
    m_login_server_ip = trimmed(upToFirstNul({saved->address, sizeof saved->address - 1}));
    log::debug(kLogTag, "ZJHGLobalData::InitReadLoginIPFromFile m_login_server_ip=%s", m_login_server_ip.c_str());
}

void ZJHGLobalData::saveLoginIpToFile(const std::string& address) {
    LoginAddressRecord record;
    address.copy(record.address, sizeof record.address);
    TDInvFileUtils::saveRecord(record, kLoginAddressFile);
}

void ZJHGLobalData::EnsureSaveThreadGetedLoginIP() {
    if (!unsavedLoginAddress_.empty()) saveLoginIpToFile(std::exchange(unsavedLoginAddress_, ""));
}

Sprite* ZJHGLobalData::getSpriteFromWriteablePath(const std::string& path) {
    return Sprite::fromFile(path);
}

int64_t ZJHGLobalData::GetTickCountSec() {
    return std::chrono::duration_cast<std::chrono::seconds>(Clock::wall()).count();
}

int32_t ZJHGLobalData::GetMyRavariTickCount() {
    const std::chrono::seconds start(TimeGlobalDate::GetInstance()->GetStartTickSec());
    return static_cast<int32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::wall() - start).count());
}

int32_t ZJHGLobalData::ticksSince(int32_t earlierTick) {
    return static_cast<int32_t>(int64_t{GetMyRavariTickCount()} - earlierTick);
}
