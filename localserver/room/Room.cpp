/*
 * Runs the seats of one room: it fills them, brings a client that enters or returns up to date,
 * and empties them again. Messages to clients go through sessionAt(), which gives null for seats
 * that cannot be reached, so senders must check it. The phase decides what leaving means: before
 * the first hand a guest gives up the seat, later the seat is kept, and in a finished room anyone
 * may go. finish() moves the played hands into the log, while close() just empties the room.
 */
#include "localserver/room/Room.h"

#include <arpa/inet.h>

#include "account/records/RoomLogonRecords.h"
#include "localserver/hall/Portraits.h"
#include "localserver/room/HandPackets.h"
#include "room/RoomServiceRecords.h"

namespace localserver {
namespace {

/// In the order of the portraits.
constexpr const char* kComputerNames[kPortraitCount] = {"陈大海", "林小燕", "老黄", "阿珍",
                                                        "郑伯",   "吴晓梅", "阿强", "许三姐"};

// The key depends only on the portrait, so rooms share the same computer users. With 8 portraits,
// index 9 gives portrait 2 and the second name; portraits count from 1, names from 0.
User& computerUser(Server& server, size_t index) {
    const int portrait = static_cast<int>(index % kPortraitCount) + 1;
    User& user = server.users().findOrAdd("computer " + std::to_string(portrait));
    user.nickname = kComputerNames[portrait - 1];
    givePortrait(user, portrait, server.options());
    return user;
}

}  // namespace

Room::Room(Server& server, PlayLog& log, const Rules& rules, std::string number, uint16_t tableId, User& owner)
    : server_(server),
      log_(log),
      rules_(rules),
      number_(std::move(number)),
      tableId_(tableId),
      owner_(&owner),
      random_(server.random()()),
      seats_(rules.seats) {
    seats_[0].user = &owner;
    // The computers must sit down before enter(), which sends the owner the list of seats.
    seatComputers();
    enter(0);
}

// Leaves the chairs below options().players to people: with 1 player and 4 seats, computers take
// chairs 1 to 3. Starting at a random index and counting on gives neighbours different portraits.
void Room::seatComputers() {
    size_t next = random_();
    for (int chair = server_.options().players; chair < rules_.seats; ++chair) {
        User* user = &computerUser(server_, next++);
        // Passes over the owner's portrait. The index moves on as well, so the next chair doesn't
        // repeat the one chosen here.
        if (user->headImageUrl == owner_->headImageUrl) user = &computerUser(server_, next++);
        seats_[chair] = {.user = user, .computer = true, .ready = true};
    }
}

// Finds people only, including those who are away; a computer's user id gives kNoChair.
int Room::chairOf(uint32_t userId) const {
    for (int chair = 0; chair < rules_.seats; ++chair) {
        if (seats_[chair].isPerson() && seats_[chair].user->id == userId) return chair;
    }
    return kNoChair;
}

// Null for an empty seat, a computer, somebody who is away, or a person without a connection to
// the room port.
Session* Room::sessionAt(int chair) const {
    const Seat& seat = seats_[chair];
    return seat.isPerson() && !seat.away ? server_.sessionOf(seat.user->id, Port::Room) : nullptr;
}

void Room::forEachPerson(const std::function<void(Session&, int)>& send) const {
    for (int chair = 0; chair < rules_.seats; ++chair) {
        if (Session* session = sessionAt(chair)) send(*session, chair);
    }
}

int Room::secondsUntil(Duration deadline) const {
    // Rounds up, so 200 ms left still shows as 1 and 0 appears only once the deadline is reached.
    // A deadline in the past gives 0 too.
    return std::max<int>(0, std::chrono::ceil<std::chrono::seconds>(deadline - server_.options().now()).count());
}

// Takes the lowest free chair, or returns false and changes nothing when the room is full. The
// others get the newcomer's record here; the newcomer gets all seats, their own included, from
// enter().
bool Room::join(User& user) {
    const auto free = std::ranges::find(seats_, nullptr, &Seat::user);
    if (free == seats_.end()) return false;
    const int chair = static_cast<int>(free - seats_.begin());
    free->user = &user;
    forEachPerson([&](Session& session, int other) {
        if (other != chair) session.send(userRecord(chair));
    });
    enter(chair);
    return true;
}

// Serves a first entry and a return alike by sending the whole state of the room, with the hand
// and the vote only while there is one.
void Room::enter(int chair) {
    Seat& seat = seats_[chair];
    // Must come before sessionAt(), which finds no session for a seat marked away.
    const bool wasAway = std::exchange(seat.away, false);
    Session* session = sessionAt(chair);
    if (!session) return;

    // The client has no table to put anything in before this record.
    session->send(MJ_GameTable_EnterTableInfo{.roomIndex = kRoomIndex,
                                              .tableId = tableId_,
                                              .ownChair = chair,
                                              .gameStarted = phase_ == Phase::kPlaying,
                                              .chairCount = rules_.seats});
    CMD_Jiumo_Action_Create_Room_Success room{.creatorUserId = static_cast<int32_t>(owner_->id)};
    room.roomNumber.assign(number_);
    // The record is the same for everyone; the command alone tells the owner from a guest, also
    // when the owner returns.
    session->send(seat.user == owner_ ? room.kCreated : room.kEntered, bytesOf(room));
    sendHandCount(*session);
    session->send(CMD_Jiumo_MJ_Room_Create_Basic_Paras_Info_Response{
        .roomKind = CMD_Jiumo_MJ_Room_Create_Basic_Paras_Info_Response::kPrivateRoom, .options = rules_.options});

    std::vector<int32_t> methods;
    for (const auto& method : Rules::winningMethods()) methods.push_back(method.first);
    sendList(*session, CMD_MJ_GAME_Support_Hupai_Fangshi_List{}, methods);
    sendSeats(*session);
    sendTotals(*session);
    if (phase_ == Phase::kPlaying) sendHand(*session, chair);
    if (vote_) sendVote(*session);
    session->send(CMD_Jiumo_Seated{});
    session->send(CMD_MJ_GameTable_Enter_End{});

    // Only a return needs this notice, as join() has already announced a new player.
    if (wasAway) {
        forEachPerson([&](Session& other, int otherChair) {
            if (otherChair != chair) other.send(statusRecord(chair));
        });
    }
}

// The order matters: somebody away during a hand shows as offline, not as playing.
uint8_t Room::statusOf(int chair) const {
    if (seats_[chair].away) return seat_status::kOffline;
    if (phase_ == Phase::kPlaying) return seat_status::kPlaying;
    return seats_[chair].ready ? seat_status::kReady : seat_status::kHandOver;
}

// The seat must be taken, as its user is read unchecked. The money is the score won in this room.
MJ_GameTable_USerItemInfo Room::userRecord(int chair) const {
    const User& user = *seats_[chair].user;
    MJ_GameTable_USerItemInfo record{.roomIndex = kRoomIndex,
                                     .tableId = tableId_,
                                     .chair = static_cast<uint16_t>(chair),
                                     .status = statusOf(chair),
                                     .userId = user.id,
                                     .money = seats_[chair].totals.totalScore,
                                     .sex = static_cast<uint8_t>(user.sex)};
    record.nickname.assign(user.nickname);
    inet_pton(AF_INET, user.address.c_str(), record.address);
    return record;
}

CMD_MJ_GameTable_User_Status Room::statusRecord(int chair) const {
    return {seats_[chair].user->id, kRoomIndex, tableId_, static_cast<uint16_t>(chair), statusOf(chair)};
}

void Room::sendSeats(Session& session) const {
    for (uint16_t chair = 0; chair < rules_.seats; ++chair) {
        if (seats_[chair].user) {
            session.send(userRecord(chair));
        } else {
            // A client that returns still shows whoever left meanwhile.
            session.send(CMD_MJ_GameTable_User_Leave{kRoomIndex, tableId_, chair});
        }
    }
}

void Room::sendHandCount(Session& session) const {
    session.send(CMD_Jiumo_Gameplay_Count{rules_.hands, handsDealt_});
}

void Room::sendTotals(Session& session) const {
    // Past this check the loop relies on every seat having a user. leave() keeps people seated
    // once a hand has been dealt, and finish() empties finishedHands_ before leave() lets them go.
    if (finishedHands_.empty()) return;
    std::vector<MJ_GAME_Per_User_ZongChengji_Data> totals;
    std::vector<UserScore> scores;
    for (const Seat& seat : seats_) {
        totals.push_back(seat.totals);
        scores.push_back({seat.user->id, seat.totals.totalScore});
    }
    sendList(session, MJ_GAME_All_User_ZongChengji_Data_Response{}, totals);
    sendList(session, CMD_MJ_GAME_User_Money_List{}, scores);
}

void Room::sendRuleTexts(int chair) {
    Session* session = sessionAt(chair);
    if (!session) return;
    using Line = CMD_MJ_GAME_Guize_Beishu_Tip_Detail;
    const auto sendLines = [&](int32_t key, const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            // The closing zero is part of the text and of the size: a line of 6 bytes is announced
            // as sizeof(Line) + 7.
            const std::string text = line + '\0';
            session->send(Line{static_cast<int32_t>(sizeof(Line) + text.size()), key}, textBytes(text));
        }
    };
    session->send(CMD_MJ_GAME_Guize_Beishu_Tip_Start{});
    sendLines(Line::kRuleLine, rules_.ruleLines());
    // The key after kRuleLine puts these lines into the second block of the pop-up.
    sendLines(Line::kRuleLine + 1, rules_.multiplierLines());
    session->send(CMD_MJ_GAME_Guize_Beishu_Tip_End{});
}

