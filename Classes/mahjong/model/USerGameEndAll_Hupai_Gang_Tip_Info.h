#pragma once

#include <string>

#include "mahjong/records/HandEndRecords.h"

/// One player's summary of a hand: how it was won, and the kongs.
struct USerGameEndAll_Hupai_Gang_Tip_Info {
    KongCounts kongs;
    std::string text;

    /// The line that the hand-result dialog shows.
    std::string GetAll_Str() const;
};
