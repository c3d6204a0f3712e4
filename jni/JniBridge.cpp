#include "jni/JniBridge.h"

#include <optional>
#include <vector>

#include "engine/platform/Log.h"
#include "jni/JniText.h"

using engine::java::Call;
using engine::java::Receiver;
using engine::java::Value;

namespace {

constexpr char kBridgeClass[] = "org/lanque/mjclient/AppBridge";

/// Whether the last JNI call threw. The exception is cleared, since no JNI call may follow a pending one.
bool threw(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

std::optional<std::vector<jvalue>> convert(JNIEnv* env, const std::vector<Value>& arguments) {
    std::vector<jvalue> converted;
    for (const Value& argument : arguments) {
        const auto* text = std::get_if<std::string>(&argument);
        converted.push_back(text ? jvalue{.l = toJava(env, *text)} : jvalue{.i = std::get<int32_t>(argument)});
        if (threw(env)) return std::nullopt;
    }
    return converted;
}

/// A method that has been found. Without an object it is a static one.
struct BoundMethod {
    JNIEnv* env;
    jclass type;
    jobject object;
    jmethodID id;
    const jvalue* arguments;

    // The overloads are chosen by the type of the fallback.

    Value operator()(std::monostate) const {
        object ? env->CallVoidMethodA(object, id, arguments) : env->CallStaticVoidMethodA(type, id, arguments);
        threw(env);
        return {};
    }

    Value operator()(int32_t fallback) const {
        const jint result =
            object ? env->CallIntMethodA(object, id, arguments) : env->CallStaticIntMethodA(type, id, arguments);
        return threw(env) ? fallback : result;
    }

    Value operator()(const std::string& fallback) const {
        const jobject result =
            object ? env->CallObjectMethodA(object, id, arguments) : env->CallStaticObjectMethodA(type, id, arguments);
        return threw(env) ? fallback : fromJava(env, static_cast<jstring>(result));
    }
};

}  // namespace

void JniBridge::install(JavaVM* vm, JNIEnv* env) {
    const jclass found = env->FindClass(kBridgeClass);
    if (threw(env)) return engine::log::debug("main", "no Java class %s", kBridgeClass);
    static auto* instance = new JniBridge(vm, static_cast<jclass>(env->NewGlobalRef(found)));
    env->DeleteLocalRef(found);
    engine::java::setBridge(instance);
}

Value JniBridge::invoke(const Call& call) {
    JNIEnv* env = nullptr;
    if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return call.fallback;

    // The engine's thread never returns to Java, so nothing else would release its references.
    constexpr jint kContextAndResult = 2;
    env->PushLocalFrame(static_cast<jint>(call.arguments.size()) + kContextAndResult);
    if (threw(env)) return call.fallback;
    Value result = invokeInFrame(env, call);
    env->PopLocalFrame(nullptr);
    return result;
}

Value JniBridge::invokeInFrame(JNIEnv* env, const Call& call) const {
    const bool isStatic = call.receiver == Receiver::Class;
    const jobject object = isStatic ? nullptr : context(env);
    if (!isStatic && !object) return call.fallback;

    const std::string signature = call.signature();
    const jmethodID id = isStatic ? env->GetStaticMethodID(class_, call.method.c_str(), signature.c_str())
                                  : env->GetMethodID(class_, call.method.c_str(), signature.c_str());
    if (threw(env)) {
        engine::log::debug("main", "no Java method %s%s", call.method.c_str(), signature.c_str());
        return call.fallback;
    }

    const auto arguments = convert(env, call.arguments);
    if (!arguments) return call.fallback;
    return std::visit(BoundMethod{env, class_, object, id, arguments->data()}, call.fallback);
}

jobject JniBridge::context(JNIEnv* env) const {
    const jmethodID getter = env->GetStaticMethodID(class_, "JNIGetContext", "()Ljava/lang/Object;");
    if (threw(env)) return nullptr;
    const jobject object = env->CallStaticObjectMethod(class_, getter);
    // A method of the bridge's class called on an object of another class would bring the Java machine down.
    return !threw(env) && object && env->IsInstanceOf(object, class_) ? object : nullptr;
}
