// What a desktop's Java side needs of the library and a phone's would get from its platform. See NativeGame.java.

#include "app/LaunchSettings.h"
#include "engine/audio/Amr.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "jni/JniText.h"

using namespace engine;

extern "C" {

// Returns the exit code of `run`, or 1 when the data folder is refused, in which case nothing
// further is set up. The folders and hosts are stored before `run`, so the application finds them
// in place when it starts.
JNIEXPORT jint Java_org_lanque_mjclient_NativeGame_run(JNIEnv* env, jclass, jstring bundleFolder, jstring dataFolder,
                                                       jstring loginHost, jstring webHost, jint width, jint height) {
    const std::string data = fromJava(env, dataFolder);
    if (!files::setWritableFolder(data)) {
        log::error("cannot write to the data folder %s", data.c_str());
        return 1;
    }
    files::setBundleFolder(fromJava(env, bundleFolder));
    LaunchSettings::current() = {fromJava(env, loginHost), fromJava(env, webHost)};

    // A missing sound device is only logged, and the game runs without one.
    if (!audio::openDevice()) log::debug("main", "no sound device");
    const int exitCode = Application::instance()->run({width, height});
    audio::closeDevice();
    return exitCode;
}

// The samples are copied out of the Java array and the encoded bytes into a new one, so no array
// stays pinned while encoding. When Java has no memory for the result, this returns null with the
// exception pending.
JNIEXPORT jbyteArray Java_org_lanque_mjclient_NativeGame_encodeSpeech(JNIEnv* env, jclass, jshortArray speech,
                                                                      jint maxBytes) {
    const jsize count = env->GetArrayLength(speech);
    std::vector<int16_t> samples(count);
    env->GetShortArrayRegion(speech, 0, count, samples.data());

    const std::string file = amr::encode(samples, maxBytes);
    const auto size = static_cast<jsize>(file.size());
    const jbyteArray result = env->NewByteArray(size);
    if (result) env->SetByteArrayRegion(result, 0, size, reinterpret_cast<const jbyte*>(file.data()));
    return result;
}

}  // extern "C"
