#pragma once

#include <string>

#include "app/AppBridgeMethods.h"

/// An order as the Java side's payment takes it.
struct PaymentRequest {
    int payInterface = 0;
    std::string appUserId;
    std::string notifyUrl;
    std::string appId;
    std::string appKey;
    int productId = 0;
    int diamondCount = 0;
    std::string externalOrderNumber;
    int priceInFen = 0;
    std::string privateInfo;
    int payMethod = 0;
    std::string productName;
    int purseType = 0;  ///< The product group; only logged.
    int subType = 0;    ///< The item of that group; only logged.
};

/// The facade of the Java side, in both directions. A call that cannot be made yields "" or 0.
class JNIDataHelper {
public:
    using Text = std::string;

    static int GetMyChannelID();
    static Text GetMyChannelName();
    static Text GetDeviceID();
    static Text GetDeviceModel();
    static Text GetOSVersion();
    static Text GetDeviceIMSI();
    static Text GetTelephoneoperator();
    /// The anti-abuse (fangshua) id that the hall server gave this device.
    static Text Get_Saved_FangShua_UUID_Str();
    static void SaveSaveFangShuaUUID(const Text& id);

    /// Answered by `On_WeixinQQ_Login_Event_Notify`.
    static void SendWXLoginRequest(const Text& appSecret);
    /// Answered by `On_AndroidNotifyDownloadFileResult`.
    static void DownloadUserHeadImgFile(const Text& url, int userId);
    /// Shares a saved screenshot.
    static void SendCaptureScreenRequest(const Text& path, int wechatScene);
    static void SendInviteFriendRequest(const Text& roomNumber, const Text& rules, const Text& ruleSetName,
                                        const Text& url);
    /// Shares a link with a friend (scene "0") or on the timeline (quan, scene "1").
    static void SendShareFriendOrQuan(const Text& wechatScene, const Text& url, const Text& title,
                                      const Text& description);
    /// Answered by `on_AndroidAddtionCommonPayResult`.
    static void Start_Addtion_Common_Pay_Method(const PaymentRequest& order);

    /// The full path of the file being recorded, or "" when recording did not start.
    static Text StartInputAudioRecord();
    /// Answered by `OnZJHMedioRecordStop`.
    static void StopInputAudioRecord();
    /// A fresh full path for a received voice message.
    static Text GetServerGameChatAduioFileSaveFileName();

    // Notifications. They arrive on Java threads and go to managers further up, so they are defined in
    // startup/JNIDataHelper_Notifications.cpp.

    /// The result of a WeChat (Weixin) login.
    static void On_WeixinQQ_Login_Event_Notify(int loginType, int ok, const Text& openId, const Text& unionId,
                                               const Text& nickname, int sex, const Text& headImageUrl, int extra);
    static void On_AndroidNotifyDownloadFileResult(const Text& url, const Text& savedPath, int ok);
    /// A recording has been written.
    static void OnZJHMedioRecordStop(const Text& path);
    /// A result of 1 or more means paid. Handled on the engine's thread, in order of arrival.
    static void on_AndroidAddtionCommonPayResult(int payInterface, int result, int unused, int extra);

    // No screen reaches the rest.

    static void startRecordSound(const Text& /*path*/) { appbridge::startSoundRecord(); }
    static constexpr auto& GetNet_Status_Ok_Percent = appbridge::JniGetNetStatusOkPercent;
    static constexpr auto& GetCurrentWifiState = appbridge::JniGetCurrentWifiState;
    /// Battery (dianchi) level.
    static constexpr auto& Get_DianChi_Dianliang_Percent = appbridge::JniGetDianChiDianliang_Percent;
    static constexpr auto& CopyStringToClipBoard = appbridge::JniCopyStringToClipBoard;
    /// Plays a voice (yuyin) file.
    static constexpr auto& PlayMediaAudioYuyin = appbridge::JniPlayMediaAudioYuyin;
    static constexpr auto& GetScreenBrightness = appbridge::JNIGetScreenBrightness;
    static constexpr auto& SetScreenBrightness = appbridge::JNISetScreenBrightness;

    /// Updating the app.
    static constexpr auto& GetDownloadUrlSavePath = appbridge::JNIGetDownloadUrlSavePath;
    static constexpr auto& ExecuteReInstallMainFile = appbridge::JNIExecuteReInstallMainFile;
    static void StartUpdateDownloadFile(const Text& url, const Text& savePath);

    /// The catalogue of further games.
    static constexpr auto& MoreGame_DataInfo_Init = appbridge::Android_MoreGame_DataInfo_Init;
    static constexpr auto& JniGet_More_Game_ImgSaveFilePath = appbridge::Android_JniGetImgSaveFilePath;
    static constexpr auto& Get_More_Game_Apk_DownloadSavePath = appbridge::Android_GetMore_Game_Apk_DownloadSavePath;
    static constexpr auto& InstallApk = appbridge::Android_InstallApk;
    static constexpr auto& CheckSoftSuccessInstalled_StartNewProcess =
        appbridge::Android_CheckSoftSuccessInstalled_StartNewProcess;
    static constexpr auto& Download_More_Game_ImgFile = appbridge::Android_JniDownloadImgFile;
    static constexpr auto& Download_More_Game_ApkFile = appbridge::Android_Download_More_Game_ApkFile;
    static void OnHttp_More_Game_ServerApkFileDownStartEvent(const Text&) {}
    static void OnHttp_More_Game_ServerApkFileDownEndEvent(const Text&, int) {}
    static void OnHttp_More_Game_ServerApkFileDownProgressEvent(const Text&, int, int) {}
    static void OnHttp_More_Game_ImgDownloadEvent(const Text&, int) {}

    /// Retired payment (zhifu) providers, each under its own name. Their results are ignored.
    static constexpr auto& StartAibeiPay_Method = appbridge::StartAibeiPay_Android_Method;
    static constexpr auto& StartAibeiPay = appbridge::StartAibeiPay_Android;
    static constexpr auto& Start_ShoufuZhifu_Pay = appbridge::Start_ShoufuZhifu_Pay_Android;
    static constexpr auto& Start_WiPaiZhifu_Pay = appbridge::Start_WiPaiZhifu_Pay_Android;
    static constexpr auto& Start_YiDongMM_Pay = appbridge::Start_YiDongMM_Pay_Android;
    static constexpr auto& Start_SiKaiJifei_Pay = appbridge::Start_SiKaiJifei_Pay_Android;
    static constexpr auto& Start_LianTongBeijing_Pay = appbridge::Start_LianTongBeijing_Pay_Android;
    static constexpr auto& StartPay_YiyuXuanfeng = appbridge::Start_YiyuXuanfeng_Android;
    static void StartApplePay_Method() {}
    static void OnXuanfengPayResult(int, int, const Text&, const Text&) {}
    static void OnShoufuZhifuFailResult(const Text&) {}
    static void OnShoufuZhifuSuccessResult(const Text&) {}
    static void OnLianTongBeijing_PayResult(int, const Text&) {}
    static void OnYidongMMPaySetLastOderID(const Text&) {}
    static void OnYidongMMPayResult(int, int) {}
    static void OnWeiPaiZhifuPayResult(int) {}
    static void OnSiKaiFuFeiPayResult(int, int) {}
    static void on_AndroidAibeiPayResult() {}
    static void OnGameYidongJidiPayResult() {}

    /// Usage statistics, of which none are kept.
    static void talking_onEvent(const Text&, const Text& = "") {}
    static void onBuyBegin() {}
    static void onBuyEnd() {}
};
