/*
 * Turns the typed digits into a promoter id, sends it to the hall server with the player's own id,
 * and waits under a spinner. The answer comes back through OnTCPReadEvent, which routes it to
 * onBound or onRefused. Success stores the id and closes the pop-up, while a refusal or a lost
 * link only takes the spinner away and leaves the digits for another try.
 */
#include "lobby/keypads/MJShuruTuiguangYuanIdLayer.h"

#include "account/hall/ZJHUserInfoLogicManager.h"
#include "app/VisibleRect.h"
#include "app/ZJHGLobalData.h"
#include "engine/Engine.h"
#include "lobby/LobbyPlayer.h"
#include "lobby/NetworkPump.h"
#include "net/HttpUtils.h"
#include "net/PacketRoutes.h"
#include "widgets/ZJHCommonLoadingDlg.h"

using namespace engine;
using Keypad = MJShuruTuiguangYuanIdLayer;

namespace {

// Nine digits give at most 999999999, which fits a 32-bit int, whereas ten could pass its limit of
// 2147483647.
constexpr size_t kMaxDigits = 9;
constexpr int kSpinnerZ = 30;
constexpr int kLongestWaitSeconds = 10;

}  // namespace

Keypad* MJShuruTuiguangYuanIdLayer::create() {
    return make<Keypad>();
}

MJShuruTuiguangYuanIdLayer::MJShuruTuiguangYuanIdLayer() : NumberKeypad(kMaxDigits) {
    listen();
    schedulePump(*this);
    Node* layout = initLayer("shurutuiguangyuan_id.csb");
    layout->require<Button>("Button_tijiao")->onClick([this] { onMenuTijiaoTuiguanYuan(); });
}

// The row moves left by 30 with every second digit. With three digits the offsets from the base
// are -30, 0 and 30, and with four they are -60, -30, 0 and 30.
Vec2 MJShuruTuiguangYuanIdLayer::placeOfDigit(int index, int count) const {
    return {static_cast<int>(VisibleRect::center().x - 60) + (index - count / 2) * 30, 520};
}

void MJShuruTuiguangYuanIdLayer::onMenuTijiaoTuiguanYuan() {
    const int promoterId = HttpUtils::stringToInt(typedNumber());
    if (promoterId <= 0) return tell("请输入正确的推广员ID", 2);
    ZJHUserInfoLogicManager* hall = ZJHUserInfoLogicManager::GetInstance();
    hall->EnsureConnectFindMainHallServer();
    hall->send(CMD_MainHall_BindTuiguangYuan{.userId = lobbyPlayer().getUserID(), .promoterId = promoterId});
    // The tag is what RemoveLoadingDlg later finds the spinner by.
    addChild(ZJHCommonLoadingDlg::node(2, kLongestWaitSeconds), kSpinnerZ, ZJHCommonLoadingDlg::kTag);
}

void MJShuruTuiguangYuanIdLayer::OnTCPReadEvent(const NetWorkEventData& event) {
    static constexpr PacketRoute<Keypad> kRoutes[] = {route<&Keypad::onBound>(), route<&Keypad::onRefused>()};
    dispatchPacket(*this, kRoutes, event.command(), event.payload());
}

void MJShuruTuiguangYuanIdLayer::onBound(const CMD_MainHall_BindTuiguangYuanSuccess& answer) {
    // The id kept is the one the server confirmed, not the one typed.
    ZJHGLobalData::GetInstace()->m_bound_tuiguangyuan_id = answer.promoterId;
    RemoveLoadingDlg();
    tell("推广员设置成功!", 1);
    // The delay is as long as the tip's one second, so the pop-up does not vanish at once.
    runAction(act::sequence({act::delay(1), act::removeSelf()}));
}

void MJShuruTuiguangYuanIdLayer::onRefused(const CMD_MainHall_BindTuiguangYuanFailure& answer) {
    RemoveLoadingDlg();
    tell(answer.text.str(), 1.5);
}

void MJShuruTuiguangYuanIdLayer::OnTCPCloseEvent() {
    tell("网络端口，请稍后重试", 2);
    RemoveLoadingDlg();
}

void MJShuruTuiguangYuanIdLayer::RemoveLoadingDlg() {
    removeChildByTag(ZJHCommonLoadingDlg::kTag);
}

void MJShuruTuiguangYuanIdLayer::tell(const std::string& text, float seconds) {
    ShowTipTextDlgAuto2(text, VisibleRect::center(), seconds, 40);
}
