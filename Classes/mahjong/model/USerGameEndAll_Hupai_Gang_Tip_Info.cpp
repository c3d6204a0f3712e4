/*
 * Appends to the player's text a labelled count for each kind of kong above zero.
 */
#include "mahjong/model/USerGameEndAll_Hupai_Gang_Tip_Info.h"

#include "engine/platform/Format.h"

std::string USerGameEndAll_Hupai_Gang_Tip_Info::GetAll_Str() const {
    const std::pair<const char*, int> counts[] = {
        {"暗杠:%d,", kongs.concealed}, {"杠:%d,", kongs.claimed},     {"公杠:%d,", kongs.added},
        {"放杠:%d,", kongs.fed},       {"碰杠:%d,", kongs.afterPung}, {"放碰杠:%d,", kongs.fedAfterPung},
    };
    std::string line = text;
    for (const auto& [pattern, count] : counts) {
        if (count > 0) line += engine::format(pattern, count);
    }
    // Covers the whole line, so commas that came in with the text become spaces too.
    std::ranges::replace(line, ',', ' ');
    return line;
}
