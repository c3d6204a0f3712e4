#pragma once

#include "net/Wire.h"

/// One exposed meld or flower group inside the game packets.
struct MJ_Game_InsideOnShouPukeData {
    int32_t index = 0;
    int32_t type = 0;
    int32_t concealed = 0;
    int32_t sourceChair = 0;
    int32_t tileCount = 0;
    int32_t tiles[5]{};
};
WIRE_SIZE(MJ_Game_InsideOnShouPukeData, 40);
WIRE_OFFSET(MJ_Game_InsideOnShouPukeData, tiles, 20);