// In a finished room a lost link counts as leaving. Otherwise the person keeps the seat but is no
// longer ready. Both flags are set before the broadcast, because the status record is made from
// them.
void Room::dropLink(int chair) {
    if (phase_ == Phase::kFinished) return leave(chair);
    seats_[chair].away = true;
    seats_[chair].ready = false;
    broadcast(statusRecord(chair));
    dealWhenReady();
}

void Room::leave(int chair) {
    const uint32_t userId = seats_[chair].user->id;
    // Until the room is finished, the owner cannot leave at all, and nobody can after the first
    // deal. The request is then ignored without an answer.
    if (phase_ != Phase::kFinished && (handsDealt_ > 0 || userId == owner_->id)) return;
    vacate(chair);
    if (phase_ == Phase::kFinished) return countRestartVote();
    // The user id was read at the top because vacate() has already cleared the seat by now.
    endDissolveVote();
    broadcast(CMD_MJ_GameTable_User_Leave{kRoomIndex, tableId_, static_cast<uint16_t>(chair), 0, userId});
}

void Room::vacate(int chair) {
    const Seat seat = std::exchange(seats_[chair], {});
    if (!seat.isPerson()) return;
    // Asks the server directly, since sessionAt() would look at the seat that has just been
    // emptied. Somebody marked away is told too if a session exists.
    if (Session* session = server_.sessionOf(seat.user->id, Port::Room)) session->send(CMD_Jiumo_Left_Table{});
}

