#pragma once

#include <string>

#include "engine/platform/Java.h"

/// Every method of the Java class org/lanque/mjclient/AppBridge that the library may call. Screens go through
/// `JNIDataHelper`, which says what each is for.
namespace appbridge {

using engine::java::ContextMethod;
using engine::java::StaticMethod;
using Text = std::string;

constexpr StaticMethod<int()> JNIGetMyChannelID{"JNIGetMyChannelID"};
constexpr StaticMethod<Text()> JNIGetMyChannelName{"JNIGetMyChannelName"};
constexpr StaticMethod<Text()> GetDeviceIDByJni{"JNIGetDeviceID"};
constexpr StaticMethod<Text()> JNIGetDeviceModel{"JNIGetDeviceModel"};
constexpr StaticMethod<Text()> JNIGetOSVersion{"JNIGetOSVersion"};
constexpr StaticMethod<Text()> JNIGetDeviceIMSI{"JNIGetDeviceIMSI"};
constexpr StaticMethod<Text()> JNIGetTelephoneoperator{"JNIGetTelephoneoperator"};
constexpr StaticMethod<Text()> JNIGet_Saved_FangShua_UUID_Str{"JniGetSavedFangShuaUUID"};
constexpr ContextMethod<void(Text)> JniSaveSaveFangShuaUUID{"JniSaveSaveFangShuaUUID"};
constexpr ContextMethod<void(Text)> JNISendWXLoginRequest{"JNISendLoginRequest"};
constexpr ContextMethod<void(Text, int)> JNIDownloadUserHeadImgFile{"JNIDownloadUserHeadImgFile"};
constexpr ContextMethod<void(Text, int)> shareImageWX{"JNIShareImageWXRequest"};
constexpr ContextMethod<void(Text, Text, Text, Text)> JNISendInviteFriendRequest{"JNISendInviteFriendRequest"};
constexpr ContextMethod<void(Text, Text, Text, Text)> JNISendShareFriendOrQuanRequest{
    "JNISendShareFriendOrQuanRequest"};
constexpr ContextMethod<void(int, Text, Text, Text, Text, int, int, Text, int, Text, int, Text)>
    Start_Addtion_Common_Pay_Android_Method{"JNIStartAddtionCommonPay_Android_Method"};
constexpr ContextMethod<Text()> JniStartInputAudioRecord{"JniStartInputAudioRecord"};
constexpr ContextMethod<void()> JniStopInputAudioRecord{"JniStopInputAudioRecord"};
constexpr ContextMethod<Text()> JniGetServerGameChatAduioFileSaveFileName{"JniGetServerGameChatAduioFileSaveFileName"};

// No screen reaches the rest, and the desktop's Java side does not have them.

constexpr StaticMethod<void()> startSoundRecord{"startSoundRecord"};
constexpr ContextMethod<int()> JniGetNetStatusOkPercent{"JniGetNetStatusOkPercent"};
constexpr ContextMethod<int()> JniGetCurrentWifiState{"JniGetCurrentWifiState"};
constexpr ContextMethod<int()> JniGetDianChiDianliang_Percent{"JniGetDianChiDianliangPercent"};
constexpr ContextMethod<void(Text)> JniCopyStringToClipBoard{"JniCopyStringToClipBoard"};
constexpr ContextMethod<void(Text, int)> JniPlayMediaAudioYuyin{"JniPlayMediaAudioYuyin"};
constexpr StaticMethod<int()> JNIGetScreenBrightness{"JNIGetScreenBrightness"};
constexpr ContextMethod<void(int)> JNISetScreenBrightness{"JNIsetScreenBrightness"};
constexpr StaticMethod<int()> JNIGetGameTuiGuangQudaoID{"JNIGetGameTuiGuangQudaoID"};

constexpr StaticMethod<Text(Text)> JNIGetDownloadUrlSavePath{"JNIGetDownloadUrlSavePath"};
constexpr StaticMethod<void(Text)> JNIExecuteReInstallMainFile{"JNIExecuteReInstallMainFile"};
constexpr ContextMethod<void(Text, Text)> JNIStartUpdateDownloadFile{"JNIStartUpdateDownloadFile"};

constexpr ContextMethod<void()> Android_MoreGame_DataInfo_Init{"JNIMoreGameDataInfoInit"};
constexpr StaticMethod<Text(Text)> Android_JniGetImgSaveFilePath{"JniGetImgSaveFilePath"};
constexpr StaticMethod<Text(Text)> Android_GetMore_Game_Apk_DownloadSavePath{"JniGetMoreGameApkDownloadSavePath"};
constexpr ContextMethod<int(Text)> Android_InstallApk{"JniInstallApk"};
constexpr ContextMethod<int(Text, int)> Android_CheckSoftSuccessInstalled_StartNewProcess{
    "JniCheckSoftSuccessInstalledStartNewProcess"};
constexpr ContextMethod<void(Text, Text)> Android_JniDownloadImgFile{"JniDownloadImgFile"};
constexpr ContextMethod<int(Text, Text, int, int, int)> Android_Download_More_Game_ApkFile{
    "JniDownloadMoreGameApkFile"};

using ShortPayment = ContextMethod<void(int, int, Text, Text, Text, int)>;
constexpr ShortPayment Start_ShoufuZhifu_Pay_Android{"JNIStart_ShoufuZhifu_Pay_Android"};
constexpr ShortPayment Start_WiPaiZhifu_Pay_Android{"JNIStart_WiPaiZhifu_Pay_Android"};
constexpr ShortPayment Start_YiDongMM_Pay_Android{"JNIStart_YiDongMM_Pay_Android"};
constexpr ContextMethod<void(Text, Text, Text, Text, int, int, Text, int, Text, int, Text)>
    StartAibeiPay_Android_Method{"JNIStartAibeiPay_Android_Method"};
constexpr ContextMethod<void(Text, Text, Text, Text, int, int, Text, int, Text)> StartAibeiPay_Android{
    "JNIStartAibeiPay_Android"};
constexpr ContextMethod<void(int, int, Text, Text, Text, Text, Text, Text, Text, int, Text)>
    Start_SiKaiJifei_Pay_Android{"JNIStart_SiKaiJifei_Pay_Android"};
constexpr ContextMethod<void(int, int, Text, Text, Text, Text, Text, Text)> Start_LianTongBeijing_Pay_Android{
    "JNIStart_LianTongBeijing_Pay_Android"};
constexpr ContextMethod<void(Text, Text, Text, Text, Text, int, Text, int)> Start_YiyuXuanfeng_Android{
    "JNIStart_YiyuXuanfeng_Pay_Android"};

}  // namespace appbridge
