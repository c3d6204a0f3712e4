/*
 * Turns packets from the room port into calls on the room where the sender sits. Creating,
 * joining, querying and restarting have handlers of their own, which can answer with an error
 * text. The other commands pass through onSeated, which looks up the sender's room and chair and
 * drops the packet when there is none. All lookups scan rooms_, either by who sits there or by
 * room number. A closed room stays in that list until the next room is created.
 */
#include "localserver/room/RoomService.h"

#include "table/ActionRecords.h"

namespace localserver {
namespace {

// The caller picks the packet type, so the client can tell which request failed. The text is
// limited to one byte less than its field.
template <class Refusal>
void refuse(Session& session, const std::string& text) {
    Refusal refusal;
    refusal.text.assign(text, sizeof refusal.text - 1);
    session.send(refusal);
}

// One template serves the const and the non-const list, so the returned pointer is const exactly
// when the list is. It points into a std::list and therefore survives the adding and erasing of
// other rooms.
template <class Rooms>
auto* roomSeating(Rooms& rooms, uint32_t userId) {
    const auto found = std::ranges::find_if(rooms, [&](const Room& room) { return room.chairOf(userId) != kNoChair; });
    return found == rooms.end() ? nullptr : &*found;
}

}  // namespace

RoomService::RoomService(Server& server) : server_(server) {
    server.on(Port::Room, this, &RoomService::onCreate);
    server.on(Port::Room, this, &RoomService::onJoin);
    server.on(Port::Room, this, &RoomService::onQuery);
    server.on(Port::Room, this, &RoomService::onRestart);
    // A lost session goes to dropLink and not to leave, so the room decides what becomes of the
    // chair.
    server.onLoggedOff(Port::Room, [this](Session& session) {
        if (Room* room = findRoomOf(session.user())) room->dropLink(room->chairOf(session.user().id));
    });
    routeRoomRequests();
    routeMoves();
}

// Room and chair are looked up anew for each packet, because seats change between packets. The
// handler is moved into the stored closure, which outlives this call.
void RoomService::onSeated(CMD_Command command, SeatedHandler handler) {
    server_.on(Port::Room, command, [this, handler = std::move(handler)](Session& session, ByteView payload) {
        if (Room* room = findRoomOf(session.user())) handler(*room, room->chairOf(session.user().id), payload);
    });
}

void RoomService::routeRoomRequests() {
    const std::pair<CMD_Command, void (Room::*)(int)> routes[] = {
        {CMD_MJ_Client_Ready, &Room::setReady},
        {CMD_MJ_Client_Leave_Room, &Room::leave},
        {CMD_Jiumo_Cancel_Join::kCommand, &Room::leave},
        {CMD_Jiumo_Leave_Room::kCommand, &Room::leave},
        {CMD_MJ_Client_Cancel_Tuoguan, &Room::cancelAutoPlay},
        {CMD_MJ_Client_Query_Guize::kCommand, &Room::sendRuleTexts},
        {CMD_MJ_Client_Fangzhu_Jiesan, &Room::dissolveByOwner},
        {CMD_MJ_Client_Shenqing_Jiesan, &Room::askToDissolve},
        {CMD_MJ_Client_Tongyi_Jiesan, &Room::agreeToDissolve},
        {CMD_MJ_Client_Refuse_Jiesan, &Room::refuseToDissolve},
    };
    for (const auto& route : routes) {
        // The member pointer is copied into the closure, since the table of routes is local and
        // gone by the time a packet arrives.
        onSeated(route.first, [request = route.second](Room& room, int chair, ByteView) { (room.*request)(chair); });
    }
}

void RoomService::routeMoves() {
    const std::pair<CMD_Command, Action> plainMoves[] = {{CMD_MJ_Client_Guo, Action::kPass},
                                                         {CMD_MJ_Client_Pengpai::kCommand, Action::kPung},
                                                         {CMD_MJ_Client_Hupai::kCommand, Action::kWin}};
    for (const auto& route : plainMoves) {
        onSeated(route.first, [action = route.second](Room& room, int chair, ByteView) { room.play(chair, {action}); });
    }
    // A payload that cannot be read as the record makes no move. The tile is the client's choice,
    // and Room::play turns the move down if the hand does not accept it.
    onSeated(CMD_MJ_Client_Dapai::kCommand, [](Room& room, int chair, ByteView payload) {
        if (const auto request = readRecord<CMD_MJ_Client_Dapai>(payload)) {
            room.play(chair, {Action::kDiscard, request->tile});
        }
    });
    // The move carries no tile, and a request of another kind is dropped without an answer.
    onSeated(CMD_MJ_Client_Gangpai::kCommand, [](Room& room, int chair, ByteView payload) {
        const auto request = readRecord<CMD_MJ_Client_Gangpai>(payload);
        if (request && request->kind == CMD_MJ_Client_Gangpai::kKong) room.play(chair, {Action::kKong});
    });
}

// The checks run from the player's present room to the rule set, the options and the cards, and
// the first failure answers. Cards are only compared here; Room::deal takes them with the first
// hand.
void RoomService::onCreate(Session& session, const CMD_Jiumo_Create_Room& request) {
    User& user = session.user();
    // The client repeats the request after a logon.
    if (Room* room = unfinishedRoomOf(user)) return room->enter(room->chairOf(user.id));

    using Refusal = CMD_Jiumo_Action_Error;
    if (!Rules::dealsRuleSet(request.paras.SubGameType)) return refuse<Refusal>(session, "本地服务器不支持这种玩法");
    const auto rules = Rules::from(request.paras);
    if (!rules) return refuse<Refusal>(session, "房间选项有误");
    if (user.roomCards < rules->roomCards()) return refuse<Refusal>(session, "房卡不足,不能创建房间");

    // Rooms are erased here because close() is called from within a room's own methods, which
    // would otherwise go on running in a destroyed object.
    std::erase_if(rooms_, [](const Room& room) { return room.phase() == Room::Phase::kClosed; });
    // The room is built in place and keeps its address, which its timers rely on by capturing
    // `this`. The first table id is 1.
    rooms_.emplace_back(server_, log_, *rules, freeNumber(), ++lastTableId_, user);
}

void RoomService::onJoin(Session& session, const CMD_Jiumo_Join_Room& request) {
    User& user = session.user();
    // This comes before the search by number because it can give up a chair in a finished room and
    // so change what the search finds.
    Room* own = unfinishedRoomOf(user);
    Room* wanted = findByNumber(request.roomNumber.str());
    if (own && own == wanted) return own->enter(own->chairOf(user.id));

    using Refusal = CMD_Jiumo_Room_Error;
    if (own) return refuse<Refusal>(session, "你已经在房间" + own->number() + "中");
    if (!wanted) return refuse<Refusal>(session, "房间不存在,请检查房间号");
    if (wanted->phase() == Room::Phase::kFinished) return refuse<Refusal>(session, "牌局已经结束");
    if (!wanted->join(user)) refuse<Refusal>(session, "房间已满");
}

void RoomService::onQuery(Session& session, const CMD_Jiumo_Query_Table&) {
    Room* room = unfinishedRoomOf(session.user());
    if (!room) return refuse<CMD_Jiumo_Service_Error>(session, "你不在任何房间中");
    room->enter(room->chairOf(session.user().id));
}

void RoomService::onRestart(Session& session, const CMD_Jiumo_Restart_Request&) {
    // Uses findRoomOf, because unfinishedRoomOf would give up the chair in the very room that is
    // to be restarted.
    Room* room = findRoomOf(session.user());
    if (!room) return refuse<CMD_Jiumo_Restart_Failure>(session, "房间已经解散");
    room->voteToRestart(room->chairOf(session.user().id));
}

const Room* RoomService::roomOf(uint32_t userId) const {
    return roomSeating(rooms_, userId);
}

Room* RoomService::findRoomOf(const User& user) {
    return roomSeating(rooms_, user.id);
}

// More than a lookup: a chair in a finished room is given up on the way, and the result is then
// null, as for a player without a room.
Room* RoomService::unfinishedRoomOf(const User& user) {
    Room* room = findRoomOf(user);
    if (!room || room->phase() != Room::Phase::kFinished) return room;
    room->leave(room->chairOf(user.id));
    return nullptr;
}

// Closed rooms still in the list are passed over, so their numbers can be used again.
Room* RoomService::findByNumber(const std::string& number) {
    const auto found = std::ranges::find_if(
        rooms_, [&](const Room& room) { return room.number() == number && room.phase() != Room::Phase::kClosed; });
    return found == rooms_.end() ? nullptr : &*found;
}

// Draws until a number is free, from 100000 to 999999. A random value of 1900005, for instance,
// leaves 100005 after the modulo and gives room 200005.
std::string RoomService::freeNumber() {
    constexpr uint32_t kFirstNumber = 100000, kNumberCount = 900000;
    for (;;) {
        std::string number = std::to_string(kFirstNumber + server_.random()() % kNumberCount);
        if (!findByNumber(number)) return number;
    }
}

}  // namespace localserver
