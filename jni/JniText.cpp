/*
 * Converts texts between Java's UTF-16 and the engine's UTF-8, mending invalid input before each
 * conversion, because the checked utf8cpp functions throw on it.
 */
#include "jni/JniText.h"

#include <utf8cpp/utf8.h>

#include <vector>

namespace {

constexpr jchar kReplacement = 0xFFFD;

// The upper six bits tell the kind of surrogate: 0xD83D & 0xFC00 is 0xD800, a lead.
bool isLeadSurrogate(jchar unit) {
    return (unit & 0xFC00) == 0xD800;
}

bool isTrailSurrogate(jchar unit) {
    return (unit & 0xFC00) == 0xDC00;
}

void replaceLoneSurrogates(std::vector<jchar>& units) {
    for (size_t i = 0; i < units.size(); ++i) {
        if (isLeadSurrogate(units[i]) && i + 1 < units.size() && isTrailSurrogate(units[i + 1])) {
            // Steps over the trail of a valid pair, which would otherwise be taken for a lone one
            // in the next round.
            ++i;
        } else if (isLeadSurrogate(units[i]) || isTrailSurrogate(units[i])) {
            units[i] = kReplacement;
        }
    }
}

}  // namespace

std::string fromJava(JNIEnv* env, jstring text) {
    if (!text) return "";
    const jsize length = env->GetStringLength(text);
    std::vector<jchar> units(length);
    env->GetStringRegion(text, 0, length, units.data());
    replaceLoneSurrogates(units);

    std::string converted;
    utf8::utf16to8(units.begin(), units.end(), std::back_inserter(converted));
    return converted;
}

jstring toJava(JNIEnv* env, const std::string& text) {
    const std::u16string units = utf8::utf8to16(utf8::replace_invalid(text));
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}
