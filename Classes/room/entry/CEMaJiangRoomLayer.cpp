/*
 * Asks the room service for a new room or, when it was made without options, for the table the
 * player already has. Whether options_ is set decides this once, and the same test decides how a
 * failure ends: creating mostly shows a message, re-entering can leave without one. Service
 * packets are checked for refusals here and then passed on to TableEntry.
 */
#include "room/entry/CEMaJiangRoomLayer.h"

#include "account/CEMajiangLayer_Event_Lisnter.h"
#include "account/DevuvMJManager.h"
#include "account/user/CUserInfoManager.h"
#include "app/VisibleRect.h"
#include "net/CNetWorkOpUtils.h"

using namespace engine;

namespace {

constexpr double kSilentLeaveDelay = 0.1;

void markUnseated() {
    DevuvMJManager::GetInstance()->SetCurrentInMJGameTable(false);
}

}  // namespace

CEMaJiangRoomLayer* CEMaJiangRoomLayer::create(const MJ_Room_Create_Basic_Paras& options) {
    return make<CEMaJiangRoomLayer>(options);
}

CEMaJiangRoomLayer* CEMaJiangRoomLayer::create(int) {
    // The empty optional is what makes isReentering true.
    return make<CEMaJiangRoomLayer>(std::nullopt);
}

CEMaJiangRoomLayer::CEMaJiangRoomLayer(std::optional<MJ_Room_Create_Basic_Paras> options) : options_(options) {
    InitLayer();
}

void CEMaJiangRoomLayer::SetShowLoadingSprite(bool shown) {
    if (Node* spinner = childByTag(kSpinnerTag)) spinner->setVisible(shown);
}

void CEMaJiangRoomLayer::RemoveLoadingLayer() {
    removeChildByTag(kSpinnerTag);
}

void CEMaJiangRoomLayer::PostCreateDezhuoRoomRequest() {
    const int connection = connectToRoomService();
    const CLoginedUserInfo* user = CUserInfoManager::GetInstance()->GetLoginedUser();
    // Without a logged-in user nothing is sent, although the connection has been asked for by
    // then.
    if (!user) return;
    // Has to return before the create request below, because options_ holds no value here and must
    // not be dereferenced.
    if (isReentering()) {
        CNetWorkOpUtils::GetInstance()->Send(connection, CMD_Jiumo_Query_Table{.userId = user->getUserID()});
        return;
    }
    auto request = signedRequest<CMD_Jiumo_Create_Room>(*user);
    request.paras = *options_;
    CNetWorkOpUtils::GetInstance()->Send(connection, request);
}

void CEMaJiangRoomLayer::On_Jiumo_Game_Service_Info(const NetWorkEventData& event) {
    if (const auto actionError = refusalText<CMD_Jiumo_Action_Error>(event)) {
        leaveWithTip(*actionError, VisibleRect::center());
    } else if (const auto roomError = refusalText<CMD_Jiumo_Room_Error>(event)) {
        markUnseated();
        RemoveLoadingLayer();
        leaveWithTip(*roomError, kLowTipPosition);
    } else if (const auto serviceError = refusalText<CMD_Jiumo_Service_Error>(event)) {
        markUnseated();
        RemoveLoadingLayer();
        // On re-entry the service's text is not shown; the layer goes after 0.1 seconds.
        isReentering() ? leaveAfter(kSilentLeaveDelay) : leaveWithTip(*serviceError, VisibleRect::center());
    }
    TableEntry::On_Jiumo_Game_Service_Info(event);
}

void CEMaJiangRoomLayer::OnTCPCloseEvent() {
    if (!isReentering()) return RoomEntryLayer::OnTCPCloseEvent();
    markUnseated();
    leaveAfter(kSilentLeaveDelay);
}

void CEMaJiangRoomLayer::onKeyReleased(Key) {
    // While a room is being created, or once the player is seated, a key does nothing.
    if (isReentering() && !isSeated()) RealLeave();
}

void CEMaJiangRoomLayer::onExit() {
    RoomEntryLayer::onExit();
    if (listener_) listener_->OnCEMajiang_Exit_Event(hasEntered());
}
