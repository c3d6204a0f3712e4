/*
 * Asks to join the room whose number was typed and leaves with a message when the service refuses.
 * Packets are checked for refusals first and then go on to TableEntry.
 */
#include "room/entry/EnterMajiangRoomLayer.h"

#include "account/user/CUserInfoManager.h"
#include "app/VisibleRect.h"
#include "net/CNetWorkOpUtils.h"

using namespace engine;

EnterMajiangRoomLayer* EnterMajiangRoomLayer::create(const std::string& roomNumber) {
    return make<EnterMajiangRoomLayer>(roomNumber);
}

EnterMajiangRoomLayer::EnterMajiangRoomLayer(std::string roomNumber)
    : RoomEntryLayer(kNoTag), typedRoomNumber_(std::move(roomNumber)) {
    // Called here and not in the base constructor, where a virtual call would not yet reach this
    // class's sendRequest and typedRoomNumber_ would not be set.
    start();
}

void EnterMajiangRoomLayer::PostCreateZjhRoomRequest() {
    connectToRoomService();
    const CLoginedUserInfo* user = CUserInfoManager::GetInstance()->GetLoginedUser();
    if (!user) return;
    auto request = signedRequest<CMD_Jiumo_Join_Room>(*user);
    request.roomNumber.assign(typedRoomNumber_);
    CNetWorkOpUtils::GetInstance()->Send(connectionId(), request);
}

void EnterMajiangRoomLayer::On_Jiumo_Game_Service_Info(const NetWorkEventData& event) {
    if (const auto text = refusalText<CMD_Jiumo_Room_Error>(event)) leaveWithTip(*text, kLowTipPosition);
    if (const auto text = refusalText<CMD_Jiumo_Service_Error>(event)) leaveWithTip(*text, VisibleRect::center());
    TableEntry::On_Jiumo_Game_Service_Info(event);
}

void EnterMajiangRoomLayer::onKeyReleased(Key) {
    if (isSeated()) return;
    // The cancel goes out before the layer leaves.
    CNetWorkOpUtils::GetInstance()->SendData(connectionId(), CMD_Jiumo_Cancel_Join::kCommand);
    RealLeave();
}
