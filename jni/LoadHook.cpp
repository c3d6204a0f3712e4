/*
 * Runs when Java loads the library: installs the bridge, then creates the one application object,
 * which is never deleted; without a JNI environment the load fails.
 */
#include "app/startup/GameApplication.h"
#include "engine/platform/Log.h"
#include "jni/JniBridge.h"

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    engine::log::debug("main", "library loaded");
    JniBridge::install(vm, env);
    [[maybe_unused]] static auto* application = new GameApplication;
    return JNI_VERSION_1_6;
}
