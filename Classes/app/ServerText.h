#pragma once

#include <string>

// The servers speak UTF-8, so their texts reach the labels unchanged.

inline std::string GetDisplayTTFString(std::string text) {
    return text;
}

inline std::string ConvertGBKToUtf8(std::string text) {
    return text;
}

inline std::string ConvertServerChar(std::string text) {
    return text;
}

/// Converts real GBK text into `destination`, with its NUL. Gives the length, or -1 when the text is null, empty, not
/// GBK or too long.
int gbk2utf8(char* destination, const char* source, int destinationSize);
