// Main 55, 58 and 72, which are handled whether or not anybody is logged in.

#include "account/hall/ZJHUserInfoLogicManager.h"
#include "account/messages/BroadcastWordMsgManager.h"
#include "account/messages/ChatMsgDataManager.h"
#include "account/user/CUserInfoManager.h"
#include "app/ServerText.h"
#include "engine/platform/Format.h"
#include "net/PacketRoutes.h"

using Hall = ZJHUserInfoLogicManager;

// A handler with a typed message needs no command in its route, while one that takes a ByteView
// has to name it. onUserBroadcast stands in the table twice because the same message arrives under
// two commands.
void ZJHUserInfoLogicManager::OnGameChatFriend(const NetWorkEventData& event) {
    static constexpr PacketRoute<Hall> kRoutes[] = {
        route<&Hall::onChatDelivered>(), route<&Hall::onChatMessage>(CMD_MainHall_UnreadChatItem::kCommand),
        route<&Hall::onGiftSent>(),      route<&Hall::onSystemBroadcast>(CMD_MainHall_SystemBroadcast::kCommand),
        route<&Hall::onUserBroadcast>(), route<&Hall::onUserBroadcast>(CMD_MainHall_UserBroadcast::kOtherCommand),
    };
    dispatchPacket(*this, kRoutes, event.command(), event.payload());
}

void ZJHUserInfoLogicManager::onChatDelivered(const CMD_MainHall_ChatSendAck& acknowledgement) {
    ChatMsgDataManager::GetInstance()->OnServerResponseSendKeyOne(acknowledgement);
}

// The fixed part gives the length of the text behind it, so the two must be read in this order. A
// message that is cut short is neither stored nor acknowledged.
void ZJHUserInfoLogicManager::onChatMessage(ByteView payload) {
    PayloadReader reader(payload);
    const auto item = reader.read<CMD_MainHall_UnreadChatItem>();
    const std::string text = reader.readText(item.textLength);
    if (!reader.ok()) return;
    ChatMsgDataManager::GetInstance()->OnServerResponseUnReadedChatMsgPerItem(item, text);
    // The acknowledgement goes out only after the message has been handed to the chat data.
    send(CMD_MainHall_ChatItemAck{item.messageId, item.from, item.to});
}

void ZJHUserInfoLogicManager::onGiftSent(const CMD_MainHall_FriendGiftSent& gift) {
    listeners_.notify(&Listener::OnSendFriendGiftSucess, gift.from, gift.to, gift.first, gift.second);
}

// The broadcast manager gets the text as received, together with the number of showings. The
// listeners get it after GetDisplayTTFString, with true to mark a system broadcast.
void ZJHUserInfoLogicManager::onSystemBroadcast(ByteView payload) {
    PayloadReader reader(payload);
    const auto broadcast = reader.read<CMD_MainHall_SystemBroadcast>();
    const std::string text = reader.readText(broadcast.textLength);
    if (!reader.ok()) return;
    BroadcastWordMsgManager::GetInstance()->OnRecvedSystemBroadcastMsg("", text, broadcast.maxShowings);
    listeners_.notify(&Listener::OnRecvBroadcastMsg, true, GetDisplayTTFString(text));
}

// The packet carries no sentence, only the sender, a nickname and a room number, and the
// invitation is built here. The manager gets nickname and text apart. The listeners get them
// joined by a colon, so nickname "A" and room "123" give "A:" followed by the sentence with 123 in
// it.
void ZJHUserInfoLogicManager::onUserBroadcast(const CMD_MainHall_UserBroadcast& broadcast) {
    const std::string nickname = broadcast.nickname.str();
    const std::string text = engine::format("我在房间号:%s,快来和我一起游戏吧!", broadcast.roomNumber.str().c_str());
    BroadcastWordMsgManager::GetInstance()->OnRecvedUserBroadcastMsg(broadcast.sender, nickname, text);
    listeners_.notify(&Listener::OnRecvBroadcastMsg, false, engine::format("%s:%s", nickname.c_str(), text.c_str()));
}

// These routes also run without a logged-in user, so a handler that changes the player has to look
// the player up and allow for null.
void ZJHUserInfoLogicManager::OnShoppingTrade(const NetWorkEventData& event) {
    static constexpr PacketRoute<Hall> kRoutes[] = {
        route<&Hall::onQuickPurchase>(),
        route<&Hall::onTradedProperties>(),
        route<&Hall::onPayment>(),
    };
    dispatchPacket(*this, kRoutes, event.command(), event.payload());
}

void ZJHUserInfoLogicManager::onQuickPurchase(const CMD_Trade_FastGoumai_Success& purchase) {
    listeners_.notify(&Listener::OnRecvTradeFastGoumaiSuccessMsg, purchase.userId, purchase.first, purchase.second);
}

// Counts that belong to anyone but the logged-in user are dropped whole, so propertyCounts_ is not
// touched either.
void ZJHUserInfoLogicManager::onTradedProperties(const CMD_Trade_PropertyCounts& balance) {
    CLoginedUserInfo* player = CUserInfoManager::GetInstance()->loggedInUserWithId(balance.userId);
    if (!player) return;
    player->SetMoney(balance.money);
    propertyCounts_ = balance.counts;
}

// The balances are set first, so a listener that reads the player sees the new ones. The listeners
// are told even when the payment matches no logged-in user, and then nothing but the notice
// happens.
void ZJHUserInfoLogicManager::onPayment(const CMD_Trade_PayResult& payment) {
    if (CLoginedUserInfo* player = CUserInfoManager::GetInstance()->loggedInUserWithId(payment.userId)) {
        player->setDiamondCount(payment.diamonds);
        player->SetMoney(payment.money);
        player->setJifenPai(payment.roomCards);
    }
    listeners_.notify(&Listener::OnRecvCommon_PayResult_Response_Addtional_Success, payment.diamonds,
                      static_cast<int>(payment.money), payment.first, payment.second, nullptr);
}

// Of this group one command matters, and its arrival is the whole message: the payload is not
// read.
void ZJHUserInfoLogicManager::OnMainHallPaiHangBangData(const NetWorkEventData& event) {
    if (event.command() == kAdmirationAccepted) listeners_.notify(&Listener::OnRecvCongBaOtherUserSuccessMsg);
}
