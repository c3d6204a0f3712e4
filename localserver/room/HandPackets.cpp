/*
 * Turns the state of a hand into records for the client at one chair. A hand in progress goes out
 * as a deal, then its steps and turns; a snapshot replaces all of that for a player who returns,
 * and the summaries come before the end. Everything is read from the hand at the moment of the
 * call, so a late call reports later sizes and tiles. During play other chairs' hands are sent as
 * mere counts, until a win shows the winner's hand and the end shows them all.
 */
#include "localserver/room/HandPackets.h"

#include "table/SceneRecords.h"

namespace localserver {
namespace {

// The counterpart of the record's kSelfDrawn. It covers a win on a discard and a robbed kong
// alike.
constexpr int32_t kWinOnOthersTile = 2;

/// Copies tile ids into a record's array and returns how many.
template <size_t N>
int32_t fill(int32_t (&field)[N], const std::vector<int>& ids) {
    // The count is taken after the cut to N, so a tileCount set from it never exceeds the array.
    const size_t count = std::min(N, ids.size());
    std::copy_n(ids.begin(), count, field);
    return static_cast<int32_t>(count);
}

/// The client turns each comma into a blank.
std::string summaryText(const Hand& hand, int chair) {
    // Being followed is noted on the dealer's line in a drawn hand too, so this comes before the
    // check for a win.
    std::string text = hand.dealerWasFollowed() && chair == hand.dealer() ? "被跟庄," : "";
    if (!hand.win()) return text;
    const Win& win = *hand.win();
    // Among the other chairs, only the one that gave up the winning tile gets a remark.
    if (chair != win.chair) return chair != win.fromChair ? text : text + (win.robbedKong ? "被抢杠," : "点炮,");

    text += win.selfDrawn() ? "自摸," : win.robbedKong ? "抢杠胡," : "吃胡,";
    // A win on a discard with the name X, multiplier 4 and two hits reads "吃胡,X,4倍,中2马,". A
    // multiplier of 1 is left out.
    for (const std::string& name : win.value.names) text += name + ",";
    if (win.value.multiplier > 1) text += std::to_string(win.value.multiplier) + "倍,";
    if (!win.hits.empty()) text += "中" + std::to_string(win.hits.size()) + "马,";
    return text;
}

}  // namespace

void HandPackets::sendDeal(int roomIndex, int tableId) {
    MJ_GAME_PLAY_GameStart deal{.roomIndex = roomIndex,
                                .tableId = tableId,
                                .dealerChair = hand_.dealer(),
                                .turnChair = hand_.dealer(),
                                .arrowChair = hand_.dealer(),
                                .wildKind = hand_.wildKind(),
                                .playerCount = hand_.rules().seats};
    for (int chair = 0; chair < deal.playerCount; ++chair) deal.handSizes[chair] = handSize(chair);
    deal.tileCount = fill(deal.tiles, holding(chair_).hand);
    connection_.send(deal);
    sendTilesLeft();
}

void HandPackets::sendStep(const Step& step) {
    switch (step.action) {
        case Action::kDraw: return sendDraw(step);
        case Action::kDiscard:
            return connection_.send(CMD_MJ_Common_ChuPai_Dapai_Action_Msg{
                .chair = step.chair, .tile = step.tile, .handSize = handSize(step.chair)});
        case Action::kPung:
        case Action::kKong: return sendMeld(step);
        case Action::kWin: return sendWin(step);
        case Action::kPass:
            // It would tell the others what this chair holds.
            if (step.chair == chair_) connection_.send(CMD_MJ_GAME_User_Guo_Action{chair_});
    }
}

// Only the chair that drew learns the tile. The others get the new hand size instead.
void HandPackets::sendDraw(const Step& step) {
    if (step.chair == chair_) {
        connection_.send(CMD_MJ_GAME_PLAY_Xitong_Fapai_Dipai_To_User_Data_Info_Self{chair_, step.tile});
    } else {
        connection_.send(CMD_MJ_GAME_PLAY_Xitong_Fapai_Dipai_To_User_Data_Info_Other{step.chair, handSize(step.chair)});
    }
    sendTilesLeft();
}

void HandPackets::sendMeld(const Step& step) {
    const ClaimedDiscard claim{step.chair, step.fromChair, step.tile, handSize(step.chair), step.meld.index};
    // The two records are different types that share the claim and the tile array, hence the
    // generic lambda. It takes the record by value and fills that copy before sending it.
    const auto sendWithTiles = [&](auto record) {
        fill(record.tiles, step.meld.tiles);
        connection_.send(record);
    };
    if (step.action == Action::kPung) return sendWithTiles(CMD_MJ_GAME_Client_PengPai_Action_Response{claim});
    sendWithTiles(CMD_MJ_GAME_Client_Gang_Pai_Action_Response{claim, step.meld.concealed});
}

void HandPackets::sendWin(const Step& step) {
    CMD_MJ_GAME_Hupai_Success_Data_Response win{.chair = step.chair, .winningTile = step.tile};
    // A step whose tile comes from the acting chair itself is a self-drawn win.
    win.winKind = step.chair == step.fromChair ? win.kSelfDrawn : kWinOnOthersTile;
    win.tileCount = fill(win.tiles, holding(step.chair).hand);
    connection_.send(win);
    // The client does not take the winning tile out of the discards by itself.
    if (step.chair != step.fromChair) sendDiscards(step.fromChair);
}

void HandPackets::sendDiscards(int chair) {
    sendList(connection_, CMD_MJ_GAME_Chair_Outside_List{chair}, holding(chair).discards);
}

void HandPackets::sendTilesLeft() {
    connection_.send(MJ_GAME_MJ_Left_System_Dipai_Count_Info{hand_.tilesLeft()});
}

// Works out what this chair may know about who acts next. Say chair 2 has discarded and chair 0
// may claim: chair 0 gets itself as the turn, with its mask and the offer, while the others get
// kNoChair and an arrow on chair 2. sendTurn() and sendSnapshot() both use it, so a returning
// player sees the same as one who stayed.
CMD_MJ_GAME_Client_Current_Chair_Change_Msg HandPackets::turn(const Prompt* awaited) const {
    CMD_MJ_GAME_Client_Current_Chair_Change_Msg turn{};
    if (awaited && awaited->chair == chair_) {
        turn.turnChair = turn.arrowChair = chair_;
        turn.actionMask = awaited->mask;
        turn.offer.fromChair = awaited->fromChair;
        turn.offer.kind = awaited->robsKong ? TileOffer::kAddedKong : 0;
        turn.offer.tile = awaited->tile;
    } else if (awaited && !awaited->isClaim()) {
        // An ordinary turn is public, but the action mask stays empty: what that chair could do is
        // not for this player.
        turn.turnChair = turn.arrowChair = awaited->chair;
    } else {
        // Who is weighing a claim is a secret: the arrow stays with whoever moved last.
        const auto& steps = hand_.steps();
        // Passes are skipped because an arrow on a chair that passed would show that it had been
        // asked. Before the first step the arrow is on the dealer.
        const auto last = std::find_if(steps.rbegin(), steps.rend(), [](auto& s) { return s.action != Action::kPass; });
        turn.turnChair = kNoChair;
        turn.arrowChair = last == steps.rend() ? hand_.dealer() : last->chair;
    }
    return turn;
}

void HandPackets::sendTurn(const Prompt* awaited, int secondsLeft) {
    const auto change = turn(awaited);
    connection_.send(change);
    // While another chair weighs a claim there is no countdown, since that would also give the
    // claim away.
    if (change.turnChair != kNoChair) connection_.send(CMD_MJ_GAME_Control_Chair_Countdown{.seconds = secondsLeft});
}

// Sends the scene first, then each chair's discards and melds, then the end mark. The lists go out
// even when empty, and this player's own chair is among them.
void HandPackets::sendSnapshot(const Prompt* awaited) {
    const auto now = turn(awaited);
    MJ_GAME_PLAY_S_StatusPlay_GameScene scene{.dealerChair = hand_.dealer(),
                                              .turnChair = now.turnChair,
                                              .arrowChair = now.arrowChair,
                                              .actionMask = now.actionMask,
                                              .offer = now.offer,
                                              .wildKind = hand_.wildKind()};
    for (int chair = 0; chair < hand_.rules().seats; ++chair) scene.handSizes[chair] = handSize(chair);
    scene.tileCount = fill(scene.tiles, holding(chair_).hand);
    connection_.send(scene);

    for (int chair = 0; chair < hand_.rules().seats; ++chair) {
        sendDiscards(chair);
        std::vector<MJ_Game_InsideOnShouPukeData> records;
        for (const auto& meld : holding(chair).melds) {
            records.push_back({meld.index, meld.type, meld.concealed, meld.sourceChair});
            // The record is filled where it lies in the vector, because the tile count is known
            // only after copying.
            records.back().tileCount = fill(records.back().tiles, meld.tiles);
        }
        sendList(connection_, CMD_MJ_GAME_Chair_Inside_List{chair}, records);
    }
    connection_.send(CMD_MJ_GAME_Scene_End{});
    sendTilesLeft();
}

void HandPackets::sendSummaries() {
    // Sent for a drawn hand as well, with its arrays as they are by default.
    CMD_MJ_GAME_End_ZhuaNiao_Response_Msg1 birds;
    if (hand_.win()) {
        fill(birds.birds, hand_.win()->birds);
        fill(birds.hits, hand_.win()->hits);
    }
    connection_.send(birds);

    connection_.send(CMD_MJ_GAME_Special_Hupai_Tip_Start{});
    for (int chair = 0; chair < hand_.rules().seats; ++chair) {
        const std::string text = summaryText(hand_, chair);
        // The length counts bytes, not characters: in UTF-8 "自摸," is 7.
        connection_.send(MJ_GAME_End_Per_User_Special_Hupai_Gane_Tip_Detail_Mingxi_Info{chair, holding(chair).kongs,
                                                                                        int32_t(text.size())},
                         textBytes(text));
    }
}

// Shows every chair's remaining tiles and score to this player. The outcome is the same for both
// endings; a drawn hand leaves winnerUserId unused.
void HandPackets::sendEnd(uint32_t winnerUserId) {
    HandOutcome outcome{.markedChair = hand_.dealer()};
    for (int chair = 0; chair < hand_.rules().seats; ++chair) {
        outcome.scores[chair] = holding(chair).score;
        fill(outcome.hands[chair], holding(chair).hand);
    }
    if (!hand_.win()) return connection_.send(CMD_MJ_GAME_End_Liuhu_Exit{outcome});
    connection_.send(CMD_MJ_GAME_End_Normal_Finish{
        .outcome = outcome, .winningTile = hand_.win()->tile, .winnerUserIds = {winnerUserId}});
}

}  // namespace localserver
