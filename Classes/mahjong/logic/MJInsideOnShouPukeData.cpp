/*
 * Copies a meld record from a packet into the model, replacing the old tile ids with the record's
 * first tileCount ids.
 */
#include "mahjong/logic/MJInsideOnShouPukeData.h"

#include "mahjong/logic/MeldRecords.h"

void MJInsideOnShouPukeData::FromServerData(const MJ_Game_InsideOnShouPukeData& record) {
    index = record.index;
    type = record.type;
    concealed = record.concealed;
    sourceChair = record.sourceChair;
    const auto ids = firstItems(record.tiles, record.tileCount);
    tiles.assign(ids.begin(), ids.end());
}
