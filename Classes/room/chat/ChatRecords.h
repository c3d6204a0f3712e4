#pragma once

// What a player says at the table. The relayed forms are in table/SceneRecords.h.

#include "net/Wire.h"

namespace chat_kind {
constexpr int kTyped = 1;
constexpr int kPhrase = 2;
constexpr int kEmoticon = 3;
}  // namespace chat_kind

struct CMD_MJ_Client_Chat_Text {
    static constexpr CMD_Command kCommand{101, 18};
    static constexpr size_t kMaxTextBytes = 50;

    FixedText<60> text;
};
WIRE_SIZE(CMD_MJ_Client_Chat_Text, 60);

/// A quick phrase or an emoticon.
struct CMD_MJ_Client_Chat_Phrase {
    static constexpr CMD_Command kCommand{101, 19};

    int32_t kind = 0;
    int32_t id = 0;
};
WIRE_SIZE(CMD_MJ_Client_Chat_Phrase, 8);
