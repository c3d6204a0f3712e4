#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "app/unused/CardGameData.h"

/// How this device logs in. Also the whole of its record file.
struct Server_Config_Login_Type_Data {
    /// How the login screen shows the guest login (youke denglu), as the server last said.
    int32_t m_youke_denglu_show_type = 0;
    int32_t m_youke_denglu_show_para = 0;
    int32_t reserved1 = 0;
    /// `kWeChatLogin` or `kGuestLogin`.
    int32_t m_cur_login_type = 0;
    int32_t m_login_success_user_id = 0;
    int32_t reserved2[2]{};

    static constexpr int32_t kWeChatLogin = 1;
    static constexpr int32_t kGuestLogin = 2;
};
static_assert(sizeof(Server_Config_Login_Type_Data) == 28);

/// The process-wide configuration: device, channel, server addresses, quick phrases and the two clocks.
/// Engine thread only.
class ZJHGLobalData : public CardGameData {
public:
    using Phrases = std::map<int, std::string>;

    static ZJHGLobalData* GetInstace();

    // Device and channel

    /// Asks the Java side for whatever is still empty; for the IMSI only once.
    void InitDeviceID();
    const std::string& GetDEviceID() const { return deviceId_; }
    const std::string& GetDeviceModel() const { return deviceModel_; }
    const std::string& GetOSVersion() const { return osVersion_; }
    const std::string& GetDeviceIMSI() const { return imsi_; }
    const std::string& GetTelPhoneOperator() const { return carrier_; }
    const std::string& GetMyChannelName() const { return channelName_; }
    /// The distribution channel (qudao). The Java side is asked again for as long as it is 0.
    int GetGameQudaoID();
    static int GetGameVersion() { return 3; }

    // Addresses and names. The hosts come from LaunchSettings.

    static std::string GetLoginServerIp();
    static int GetLoginServerPort() { return 9066; }
    /// The page that invites a friend (yaoqing haoyou) to a room.
    static std::string GetYaoqingHaoYou_Url();
    static std::string Get_Share_To_Firend_Url();
    static std::string GetShowMessContent() { return "蓝雀互娱 - 蓝雀zevi"; }
    static std::string GetMainMajiangName() { return "zevi"; }

    // Quick chat; sex 0 is a woman

    /// The common phrases (changyong words) by id.
    const Phrases& GetSysDefineChangYongWordMap(int sex) const;
    /// "" for an unknown id.
    std::string GetSysDefineWordById(int id, int sex) const;
    std::string GetSysDefineWordSoundFilename(int id, int sex) const;
    /// The picture of an emoticon (biaoqing) from 1 to 16, else "".
    static std::string GetSysDefineBiaoqingFilename(int number);

    // The WeChat (Weixin) application secret, encrypted on disk

    void InitLoadAppSecretInfo();
    void SaveAppSecretInfo(const std::string& secret);
    const std::string& GetWeixinAppSecret() const { return appSecret_; }

    // The login-type block

    void InitRead_Server_Config_Login_Type_Data();
    /// Saves the whole block, with the user id when that is above 0.
    void Save_Login_Success_UserId_For_Login_Type_data(int userId);

    // A remembered login address, by which no connection goes

    void InitReadLoginIPFromFile();
    static void saveLoginIpToFile(const std::string& address);
    void EnsureSaveThreadGetedLoginIP();

    /// A picture file by its full path; null when it cannot be read.
    static engine::Sprite* getSpriteFromWriteablePath(const std::string& path);

    /// Whole seconds since 1970.
    static int64_t GetTickCountSec();
    /// Milliseconds, counted from the second of the first call. It wraps after 24.8 days, so subtract with
    /// `ticksSince`.
    static int32_t GetMyRavariTickCount();
    static int32_t ticksSince(int32_t earlierTick);

    Server_Config_Login_Type_Data loginTypeData;
    std::string m_login_server_ip;

    // What the hall server last said of the player's promoter (tuiguangyuan). Not saved.

    int m_tuiguangyuan_need_input = -1;  ///< From 1 up, the hall asks once for a promoter id.
    int m_tuiguangyuan_dlg_shown = 0;    ///< 1 once it has asked.
    int m_show_shangcheng = 0;           ///< Not 0 shows the shop (shangcheng).
    int m_tuiguangyuan_para = 1;
    int m_bound_tuiguangyuan_id = -1;  ///< Below 1 while the player has none.

    /// Chooses the Mandarin quick phrases in place of the Chaoshan ones. No screen sets it.
    bool mandarinPhrases = false;

private:
    ZJHGLobalData();
    ~ZJHGLobalData();

    int channelId_ = 0;
    std::string channelName_;
    std::string deviceId_;
    std::string deviceModel_;
    std::string osVersion_;
    std::string imsi_;
    bool imsiFetched_ = false;
    std::string carrier_;
    std::string appSecret_;
    std::string unsavedLoginAddress_;
};
