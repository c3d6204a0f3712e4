/*
 * Runs the lobby screen: it builds the layout, delivers network and download events from a timer,
 * and lays the ticker, pop-ups and room re-entry over it. The constructor registers its listeners
 * and builds the widgets before it sends its queries, whose answers arrive later as callbacks.
 * `popUps_` decides whether the back key works, and `tickerRunning_` keeps broadcasts from
 * overlapping. The promoter question can be raised by `onEnter` or by a server answer, so a global
 * flag limits it to one showing.
 */
#include "lobby/hall/MaJiangHallLayer.h"

#include "account/DevuvMJManager.h"
#include "account/LogonMessages.h"
#include "account/hall/ZJHUserInfoLogicManager.h"
#include "account/messages/BroadcastWordMsgManager.h"
#include "app/BackGroundSoundUtils.h"
#include "app/VisibleRect.h"
#include "app/ZJHGLobalData.h"
#include "engine/Engine.h"
#include "lobby/LobbyPlayer.h"
#include "lobby/LobbyRecords.h"
#include "lobby/shop/ShangchengPurchaseManager.h"
#include "net/CNetWorkOpUtils.h"
#include "room/DialogParts.h"
#include "room/entry/CEMaJiangRoomLayer.h"
#include "widgets/CAutoAdjustTipShowInfoDlg.h"
#include "widgets/UserIconSprite.h"

using namespace engine;

namespace {

// From back to front. Re-entry into a room covers the pop-ups, and the quit question covers both.
enum Z { kLayoutZ = 1, kAvatarZ = 9, kTickerZ = 16, kPopUpZ = 50, kReentryZ = 100, kQuitQuestionZ = 160 };

constexpr double kRepostInterval = 10;

constexpr int kTickerTag = 67;
constexpr Vec2 kTickerPosition{303, 537};
constexpr const char* kTickerStencil = "chuangjianfangjian/ui_cj_select_f_2_2.png";
constexpr Vec2 kTickerStencilScale{20, 1.2f};
constexpr float kTickerTextWidth = 1200;
constexpr double kTickerScrollSeconds = 15;
constexpr double kTickerRestSeconds = 5;

ZJHUserInfoLogicManager& hallConnection() {
    return *ZJHUserInfoLogicManager::GetInstance();
}

}  // namespace

Scene* MaJiangHallLayer::scene(bool reEnterRoom, bool restartMusic) {
    MaJiangHallLayer* hall = create();
    // `onEnter` reads this flag, so it is set before the scene can be shown.
    hall->SetEnterReStartBkMusic(restartMusic);
    if (reEnterRoom) hall->CheckNeedReEnterGameRoom();
    return Scene::holding(hall);
}

MaJiangHallLayer* MaJiangHallLayer::create() {
    return make<MaJiangHallLayer>();
}

MaJiangHallLayer::MaJiangHallLayer() {
    schedule("pump", CNetWorkOpUtils::kPumpInterval, &NetEventPool, CNetWorkOpUtils::kFirstPumpDelay);
    schedule("repost", kRepostInterval, &PostUnSuccessPostPursePool);
    hallConnection().RegeistCommonEventSink(this);
    // The callbacks use `promoterButton_` and `roomCardLabel_` without a null check, so both must
    // exist before events are delivered.
    initLayer();
    // A tick does nothing while a broadcast is running, so a waiting one starts within about a
    // second of the last one's end.
    schedule("ticker", 1, [this] { CheckBroadCastMsg(); });
    setKeysEnabled(true);
    DownloadFileInfoManager::GetInstance()->RegDownloadEventLisnter(this);

    hallConnection().EnsureConnectFindMainHallServer();
    hallConnection().EnsureConnectFindMainHallServer();
    PostRequestServerLoginTypeData();
    PostServer_Query_Need_Input_TuiguangYuan();
}

void MaJiangHallLayer::onEnter() {
    if (restartMusic_) BackGroundSoundUtils::GetInstance()->PlayBkGroundMusic("music/majiang/bgm1.mp3", true);
    RefreshMoney();
    // The answer may be known from an earlier visit, so the question is tried on entry too.
    askForPromoterOnce();
}

// What it shows

