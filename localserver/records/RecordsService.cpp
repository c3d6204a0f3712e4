/*
 * Answers players' questions about past play from the log of ended rooms. Each handler starts from
 * roomsOf() for the session's own user, so an id in a query can only pick among rooms which that
 * user played in. The helpers above the class turn log entries into fixed-size records, and the
 * handlers send these one by one. An answer closes with its end record even when nothing matched.
 */
#include "localserver/records/RecordsService.h"

#include <ctime>

#include "localserver/room/RoomService.h"

namespace localserver {
namespace {

constexpr size_t kMostRoomsListed = 50;

// Packs the server's local date and time into decimal digits: 14:07:09 becomes 140709, and
// 09:05:00 becomes 90500 without a leading zero. The additions are needed because tm counts years
// from 1900 and months from 0.
PlayMoment momentOf(Duration sinceEpoch) {
    const std::time_t seconds = std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count();
    std::tm local{};
    localtime_r(&seconds, &local);
    return {.PlayDate = (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday,
            .PlayTime = local.tm_hour * 10000 + local.tm_min * 100 + local.tm_sec};
}

// Values beyond N are dropped; with fewer values, the rest of the field keeps what it held.
template <size_t N>
void fill(int32_t (&field)[N], const std::vector<int>& values) {
    std::copy_n(values.begin(), std::min(N, values.size()), field);
}

PastRoom roomRecord(const RoomLog& room) {
    PastRoom record;
    record.ChangId = room.id;
    record.played = momentOf(room.startedAt);
    record.RoomNumber.assign(room.roomNumber);
    for (const RoomLog::Player& player : room.players) {
        PastRoom::Player& entry = record.Users[record.UserCount++];
        entry.UserId = player.userId;
        entry.JifenChange = player.score;
        entry.NickName.assign(player.nickname, sizeof entry.NickName - 1);
    }
    return record;
}

// A hand's log holds scores by chair but no users, so the ids come from the room. Both lists run
// by chair, which keeps UserId[i] and Shuying[i] together.
PastHand handRecord(const RoomLog& room, const HandLog& hand) {
    PastHand record{.PerJuId = hand.id, .JuIndex = hand.number, .played = momentOf(hand.dealtAt)};
    for (const RoomLog::Player& player : room.players) record.UserId[record.UserCount++] = player.userId;
    fill(record.Shuying, hand.scores);
    return record;
}

CMD_Jiumo_Huifang_Header replayHeader(const HandLog& hand) {
    CMD_Jiumo_Huifang_Header header;
    header.chair = hand.dealer;
    for (int chair = 0; const std::vector<int>& tiles : hand.startTiles) fill(header.hands[chair++].tiles, tiles);
    if (hand.win) {
        fill(header.birds, hand.win->birds);
        fill(header.hitBirds, hand.win->hits);
    }
    return header;
}

// A pass has no action of its own in a replay. It goes out as kUnseen, so the replay still has one
// record for each logged step.
ReplayStep::Action replayAction(Action action) {
    switch (action) {
        case Action::kDraw: return ReplayStep::kDraw;
        case Action::kDiscard: return ReplayStep::kDiscard;
        case Action::kPung: return ReplayStep::kPung;
        case Action::kKong: return ReplayStep::kKong;
        case Action::kWin: return ReplayStep::kWin;
        case Action::kPass: break;
    }
    return ReplayStep::kUnseen;
}

ReplayStep replayStep(const Step& step) {
    ReplayStep record{
        .chair = step.chair, .action = replayAction(step.action), .fromChair = step.fromChair, .tile = step.tile};
    if (step.action == Action::kPung) {
        std::vector<int> own = step.meld.tiles;
        // Leaves the tiles that the player already held: a meld of 5, 6 and 7 with 6 claimed gives
        // 5 and 7. This relies on tiles of one kind having different ids, since erase drops every
        // equal value.
        std::erase(own, step.tile);
        fill(record.ownTiles, own);
    }
    return record;
}

void sendReplay(Session& session, const HandLog& hand) {
    session.send(replayHeader(hand));
    for (const Step& step : hand.steps) session.send(replayStep(step));
    // Only marks the moment to show the birds; the tiles themselves went out in the header.
    if (hand.win && !hand.win->birds.empty()) session.send(ReplayStep{.action = ReplayStep::kBirds});
    session.send(ReplayStep{.action = ReplayStep::kEnd});
}

}  // namespace

RecordsService::RecordsService(Server& server) : log_(server.service<RoomService>().log()) {
    server.on(Port::Room, this, &RecordsService::onRoomsQuery);
    server.on(Port::Room, this, &RecordsService::onHandsQuery);
    server.on(Port::Room, this, &RecordsService::onReplayQuery);
}

// The log is oldest first, so this walks it backwards. The limit counts the user's own rooms, not
// the rooms looked at. The pointers lead into the log's vector, which may move when a room is
// added, so use them at once and don't keep them.
std::vector<const RoomLog*> RecordsService::roomsOf(const User& user) const {
    std::vector<const RoomLog*> own;
    for (auto room = log_.rooms().rbegin(); room != log_.rooms().rend() && own.size() < kMostRoomsListed; ++room) {
        if (std::ranges::count(room->players, user.id, &RoomLog::Player::userId) > 0) own.push_back(&*room);
    }
    return own;
}

void RecordsService::onRoomsQuery(Session& session, const CMD_Jiumo_Query_Zhanji_List&) {
    session.send(CMD_Jiumo_Zhanji_List_Begin{});
    for (const RoomLog* room : roomsOf(session.user())) session.send(roomRecord(*room));
    session.send(CMD_Jiumo_Zhanji_List_End{});
}

void RecordsService::onHandsQuery(Session& session, const CMD_Jiumo_Query_PerJu_List& query) {
    session.send(CMD_Jiumo_PerJu_List_Begin{});
    for (const RoomLog* room : roomsOf(session.user())) {
        if (room->id != query.ChangId) continue;
        for (const HandLog& hand : room->hands) session.send(handRecord(*room, hand));
    }
    session.send(CMD_Jiumo_PerJu_List_End{});
}

void RecordsService::onReplayQuery(Session& session, const CMD_Jiumo_Query_Huifang& query) {
    for (const RoomLog* room : roomsOf(session.user())) {
        // Hand ids are unique over all rooms, so the query needs no room id and at most one replay
        // is sent.
        const auto hand = std::ranges::find(room->hands, query.PerJuId, &HandLog::id);
        if (hand != room->hands.end()) sendReplay(session, *hand);
    }
    session.send(CMD_Jiumo_Huifang_End{});
}

}  // namespace localserver
