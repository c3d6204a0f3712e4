#pragma once

#include <string>

/// Converts between UTF-8 and Unicode code points. Bytes that are not valid become U+FFFD.
class MyCharSet {
public:
    /// The one instance. It holds nothing, so there is nothing for `destoryinstence` to free.
    static MyCharSet* getinstence();
    static void destoryinstence() {}

    /// One element for each character before the first NUL, but none for a character of four bytes (an emoji, say),
    /// which a limit in characters lets through uncounted.
    std::u32string utf8_to_unicode(const std::string& text) const;
    std::string unicode_to_utf8(const std::u32string& characters) const;
};
