/*
 * Hands each Java call to the installed bridge, or answers with the call's fallback when none is
 * set.
 */
#include "engine/platform/Java.h"

#include <atomic>

namespace engine::java {
namespace {

std::atomic<Bridge*> currentBridge = nullptr;

const char* typeCode(const Value& value) {
    if (std::holds_alternative<int32_t>(value)) return "I";
    return std::holds_alternative<std::string>(value) ? "Ljava/lang/String;" : "V";
}

}  // namespace

std::string Call::signature() const {
    // The fallback stands in for the return type: no arguments and an int fallback give "()I".
    std::string text = "(";
    for (const Value& argument : arguments) text += typeCode(argument);
    return text + ")" + typeCode(fallback);
}

void setBridge(Bridge* bridge) {
    currentBridge = bridge;
}

Value invoke(const Call& call) {
    // Read once, so the test and the call use the same pointer.
    Bridge* bridge = currentBridge;
    return bridge ? bridge->invoke(call) : call.fallback;
}

}  // namespace engine::java