void MaJiangHallLayer::initLayer() {
    Node* layout = addChild(loadLayout("MainHall.csb"), kLayoutZ);
    // Parts that the layout may lack go through `find` and a test; those that the hall relies on
    // go through `require`.
    if (Node* title = layout->find("ui_dt_title_chaoshan")) title->setVisible(true);
    for (const char* name : {"ui_dt_title_jieshi", "ui_dt_title_xunwu", "Text_gonggao"}) {
        if (Node* unwanted = layout->find(name)) unwanted->setVisible(false);
    }
    showPlayer(*layout);
    showAvatar();
    bindButtons(*layout);
    promoterButton_ = layout->require("Button_yaoqingma");
    // Stays hidden until the server's answer shows whether a promoter is bound.
    promoterButton_->setVisible(false);
}

void MaJiangHallLayer::showPlayer(Node& layout) {
    if (auto* name = layout.find<Label>("Text_user")) name->setText(lobbyPlayer().getNickName());
    if (auto* id = layout.find<Label>("Text_ID")) {
        id->setText(format("ID:%u", lobbyPlayer().getUserID()));
        id->setPosition(id->position() + Vec2{5, 15});
    }
    Node* plate = layout.require("dt_floor_s_4_5");
    roomCardLabel_ = plate->addChildAt(leftLabel("", 24), plate->size().middle());
    roomCardLabel_->setColor({237, 193, 32});
    // The label was made empty; this gives it its first text.
    RefreshMoney();
}

void MaJiangHallLayer::showAvatar() {
    // This runs again when the player's picture has been downloaded, so the earlier avatar has to
    // go first.
    if (avatar_) avatar_->removeFromParent();
    const auto openCard = [this] { onMenuUserFace(); };
    if (UserIconSprite* avatar = makeDownloadedAvatar()) {
        avatar->setOnClickListener(openCard);
        avatar_ = avatar;
    } else {
        avatar_ = imageButton(defaultFacePicture(), defaultFacePicture(), openCard);
    }
    // Measured from the top of the visible area: a top of 640 puts it at y 570.
    addChildAt(avatar_, {88, VisibleRect::top().y - 70}, kAvatarZ);
}

void MaJiangHallLayer::On_AndroidNotifyDownloadFileSuccess(const std::string& url, const std::string& /*path*/) {
    // Taking the picture only when the hall is built would leave a new player with the default face until the next
    // visit.
    if (url == lobbyPlayer().GetHeadImgURL()) showAvatar();
}

void MaJiangHallLayer::RefreshMoney() {
    roomCardLabel_->setText(format("%d", lobbyPlayer().GetJifenPai()));
}

void MaJiangHallLayer::CheckBroadCastMsg() {
    if (tickerRunning_) return;
    BroadcastMsgData* broadcast = BroadcastWordMsgManager::GetInstance()->GetTopDispalySystemBroadcastMsgData();
    if (!broadcast) return;
    ++broadcast->showings;
    tickerRunning_ = true;

    // The stencil picture is opaque throughout, so a rectangle of its scaled size clips as it would.
    const Size stencil = make<Sprite>(kTickerStencil)->size();
    // The window begins at the ticker's own origin. A picture of 10 by 30 would give one of 200 by
    // 36.
    const Rect window{{}, {stencil.width * kTickerStencilScale.x, stencil.height * kTickerStencilScale.y}};
    Node* ticker = addChildAt(make<ClippingNode>(window), kTickerPosition, kTickerZ, kTickerTag);
    // The text travels from x 1300 to -1200 in 15 seconds, about 167 units a second. Its box is
    // 1200 wide and anchored at the left, so it ends with its right edge at 0, just outside the
    // window. With the rest of 5 seconds a showing takes 20.
    Label* text = ticker->addChildAt(make<Label>(broadcast->text, 20, Color{255, 255, 0}), {kTickerTextWidth + 100, 0});
    text->setBox({kTickerTextWidth, 0});
    text->setAnchor({0, 0});
    // The flag goes first: removing the window ends this sequence.
    text->runAction(
        act::sequence({act::moveTo(kTickerScrollSeconds, {-kTickerTextWidth, 0}), act::delay(kTickerRestSeconds),
                       act::call([this] { FD_BroadCast_End(); }), act::call([ticker] { DelFunc(ticker); })}));
}

