// Natives of the game catalogue and of retired payment providers. A phone's Java side may still call them, to no
// effect.

#include "app/JNIDataHelper.h"
#include "jni/JniText.h"

extern "C" {

// The url is the one value that the start, progress and end events of a download share, so it
// alone can tell which download an event belongs to.
JNIEXPORT void Java_org_lanque_mjclient_DownloadBridge_OnServerApkFileDownStartEvent(JNIEnv* env, jclass, jstring url) {
    JNIDataHelper::OnHttp_More_Game_ServerApkFileDownStartEvent(fromJava(env, url));
}

JNIEXPORT void Java_org_lanque_mjclient_DownloadBridge_OnServerApkFileDownEndEvent(JNIEnv* env, jclass, jstring url,
                                                                                   jint result) {
    JNIDataHelper::OnHttp_More_Game_ServerApkFileDownEndEvent(fromJava(env, url), result);
}

// Both counts are handed on as Java gives them; no percentage is worked out here.
JNIEXPORT void Java_org_lanque_mjclient_DownloadBridge_OnServerApkFileDownProgressEvent(JNIEnv* env, jclass,
                                                                                        jstring url, jint done,
                                                                                        jint total) {
    JNIDataHelper::OnHttp_More_Game_ServerApkFileDownProgressEvent(fromJava(env, url), done, total);
}

// Takes the same values as the end event of a package file, but goes to a handler of its own.
JNIEXPORT void Java_org_lanque_mjclient_DownloadBridge_OnHttpImgDownloadEvent(JNIEnv* env, jclass, jstring url,
                                                                              jint result) {
    JNIDataHelper::OnHttp_More_Game_ImgDownloadEvent(fromJava(env, url), result);
}

// The empty body still matters: without the symbol, a Java call to this method would throw an
// UnsatisfiedLinkError.
JNIEXPORT void Java_org_lanque_mjclient_PayBridge_AutoUpdateJavaProgress(JNIEnv*, jclass, jint, jint) {}

JNIEXPORT void Java_org_lanque_mjclient_PayBridge_XuanfengPayResult(JNIEnv* env, jclass, jint result, jint code,
                                                                    jstring order, jstring message) {
    JNIDataHelper::OnXuanfengPayResult(result, code, fromJava(env, order), fromJava(env, message));
}

// Failure and success have one entry and one handler each, so the outcome lies in which of the two
// is called; the order text is all that they carry.
JNIEXPORT void Java_org_lanque_mjclient_PayBridge_ShoufuZhifuFailResult(JNIEnv* env, jclass, jstring order) {
    JNIDataHelper::OnShoufuZhifuFailResult(fromJava(env, order));
}

JNIEXPORT void Java_org_lanque_mjclient_PayBridge_ShoufuZhifuSuccessResult(JNIEnv* env, jclass, jstring order) {
    JNIDataHelper::OnShoufuZhifuSuccessResult(fromJava(env, order));
}

JNIEXPORT void Java_org_lanque_mjclient_PayBridge_LianTongBeijingPayResult(JNIEnv* env, jclass, jint result,
                                                                           jstring order) {
    JNIDataHelper::OnLianTongBeijing_PayResult(result, fromJava(env, order));
}

// The order comes in a call of its own, because `YidongMMPayResult` has no parameter for it and
// reports two numbers only.
JNIEXPORT void Java_org_lanque_mjclient_PayBridge_YidongMMPaySetLastOderID(JNIEnv* env, jclass, jstring order) {
    JNIDataHelper::OnYidongMMPaySetLastOderID(fromJava(env, order));
}

JNIEXPORT void Java_org_lanque_mjclient_PayBridge_YidongMMPayResult(JNIEnv*, jclass, jint result, jint code) {
    JNIDataHelper::OnYidongMMPayResult(result, code);
}

JNIEXPORT void Java_org_lanque_mjclient_PayBridge_WeiPaiZhifuPayResult(JNIEnv*, jclass, jint result) {
    JNIDataHelper::OnWeiPaiZhifuPayResult(result);
}

// Success and failure share one handler, which tells them apart by its first argument: success is
// always (1, 0).
JNIEXPORT void Java_org_lanque_mjclient_PayBridge_GameOnClientSikaiPaySuccess(JNIEnv*, jclass) {
    JNIDataHelper::OnSiKaiFuFeiPayResult(1, 0);
}

// The counterpart of the success entry: the first argument is 0 and the code follows, so code 7
// arrives as (0, 7).
JNIEXPORT void Java_org_lanque_mjclient_PayBridge_GameOnClientSikaiPayFail(JNIEnv*, jclass, jint code) {
    JNIDataHelper::OnSiKaiFuFeiPayResult(0, code);
}

/// The entry to "more games" (gengduo youxi).
JNIEXPORT void JNI_GengduoYouxi(void*, int) {}

}  // extern "C"
