/*
 * Hands the game's requests to the Java side, each through a function of `appbridge`, and keeps
 * nothing between calls. Methods that fetch something return the bridge's result directly. Several
 * that start a longer action are answered later, through the notifications that the header
 * declares. Payment differs in that it unpacks an order into separate arguments and logs it first.
 */
#include "app/JNIDataHelper.h"

#include "app/DebugLog.h"

using namespace appbridge;

int JNIDataHelper::GetMyChannelID() {
    return JNIGetMyChannelID();
}

std::string JNIDataHelper::GetMyChannelName() {
    return JNIGetMyChannelName();
}

std::string JNIDataHelper::GetDeviceID() {
    return GetDeviceIDByJni();
}

std::string JNIDataHelper::GetDeviceModel() {
    return JNIGetDeviceModel();
}

std::string JNIDataHelper::GetOSVersion() {
    return JNIGetOSVersion();
}

std::string JNIDataHelper::GetDeviceIMSI() {
    return JNIGetDeviceIMSI();
}

std::string JNIDataHelper::GetTelephoneoperator() {
    return JNIGetTelephoneoperator();
}

std::string JNIDataHelper::Get_Saved_FangShua_UUID_Str() {
    return JNIGet_Saved_FangShua_UUID_Str();
}

void JNIDataHelper::SaveSaveFangShuaUUID(const Text& id) {
    JniSaveSaveFangShuaUUID(id);
}

void JNIDataHelper::SendWXLoginRequest(const Text& appSecret) {
    JNISendWXLoginRequest(appSecret);
}

// The answer brings back the URL and the saved path but not the user id, so a caller that needs
// the user has to match by those.
void JNIDataHelper::DownloadUserHeadImgFile(const Text& url, int userId) {
    JNIDownloadUserHeadImgFile(url, userId);
}

// The scene is a number here, while `SendShareFriendOrQuan` takes it as text.
void JNIDataHelper::SendCaptureScreenRequest(const Text& path, int wechatScene) {
    shareImageWX(path, wechatScene);
}

void JNIDataHelper::SendInviteFriendRequest(const Text& roomNumber, const Text& rules, const Text& ruleSetName,
                                            const Text& url) {
    JNISendInviteFriendRequest(roomNumber, rules, ruleSetName, url);
}

void JNIDataHelper::SendShareFriendOrQuan(const Text& wechatScene, const Text& url, const Text& title,
                                          const Text& description) {
    JNISendShareFriendOrQuanRequest(wechatScene, url, title, description);
}

void JNIDataHelper::Start_Addtion_Common_Pay_Method(const PaymentRequest& order) {
    // The app key stays out of the log.
    engine::log::debug(kLogTag,
                       "pay interface=%d appUserId=%s notifyUrl=%s appId=%s productId=%d diamondCount=%d order=%s "
                       "priceInFen=%d privateInfo=%s payMethod=%d productName=%s purseType=%d subType=%d",
                       order.payInterface, order.appUserId.c_str(), order.notifyUrl.c_str(), order.appId.c_str(),
                       order.productId, order.diamondCount, order.externalOrderNumber.c_str(), order.priceInFen,
                       order.privateInfo.c_str(), order.payMethod, order.productName.c_str(), order.purseType,
                       order.subType);
    // Neighbouring arguments often share a type, such as `productId` and `diamondCount`, so the
    // compiler accepts them swapped; keep the order in step with the bridge function. The price is
    // in fen, so 6 yuan is passed as 600.
    Start_Addtion_Common_Pay_Android_Method(order.payInterface, order.appUserId, order.notifyUrl, order.appId,
                                            order.appKey, order.productId, order.diamondCount,
                                            order.externalOrderNumber, order.priceInFen, order.privateInfo,
                                            order.payMethod, order.productName);
}

// The path belongs to a file that is still being written. Read it only after
// `OnZJHMedioRecordStop` has reported the recording.
std::string JNIDataHelper::StartInputAudioRecord() {
    return JniStartInputAudioRecord();
}

void JNIDataHelper::StopInputAudioRecord() {
    JniStopInputAudioRecord();
}

std::string JNIDataHelper::GetServerGameChatAduioFileSaveFileName() {
    return JniGetServerGameChatAduioFileSaveFileName();
}

// The "end" line shows that the bridge call came back. It does not tell whether the file has
// arrived.
void JNIDataHelper::StartUpdateDownloadFile(const Text& url, const Text& savePath) {
    engine::log::debug(kLogTag, "JNIStartUpdateDownloadFile start");
    engine::log::debug(kLogTag, "JNIStartUpdateDownloadFile call");
    JNIStartUpdateDownloadFile(url, savePath);
    engine::log::debug(kLogTag, "JNIStartUpdateDownloadFile end");
}
