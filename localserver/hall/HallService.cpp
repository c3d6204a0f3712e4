/*
 * Greets each session that logs on to the hall with its room cards, address, promoter state and
 * notices, and changes the number of a user's cards. A change is stored in the user first and then
 * sent to the hall and room sessions, each with its own kind of record.
 */
#include "localserver/hall/HallService.h"

#include "account/records/HallRecords.h"
#include "account/records/RoomLogonRecords.h"

namespace localserver {
namespace {

constexpr int64_t kMaxRoomCards = 999999;
constexpr int kTextAnnouncement = 1;
constexpr int kBroadcastShowings = 3;
constexpr std::string_view kAnnouncement =
    "欢迎来到潮汕麻将!\n\n"
    "点击“创建房间”选好玩法,把六位房间号告诉好友,就可以一起打牌。空着的座位由电脑玩家补上。\n\n"
    "这是本机服务器:房卡免费,战绩和房卡在服务器关闭后不会保留。";
constexpr std::string_view kBroadcast = "欢迎来到潮汕麻将!文明娱乐,严禁赌博,祝您好运连连!";

void sendRoomCards(Session& session) {
    session.send(CMD_MainHall_JifenPaiCount{session.user().id, session.user().roomCards});
}

void sendOwnAddress(Session& session) {
    CMD_MainHall_ServerIPByKey seenFrom;
    seenFrom.userId = session.user().id;
    // Server::logOn stores this address just before it calls the handlers, so it belongs to the
    // present connection.
    seenFrom.address.assign(session.user().address);
    session.send(seenFrom);
}

void sendNotices(Session& session) {
    ZJH_MainHall_GongGaoXini announcement;
    announcement.id = 1;
    announcement.kind = kTextAnnouncement;
    announcement.title.assign("欢迎");
    // Counts bytes, not characters: a Chinese character takes three in UTF-8.
    announcement.contentLength = kAnnouncement.size();
    session.send(announcement, textBytes(kAnnouncement));
    session.send(CMD_MainHall_SystemBroadcast{.maxShowings = kBroadcastShowings, .textLength = kBroadcast.size()},
                 textBytes(kBroadcast));
}

}  // namespace

HallService::HallService(Server& server) : server_(server) {
    server.onLoggedOn(Port::Hall, greet);
}

void HallService::greet(Session& session) {
    sendRoomCards(session);
    sendOwnAddress(session);
    sendPromoterState(session);
    sendNotices(session);
}

void HallService::changeRoomCards(User& user, int change) {
    // Added in 64 bits, since the sum could overflow an int. Taking 150 from 100 cards leaves 0,
    // and the caller is not told of the shortfall.
    user.roomCards = std::clamp<int64_t>(int64_t{user.roomCards} + change, 0, kMaxRoomCards);
    if (Session* hall = server_.sessionOf(user.id, Port::Hall)) sendRoomCards(*hall);
    if (Session* room = server_.sessionOf(user.id, Port::Room)) {
        // Carries the new total, not the change.
        room->send(CMD_Jiumo_JifenPai_Change{user.id, user.roomCards});
    }
}

void HallService::sendPromoterState(Session& session) {
    session.send(CMD_MainHall_TuiguangYuanState{.boundPromoterId = session.user().promoterId, .showShop = 1});
}

}  // namespace localserver
