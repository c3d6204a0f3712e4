/*
 * Cleans its input before the utf8 library converts it, since the library's checked calls throw on
 * malformed data.
 */
#include "widgets/MyCharSet.h"

#include <utf8.h>

MyCharSet* MyCharSet::getinstence() {
    static MyCharSet instance;
    return &instance;
}

std::u32string MyCharSet::utf8_to_unicode(const std::string& text) const {
    std::u32string characters = utf8::utf8to32(utf8::replace_invalid(text.substr(0, text.find('\0'))));
    std::erase_if(characters, [](char32_t c) { return c > 0xFFFF; });
    return characters;
}

std::string MyCharSet::unicode_to_utf8(const std::u32string& characters) const {
    std::string text;
    for (const char32_t c : characters) {
        // Surrogates (0xD800 to 0xDFFF) and values above 0x10FFFF are no characters, and
        // utf8::append would throw on them.
        const bool valid = c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
        utf8::append(valid ? c : U'\uFFFD', text);
    }
    return text;
}
