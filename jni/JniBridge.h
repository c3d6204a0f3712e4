#pragma once

#include <jni.h>

#include "engine/platform/Java.h"

/// Calls the Java class AppBridge over JNI, from any thread that Java knows. It leaves no exception pending and no
/// local reference behind.
class JniBridge : public engine::java::Bridge {
public:
    /// Becomes the engine's bridge for good, unless the app has no such class. Call it while the library loads: only
    /// then does JNI search the app's own classes.
    static void install(JavaVM* vm, JNIEnv* env);

    engine::java::Value invoke(const engine::java::Call& call) override;

private:
    JniBridge(JavaVM* vm, jclass bridgeClass) : vm_(vm), class_(bridgeClass) {}

    engine::java::Value invokeInFrame(JNIEnv* env, const engine::java::Call& call) const;
    /// Null when there is none.
    jobject context(JNIEnv* env) const;

    JavaVM* vm_;
    jclass class_;
};