// What lies over it

void MaJiangHallLayer::CheckNeedReEnterGameRoom() {
    DevuvMJManager::GetInstance()->EnsureConnectFindServer();
    addChild(CEMaJiangRoomLayer::create(), kReentryZ);
}

// Puts a pop-up over the hall and turns the back key off. The hall listens for its exit, since
// `OnTopKeybackLayerExit` is what turns the key on again.
void MaJiangHallLayer::popupModelLayer(ZFModelLayer* layer) {
    layer->setTopKeybackListner(this);
    addChild(layer, kPopUpZ);
    // A weak pointer, so the list neither keeps a closed pop-up alive nor dangles.
    popUps_.emplace_back(layer);
    backKeyAllowed_ = false;
}

void MaJiangHallLayer::OnTopKeybackLayerExit() {
    // The quit question tells this too, and changes nothing while a pop-up is left.
    std::erase_if(popUps_, [](const WeakPtr<ZFModelLayer>& popUp) { return !popUp || !popUp->isOnStage(); });
    // With two pop-ups open, closing one leaves an entry in the list and the key stays off.
    backKeyAllowed_ = popUps_.empty();
}

void MaJiangHallLayer::askForPromoterOnce() {
    ZJHGLobalData& config = *ZJHGLobalData::GetInstace();
    if (config.m_tuiguangyuan_need_input < 1 || config.m_tuiguangyuan_dlg_shown) return;
    // Marked before the pop-up opens, so that a later entry or server answer does not ask again.
    config.m_tuiguangyuan_dlg_shown = 1;
    onMenuYaoqingMa();
}

void MaJiangHallLayer::onKeyReleased(Key) {
    if (!backKeyAllowed_) return;
    CConfirmOkCancelLayer* question = addChild(CConfirmOkCancelLayer::create(), kQuitQuestionZ);
    question->SetTopTipText("退出大厅后，不再继续游戏\n确定退出游戏吗？");
    question->SetLisnter(this, 0);
    question->setTopKeybackListner(this);
}

void MaJiangHallLayer::OnConfirmOkCancel(int result, unsigned long /*tag*/) {
    // Any result other than 1 leaves the game running.
    if (result == 1) Director::instance().end();
}

// The hall server

void MaJiangHallLayer::NetEventPool() {
    CNetWorkOpUtils::GetInstance()->NetEventPoolMsg();
    // Downloads have an event loop of their own, which shares the network timer.
    DownloadFileInfoManager::GetInstance()->EventMsgLoop();
}

void MaJiangHallLayer::PostUnSuccessPostPursePool() {
    ShangchengPurchaseManager* purchases = ShangchengPurchaseManager::GetInstance();
    // The connection is checked only when a purchase is waiting, so the 10-second timer does not
    // reconnect for nothing.
    if (purchases->HasUnSuccessPostPurse()) hallConnection().EnsureConnectFindMainHallServer();
    purchases->PostUnSuccessPostPurse();
}

void MaJiangHallLayer::PostRequestServerLoginTypeData() {
    hallConnection().send(makeLoginTypeQuery());
}

void MaJiangHallLayer::PostServer_Query_Need_Input_TuiguangYuan() {
    hallConnection().send(CMD_MainHall_QueryTuiguangYuan{.userId = lobbyPlayer().getUserID(),
                                                         .channelId = ZJHGLobalData::GetInstace()->GetGameQudaoID()});
}

void MaJiangHallLayer::On_Server_Response_TuiguanYuuan_Need_Input_Data() {
    // An id below 1 means that no promoter is bound, and only then is the button offered.
    promoterButton_->setVisible(ZJHGLobalData::GetInstace()->m_bound_tuiguangyuan_id < 1);
    askForPromoterOnce();
}

void MaJiangHallLayer::OnRecvCommon_PayResult_Response_Addtional_Success(int, int, int, int, void*) {
    // The figures in the arguments are not used. The count comes from the logged-in user, which
    // has to be up to date by the time this is called.
    RefreshMoney();
    ShowTipTextDlgAuto2(*this, "购买成功", VisibleRect::center(), 1, 40);
}
