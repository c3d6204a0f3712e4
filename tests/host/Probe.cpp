// A library that makes the game's calls to Java through the real bridge, without a player to cause them.

#include "app/JNIDataHelper.h"
#include "jni/JniBridge.h"
#include "jni/JniText.h"

namespace {

/// Returns the answers, parted by bars.
std::string callEverything(const std::string& text) {
    using Java = JNIDataHelper;
    Java::SaveSaveFangShuaUUID(text);
    Java::SendWXLoginRequest(text);
    Java::DownloadUserHeadImgFile("file:///etc/passwd", 1);
    // The byte FF cannot occur in UTF-8, so this call takes malformed text through the conversion
    // to Java.
    Java::SendInviteFriendRequest("123456", "8局\xFF", text, "http://invite");
    Java::SendShareFriendOrQuan("0", "http://share", "title", text);
    Java::Start_Addtion_Common_Pay_Method({3, "user", "url", "app", "key", 1, 1, "order", 600, "", 0, "cards"});

    std::string answers = std::to_string(Java::GetMyChannelID());
    // The loop variable is a function pointer, so every function listed must have the same
    // signature.
    for (const auto query : {Java::GetMyChannelName, Java::GetDeviceID, Java::GetDeviceModel, Java::GetOSVersion,
                             Java::GetDeviceIMSI, Java::GetTelephoneoperator, Java::Get_Saved_FangShua_UUID_Str,
                             Java::GetServerGameChatAduioFileSaveFileName, Java::StartInputAudioRecord}) {
        answers += "|" + query();
    }
    Java::StopInputAudioRecord();
    return answers;
}

}  // namespace

extern "C" {

// Runs when Java loads the library, so the bridge is installed before either of the native methods
// below can be called.
JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    JniBridge::install(vm, env);
    return JNI_VERSION_1_6;
}

JNIEXPORT jstring Java_org_lanque_mjclient_Probe_callEverything(JNIEnv* env, jclass, jstring text, jint times) {
    std::string answers;
    // Converts the text afresh in every round and keeps the last round's answers. With times at
    // zero or below, the result is an empty string.
    for (int i = 0; i < times; ++i) answers = callEverything(fromJava(env, text));
    return toJava(env, answers);
}

JNIEXPORT void Java_org_lanque_mjclient_Probe_sharePicture(JNIEnv* env, jclass, jstring path) {
    JNIDataHelper::SendCaptureScreenRequest(fromJava(env, path), 0);
}

}  // extern "C"
