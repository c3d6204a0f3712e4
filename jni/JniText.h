#pragma once

#include <jni.h>

#include <string>

// Texts cross as UTF-16, because JNI's own "UTF" calls cannot carry an emoji. What is not valid becomes U+FFFD.

/// "" for null.
std::string fromJava(JNIEnv* env, jstring text);
/// A new local reference; null, with an exception pending, when Java has no memory for it.
jstring toJava(JNIEnv* env, const std::string& text);
