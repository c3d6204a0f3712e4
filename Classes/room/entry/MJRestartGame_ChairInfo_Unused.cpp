// Nothing calls this at present: the vote is not told the players' sexes.

#include "room/DialogParts.h"
#include "room/entry/MJRestartGame_ChairInfo.h"

std::string MJRestartGame_ChairInfo::GetTouxiang(int sex) {
    return ::GetTouxiang(sex);
}
