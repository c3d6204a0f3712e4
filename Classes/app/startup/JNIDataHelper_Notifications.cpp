#include "account/DownloadFileInfoManager.h"
#include "account/login/DDZSelectTecentLoginManager.h"
#include "app/JNIDataHelper.h"
#include "engine/scene/Director.h"
#include "lobby/shop/ShangchengPurchaseManager.h"
#include "room/voice/VideoInputManger.h"

void JNIDataHelper::On_WeixinQQ_Login_Event_Notify(int loginType, int ok, const Text& openId, const Text& unionId,
                                                   const Text& nickname, int sex, const Text& headImageUrl, int extra) {
    DDZSelectTecentLoginManager::GetInstance()->On_WeixinQQ_Login_Event_Notify_All(
        {loginType, ok, openId, unionId, nickname, sex, headImageUrl, extra});
}

void JNIDataHelper::On_AndroidNotifyDownloadFileResult(const Text& url, const Text& savedPath, int ok) {
    DownloadFileInfoManager::GetInstance()->On_AndroidNotifyDownloadFileResult(url, savedPath, ok);
}

void JNIDataHelper::OnZJHMedioRecordStop(const Text& path) {
    VideoInputManger::GetInstance()->OnAndroidMediaRecordStopEvent(path);
}

void JNIDataHelper::on_AndroidAddtionCommonPayResult(int payInterface, int result, int unused, int extra) {
    // On the engine's thread: the order, the user and the hall link that the report uses are rewritten there.
    engine::Director::instance().post([=] {
        ShangchengPurchaseManager::GetInstance()->OnCommonAddtionPayResult(payInterface, result, unused, extra);
    });
}
