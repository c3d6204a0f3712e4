// The natives through which the Java side reports, on threads of its own.

#include "app/JNIDataHelper.h"
#include "jni/JniText.h"

extern "C" {

// The texts are copied into strings of our own before the helper is called, so it needs neither
// the JNI environment nor the Java references. A null text arrives there as "".
JNIEXPORT void Java_org_lanque_mjclient_AppBridge_JavaOnWeixinQQLoginEventNotify(JNIEnv* env, jclass, jint loginType,
                                                                                 jint ok, jstring openId,
                                                                                 jstring unionId, jstring nickname,
                                                                                 jint sex, jstring headImageUrl,
                                                                                 jint extra) {
    JNIDataHelper::On_WeixinQQ_Login_Event_Notify(loginType, ok, fromJava(env, openId), fromJava(env, unionId),
                                                  fromJava(env, nickname), sex, fromJava(env, headImageUrl), extra);
}

// JNI finds this function by its name, which spells out the package, the class and the method.
// Renaming it on one side only makes the Java call fail with an UnsatisfiedLinkError.
JNIEXPORT void Java_org_lanque_mjclient_AppBridge_AndroidNotifyDownloadFileResult(JNIEnv* env, jclass, jstring url,
                                                                                  jstring savedPath, jint ok) {
    JNIDataHelper::On_AndroidNotifyDownloadFileResult(fromJava(env, url), fromJava(env, savedPath), ok);
}

// A null path still makes the call, with "" as the path.
JNIEXPORT void Java_org_lanque_mjclient_AppBridge_OnZJHMedioRecordStop(JNIEnv* env, jclass, jstring path) {
    JNIDataHelper::OnZJHMedioRecordStop(fromJava(env, path));
}

// Only numbers cross here, so nothing is converted; `unused` is still handed on, in its place
// before `extra`.
JNIEXPORT void Java_org_lanque_mjclient_AppBridge_AndroidAddtionCommonPayResult(JNIEnv*, jclass, jint payInterface,
                                                                                jint result, jint unused, jint extra) {
    JNIDataHelper::on_AndroidAddtionCommonPayResult(payInterface, result, unused, extra);
}

}  // extern "C"
