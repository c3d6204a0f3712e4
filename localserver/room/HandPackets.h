#pragma once

#include "localserver/core/Connection.h"
#include "localserver/play/Hand.h"

namespace localserver {

/// A list record with its count filled in, followed by its items.
template <class Head>
void sendList(Connection& connection, Head head, const std::vector<typename Head::Item>& items,
              CMD_Command command = Head::kCommand) {
    head.count = static_cast<int32_t>(items.size());
    Bytes payload;
    std::ranges::copy(bytesOf(head), std::back_inserter(payload));
    for (const auto& item : items) std::ranges::copy(bytesOf(item), std::back_inserter(payload));
    connection.send(command, payload);
}

/// Tells one player about a hand, and only what that chair may see.
class HandPackets {
public:
    HandPackets(Connection& connection, const Hand& hand, int chair)
        : connection_(connection), hand_(hand), chair_(chair) {}

    void sendDeal(int roomIndex, int tableId);
    /// Call it right after the step: it reads the hand as it stands.
    void sendStep(const Step& step);
    /// Who is to act. `awaited` is null while nobody is.
    void sendTurn(const Prompt* awaited, int secondsLeft);
    /// Everything on the table, for a player who returns.
    void sendSnapshot(const Prompt* awaited);
    /// The bird tiles and each chair's line of the result dialog; the client needs them before the end.
    void sendSummaries();
    void sendEnd(uint32_t winnerUserId);

private:
    void sendDraw(const Step& step);
    void sendMeld(const Step& step);
    void sendWin(const Step& step);
    void sendDiscards(int chair);
    void sendTilesLeft();
    CMD_MJ_GAME_Client_Current_Chair_Change_Msg turn(const Prompt* awaited) const;
    const Holding& holding(int chair) const { return hand_.holdings()[chair]; }
    int handSize(int chair) const { return static_cast<int>(holding(chair).hand.size()); }

    Connection& connection_;
    const Hand& hand_;
    int chair_;
};

}  // namespace localserver
