/*
 * Converts GBK text to UTF-8 in the caller's buffer and logs the reason when the conversion fails.
 */
#include "app/ServerText.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>

#include "app/DebugLog.h"

namespace {

int fail(const char* reason) {
    engine::log::debug(kLogTag, "%s", reason);
    return -1;
}

}  // namespace

// Through iconv: switching the process's locale would disturb every other thread.
int gbk2utf8(char* destination, const char* source, int destinationSize) {
    if (!source || destinationSize <= 0) return -1;
    const iconv_t converter = iconv_open("UTF-8", "GBK");
    if (converter == reinterpret_cast<iconv_t>(-1)) return fail("setlocale gbk fail");

    char* input = const_cast<char*>(source);
    size_t inputLeft = std::strlen(source);
    char* output = destination;
    // One byte is held back, so the closing NUL fits even when the text fills the buffer.
    size_t outputLeft = destinationSize - 1;
    const bool converted = iconv(converter, &input, &inputLeft, &output, &outputLeft) != static_cast<size_t>(-1);
    // `errno` has to be read before `iconv_close`, which may change it.
    const bool tooLong = !converted && errno == E2BIG;
    iconv_close(converter);
    *output = '\0';

    // By now the buffer may hold the converted beginning of the text, so callers must go by the
    // result.
    if (tooLong) return fail(" utfLen>=maxUtfStrlen");
    if (!converted || output == destination) return fail(" Can not Transfer!!");
    return static_cast<int>(output - destination);
}
