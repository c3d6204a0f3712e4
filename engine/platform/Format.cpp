/*
 * Formats printf-style text of any length by measuring it first and then printing into a string of
 * that size.
 */
#include "engine/platform/Format.h"

#include <algorithm>
#include <cstdio>

namespace engine {

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

std::string formatList(const char* pattern, va_list arguments) {
    va_list measuring;
    // Measuring uses up a list, so it works on a copy.
    va_copy(measuring, arguments);
    std::string text(std::max(0, std::vsnprintf(nullptr, 0, pattern, measuring)), '\0');
    va_end(measuring);
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

}  // namespace engine