// Ends play, sends everyone the totals under the given command and logs the room. People stay
// seated afterwards, until they leave or the room closes.
void Room::finish(CMD_Command command) {
    next_.reset();
    asking_ = false;
    endDissolveVote();
    phase_ = Phase::kFinished;

    // Taking the hands out leaves finishedHands_ empty, so sendTotals() sends nothing from here
    // on.
    RoomLog log{.roomNumber = number_, .hands = std::exchange(finishedHands_, {})};
    std::vector<MJ_Game_Table_GameEnd_Zhanji_Detail_Info> results;
    for (Seat& seat : seats_) {
        // Clears people's earlier answers, while computers agree from the start.
        seat.agrees = seat.computer;
        // A room can end before it is full. Empty seats are skipped, so places in both lists match
        // the chairs only when all seats are taken.
        if (!seat.user) continue;
        log.players.push_back({seat.user->id, seat.user->nickname, seat.totals.totalScore});
        results.push_back({static_cast<int32_t>(seat.user->id), 0, seat.totals.totalScore});
    }
    forEachPerson([&](Session& session, int) { sendList(session, CMD_Jiumo_Table_Closed{}, results, command); });
    // A room without a finished hand is not logged, and front() below needs at least one. The
    // start time is that of the first deal, not of the room's creation.
    if (log.hands.empty()) return;
    log.startedAt = log.hands.front().dealtAt;
    log_.add(std::move(log));
}

// Tells each seated person that they have left, and empties the computers' seats silently. Nothing
// is logged here: hands that did not go through finish() stay out of the records.
void Room::close() {
    next_.reset();
    vote_.reset();
    for (int chair = 0; chair < rules_.seats; ++chair) vacate(chair);
    phase_ = Phase::kClosed;
}

}  // namespace localserver
