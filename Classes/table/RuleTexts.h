#pragma once

// A room's options, put into words.

#include <string>

#include "mahjong/records/RoomOptionRecords.h"

namespace rule_texts {

using Room = CMD_Jiumo_MJ_Room_Create_Basic_Paras_Info_Response;

/// The name of the rule set.
std::string GetMajiangName(const Room& room);
/// The short line printed on the felt. Empty unless the room is a private one.
std::string GetCreateParaInitDispalyInfo(const Room& room);
/// The full description that goes into an invitation ("yaoqing"). Empty unless the room is a private one.
std::string GeSendYaoqingParaInitDispalyInfo(const Room& room);

}  // namespace rule_texts
