#pragma once

// The packets that seat players at a table and deal them a hand, for tests that are about something else.

#include <string>
#include <vector>

#include "mahjong/records/GamePlayRecords.h"
#include "mahjong/records/RoomOptionRecords.h"

class MJNetTableInfo;

namespace table_packets {

constexpr int kRoomIndex = 3;
constexpr int kTableId = 7;

struct Packet {
    CMD_Command command;
    Bytes payload;
};

template <WireRecord Record>
Packet packet(const Record& record, CMD_Command command = Record::kCommand) {
    const ByteView bytes = bytesOf(record);
    return {command, {bytes.begin(), bytes.end()}};
}

/// A fixed part with its count filled in, and the items.
template <WireRecord Head>
Packet list(Head head, const std::vector<typename Head::Item>& items) {
    head.count = items.size();
    Packet whole = packet(head);
    for (const auto& item : items) std::ranges::copy(bytesOf(item), std::back_inserter(whole.payload));
    return whole;
}

constexpr uint32_t userIdAt(int chair) {
    return 1001 + chair;
}

Packet enter(int ownChair, int chairCount, bool gameStarted = false);
Packet options(int ruleSet, int chairCount = 4);
/// The user `userIdAt(chair)`; those on even chairs are men.
Packet user(int chair, const std::string& nickname, uint8_t status = seat_status::kReady, int score = 0);
/// Everybody else gets 13 tiles; 14 own tiles make it the own turn.
Packet deal(int ownChair, int chairCount, const std::vector<int>& ownTiles, int wildKind = 0);
Packet discards(int chair, const std::vector<int>& tiles);
Packet melds(int chair, const std::vector<MJ_Game_InsideOnShouPukeData>& groups);

/// Hands a main 4 or main 77 packet to the registry, as a room-entry screen does.
void feed(const Packet& packet);
/// Enters a table with a player on every chair.
MJNetTableInfo& enterFullTable(int ownChair, int chairCount, int ruleSet = rule_set::kChaoshan);

}  // namespace table_packets
