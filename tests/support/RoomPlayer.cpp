/*
 * Speaks the room protocol in raw packets and replays what arrives into a picture of the table.
 * Requests go out and then collect the replies; `table` applies the log's unread packets in order,
 * so the picture is current whenever it is asked for. Moves are chosen from the server's own hand
 * but addressed with the chair that the packets gave.
 */
#include "tests/support/RoomPlayer.h"

#include "localserver/play/ComputerPlayer.h"

using namespace localserver;

namespace {

template <class Tiles>
Tiles wordsAt(const Payload& payload, size_t offset, int count) {
    Tiles words;
    // Inserting at the end works for vectors and sets alike; a vector keeps the packet's order,
    // while a set sorts and drops duplicates.
    for (int i = 0; i < count; ++i) words.insert(words.end(), payload.i32At(offset + 4 * i));
    return words;
}

}  // namespace

RoomPlayer::RoomPlayer(Server& server, const std::string& nickname, const std::string& account)
    : WireClient(server, Port::Room), user(logOnAs(nickname, account)), service_(server.service<RoomService>()) {}

RoomPlayer::RoomPlayer(Server& server, User& knownUser)
    : WireClient(server, Port::Room), user(logOnAs(knownUser)), service_(server.service<RoomService>()) {}

void RoomPlayer::request(CMD_Command command, const Payload& payload) {
    send(command, payload);
    // Collecting here is what waits for the server's reaction to the request.
    packets();
}

void RoomPlayer::create(const std::vector<int64_t>& options) {
    // The options start at 156, and 13 words fill the record exactly to 208. Options left out stay
    // zero.
    request({55, 513}, Payload(208).i32(0, user.id).i32(152, 4).i32s(156, options));
}

void RoomPlayer::join(const std::string& roomNumber) {
    request({55, 61}, Payload(100).i32(0, user.id).text(68, roomNumber));
}

void RoomPlayer::discard(int tile) {
    request({101, 411}, Payload::words({user.id, tile, 0, 0, 0}));
}

void RoomPlayer::move() {
    const Move move = computerMove(*room()->hand());
    const Payload ownChair = Payload::words({table().chair, 0});
    switch (move.action) {
        case Action::kDiscard: return discard(move.tile);
        case Action::kPung: return request({101, 438}, ownChair);
        case Action::kKong: return request({101, 447}, ownChair);
        case Action::kWin: return request({101, 459}, ownChair);
        default: return request({101, 426});
    }
}

const Room* RoomPlayer::room() {
    packets();
    return service_.roomOf(user.id);
}

const RoomPlayer::Table& RoomPlayer::table() {
    // The cursor is a position in the log, so each packet is applied once. Taking packets out of
    // the log would make it skip later ones.
    for (const auto& log = packets(); packetsRead_ < log.size(); ++packetsRead_) {
        read(log[packetsRead_].command, log[packetsRead_].payload);
    }
    return table_;
}

void RoomPlayer::read(CMD_Command command, const Payload& payload) {
    if (command == CMD_Command{4, 101}) {
        // A new seat wipes the old table, so nothing of an earlier room lingers.
        table_ = {};
        table_.chair = payload.i32At(8);
    }
    if (command.main != 77) return;
    // In 1011 the chair is the second word; the other cases that use it have it first.
    const int chair = payload.i32At(command.sub == 1011 ? 4 : 0);
    switch (command.sub) {
        case 80:
        case 93: {
            const bool deal = command.sub == 80;
            table_.inHand = true;
            table_.discards = {};
            table_.melds = {};
            // Both packets start the picture afresh but lay it out differently. In the deal, four
            // hand sizes fill 56 to 71, the own tile count follows at 72 and the tiles at 76.
            table_.mask = payload.i32At(deal ? 20 : 56);
            table_.hand = wordsAt<std::set<int>>(payload, deal ? 76 : 112, payload.i32At(deal ? 72 : 108));
            for (int i = 0; i < 4; ++i) table_.handSizes[i] = payload.i32At((deal ? 56 : 24) + 4 * i);
            break;
        }
        case 983: table_.discards.at(chair) = wordsAt<std::vector<int>>(payload, 12, payload.i32At(8)); break;
        case 988:
            // Each meld takes 40 bytes: its index first, its tile count at 16, its tiles from 20.
            // A payload of 88 bytes thus holds two.
            for (size_t at = 8; at < payload.size(); at += 40) {
                table_.melds.at(chair)[payload.i32At(at)] =
                    wordsAt<std::set<int>>(payload, at + 20, payload.i32At(at + 16));
            }
            break;
        case 1011:
            // Tile ids are unique, so this changes nothing when another player discards.
            table_.hand.erase(payload.i32At(8));
            table_.discards.at(chair).push_back(payload.i32At(8));
            table_.handSizes.at(chair) = payload.i32At(16);
            break;
        case 1034:
            table_.hand.insert(payload.i32At(4));
            ++table_.handSizes.at(chair);
            break;
        case 1038: table_.handSizes.at(chair) = payload.i32At(4); break;
        case 1045: table_.tilesLeft = payload.i32At(0); break;
        case 1063:
            table_.turnChair = chair;
            table_.mask = payload.i32At(8);
            break;
        case 1075: return readMeld(payload, 20, 3);
        case 1089: return readMeld(payload, 24, 4);
        case 1144:
        case 1155: table_.inHand = false;
    }
}

void RoomPlayer::readMeld(const Payload& payload, size_t tilesAt, int tileCount) {
    const int chair = payload.i32At(0);
    // A claimed tile moves from the discards of the chair in the second word into the meld; if it
    // is not there, nothing is removed.
    std::erase(table_.discards.at(payload.i32At(4)), payload.i32At(8));
    table_.handSizes.at(chair) = payload.i32At(12);
    // Keyed by index, so a later meld under the same index replaces the tiles of the earlier one.
    auto& meld = table_.melds.at(chair)[payload.i32At(16)] = wordsAt<std::set<int>>(payload, tilesAt, tileCount);
    for (int tile : meld) table_.hand.erase(tile);
}
