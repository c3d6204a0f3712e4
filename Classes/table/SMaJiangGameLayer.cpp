/*
 * Sets up the table scene, runs its one-second timer, opens its pop-ups and leaves it. The
 * constructor takes the entered table from MJNetGamePlayLogic, builds layout and furniture, then
 * starts network, timer and touches. Questions about the game go to the model through pNetTable at
 * the moment they are asked, and the helpers that ask give null, false or an empty value when
 * there is no table. Both ways out pass through abandonTable, which clears pNetTable, so that
 * later timer steps and leave calls return at once.
 */
#include "table/SMaJiangGameLayer.h"

#include "account/hall/ZJHUserInfoLogicManager.h"
#include "account/user/CUserInfoManager.h"
#include "app/BackGroundSoundUtils.h"
#include "app/JNIDataHelper.h"
#include "app/SDUtils.h"
#include "app/SceneRoutes.h"
#include "app/VisibleRect.h"
#include "app/ZJHGLobalData.h"
#include "engine/Engine.h"
#include "mahjong/model/MJGamePlayRoomMsgManager.h"
#include "mahjong/model/MJNetGamePlayLogic.h"
#include "net/CNetWorkOpUtils.h"
#include "room/dialogs/SRMJHelpLayer.h"
#include "room/entry/MajiangReStartGameWaitLayer.h"
#include "room/overlays/GamePlayerDetailInfoLayer.h"
#include "table/AnimationSteps.h"
#include "table/RuleTexts.h"
#include "table/TableClock.h"
#include "table/TableLayering.h"
#include "table/TurnCountdown.h"
#include "widgets/CAutoAdjustTipShowInfoDlg.h"
#include "widgets/ZJHCommonLoadingDlg.h"

using namespace engine;

namespace {

constexpr Color kFeltPrint{1, 67, 44};
constexpr int kTipFontSize = 40;
/// Long enough for the scene before to be gone with its pictures, and shorter than any deal.
constexpr float kHandEndWarmupDelay = 2;

}  // namespace

// ---- Set-up

SMaJiangGameLayer* SMaJiangGameLayer::create(const std::string& host, int port, const std::string& roomNumber) {
    return make<SMaJiangGameLayer>(host, port, roomNumber);
}

// compass_ is built from *pRootNode, so the header has to declare pRootNode first: members are
// initialised in the order of their declaration, whatever the order of this list.
SMaJiangGameLayer::SMaJiangGameLayer(std::string host, int port, std::string roomNumber)
    : strServerIP(std::move(host)),
      nServerPort(port),
      strRoomNo(std::move(roomNumber)),
      pNetTable(MJNetGamePlayLogic::GetInstance()->GetEnteredNetTable()),
      pRootNode(addChild(loadLayout("youxichang.csb"), table_z::kLayout)),
      compass_(*pRootNode) {
    // pNetTable is dereferenced without a test, so the scene may be created only once a table has
    // been entered.
    listenTo(*pNetTable);
    bindLayout();
    // clock_, countdown_ and the marker layers are null until this call, so it has to come before
    // the timer and the first drawing of the table.
    addFurniture();
    InitMenus();
    ShowCurrentOpMenu(MenuMode::None);
    reopenRunningVote();

    ZJHUserInfoLogicManager::GetInstance()->RegeistCommonEventSink(this);
    DownloadFileInfoManager::GetInstance()->RegDownloadEventLisnter(this);
    InitTCPNetWorks();
    schedule("second", 1.0, [this] { SetTimerProgress(); });

    ReshowGameScenes(true);
    RefreshGamplayCountTextInfo();
    listenToTouches();
    startVoice();
    // Later, so that the pictures painted ahead never stand in memory beside the previous scene's.
    scheduleOnce("prepare the hand's end", kHandEndWarmupDelay, [this] { prepareHandEnd(); });
}

SMaJiangGameLayer::~SMaJiangGameLayer() {
    stopVoiceEvents();
}

void SMaJiangGameLayer::onEnter() {
    BackGroundSoundUtils::GetInstance()->PlayBkGroundMusic("music/majiang/bgm2.mp3", true);
}

void SMaJiangGameLayer::bindLayout() {
    pRootNode->require("game_wanfa_jieshao_layer")
        ->require<Label>("text_wanfa_gamestart")
        ->setText(rule_texts::GetCreateParaInitDispalyInfo(room()));
    // Looked up with find and tested, unlike the require calls around it: a layout without this
    // picture is accepted.
    if (Node* ruleSetPicture = pRootNode->find("mj_subtype_sprite")) ruleSetPicture->setVisible(false);

    pTextFangjianhao = pRootNode->require<Label>("text_fangjianhao_tip");
    // Has to follow the lookup above, because it writes to pTextFangjianhao.
    showRoomNumber();
    pTextJushuPlayed = pRootNode->require<Label>("text_jushu_played");
    pTextShengdePaishu = pRootNode->require<Label>("shengdepaishu");

    pBtnJiesan = wireButton("yxc_jiesanfangjian", &SMaJiangGameLayer::OnMenuJieSanRoom);
    pBtnGuize = wireButton("yxc_guize", &SMaJiangGameLayer::OnMenuWanFa);
    pBtnShezhi = wireButton("yxc_shezhi", &SMaJiangGameLayer::OnMenuSetting);
    pBtnFanhui = wireButton("yxc_fanhu", &SMaJiangGameLayer::OnMenuBackToMainhall);
    wireButton("yxc_liaotian", &SMaJiangGameLayer::OnMenuChat)->setPosition({1245, 280});
    pBtnYaoqing = addItem(pRootNode, "btn_ysc_yaoqing_1.png", "btn_ysc_yaoqing_2.png",
                          &SMaJiangGameLayer::onShareWXListener, {640, 350});
}

void SMaJiangGameLayer::showRoomNumber() {
    pTextFangjianhao->setText(format("房间号:%s", strRoomNo.c_str()));
}

// Binds a member function to a button of the layout, which has to contain that name. The button is
// returned so that bindLayout can keep it for later or move it.
Node* SMaJiangGameLayer::wireButton(const char* name, Handler handler) {
    auto* button = pRootNode->require<Button>(name);
    button->onClick([this, handler] { (this->*handler)(); });
    return button;
}

void SMaJiangGameLayer::addFurniture() {
    addChildAt(make<Label>(rule_texts::GetMajiangName(room()), 30, kFeltPrint), {640, 424}, table_z::kFeltText);
    pChaoshiTipLabel = addChildAt(make<Label>("", 24), {640, 690}, table_z::kFeltText);
    pTingPaiLayer = addChild(make<Layer>(), table_z::kReadyHandMarkers);
    pCanHupaiTipLayer = addChild(make<Layer>(), table_z::kWinHints);
    clock_ = addChild(make<TableClock>(), table_z::kClock);
    countdown_ = addChild(make<TurnCountdown>(), table_z::kCountdown);

    pDachuPointer =
        steps::addHiddenSprite(*this, "youxichang/ui_ysc_floor_2.png", VisibleRect::center(), table_z::kDiscardPointer);
    pDachuPointer->setScale(0.5f);
    // Starts once and goes on while the pointer is hidden, so showing it needs no new action. The
    // two relative moves, 10 up and 10 down, cancel out each second, so the pointer does not
    // drift.
    pDachuPointer->runAction(act::forever(act::sequence({act::moveBy(0.5, {0, 10}), act::moveBy(0.5, {0, -10})})));
    pZhuangjiaFlag = steps::addHiddenSprite(*this, "youxichang/animate/startgame/zhuangjia_flag.png",
                                            VisibleRect::center(), table_z::kDealerFlag);
}

void SMaJiangGameLayer::listenTo(MJNetTableInfo& table) {
    table.SetDefaultChairDestLayerListner(this);
    table.SetChairSelPukeChangeEventListner(this);
}

void SMaJiangGameLayer::listenToTouches() {
    // Builds one touch callback from a pair of member functions. The seat hears of the touch first
    // and the table second, both with the same converted point.
    const auto forward = [this](void (MJNetChairInfo::*toSeat)(Vec2), bool (MJNetTableInfo::*toTable)(Vec2)) {
        return [this, toSeat, toTable](const Touch& touch) {
            // Looked up at each touch, not captured, because the table can be swapped while the
            // scene lives. Without an own seat the touch is dropped, though the callback still
            // returns true.
            if (MJNetChairInfo* seat = ownSeat()) {
                const Vec2 point = SDUtils::GetTouchLocationGL(touch);
                (seat->*toSeat)(point);
                (pNetTable.get()->*toTable)(point);
            }
            return true;
        };
    };
    setTouchListener({
        .began = forward(&MJNetChairInfo::TouchBegan, &MJNetTableInfo::Outer_TouchBegan),
        .moved = forward(&MJNetChairInfo::TouchMoved, &MJNetTableInfo::Outer_TouchMoved),
        .ended = forward(&MJNetChairInfo::TouchEnded, &MJNetTableInfo::Outer_TouchEnded),
        .cancelled = forward(&MJNetChairInfo::TouchCancelled, &MJNetTableInfo::Outer_TouchCancelled),
    });
}

// Runs once a second. The link check, the repeat of an unanswered action and the time-out text all
// hang on this step, so none of them reacts faster than that.
void SMaJiangGameLayer::SetTimerProgress() {
    if (!pNetTable) return;
    checkVoiceService();
    Check_Tcp_Need_Reconnect();
    CheckTimer_BtnData_Send();
    RefreshChaoshiDengDaiTipStr();
    // Both tests are needed: isSelfOut only compares chairs and does not ask whether a hand is
    // running.
    if (isHandInPlay() && isSelfOut()) countdown_->warnWhenLow();
    // Called on every step, also with false, so that the digits go away during the deal and
    // between hands.
    countdown_->ShowCenterLeftTimeDigit(isHandInPlay() && !bDealing);
}

// ---- Questions to the model

MJNetChairInfo* SMaJiangGameLayer::seatAt(int chair) const {
    // Null for an empty chair as well as for a missing table, so callers have to test the result.
    return pNetTable ? pNetTable->GetChairInfoById(chair) : nullptr;
}

MJNetChairInfo* SMaJiangGameLayer::ownSeat() const {
    return pNetTable ? seatAt(pNetTable->GetUserSelfChairIndex()) : nullptr;
}

// Empty chairs are left out, so a position in the result is not a chair number: with chairs 0 and
// 2 taken, the second entry is chair 2.
std::vector<MJNetChairInfo*> SMaJiangGameLayer::seats() const {
    std::vector<MJNetChairInfo*> taken;
    for (int chair = 0; chair < kMaxChairs; ++chair) {
        if (MJNetChairInfo* seat = seatAt(chair)) taken.push_back(seat);
    }
    return taken;
}

bool SMaJiangGameLayer::isHandInPlay() const {
    return pNetTable && pNetTable->getGameStarted();
}

bool SMaJiangGameLayer::isSelfOut() const {
    return pNetTable && pNetTable->GetCurrentRealActionChairID() == pNetTable->GetUserSelfChairIndex();
}

bool SMaJiangGameLayer::isRoomCreator() const {
    return pNetTable && static_cast<uint32_t>(pNetTable->GetCreatorUserID()) == ownUserId();
}

uint32_t SMaJiangGameLayer::ownUserId() {
    return CUserInfoManager::GetInstance()->loggedInUserId();
}

const rule_texts::Room& SMaJiangGameLayer::room() const {
    // Static, because the function returns a reference that has to outlive the call. With a table
    // the reference points into the model instead, so it must not be kept beyond abandonTable.
    static constexpr rule_texts::Room kNoRoom;
    return pNetTable ? pNetTable->m_CreateParasInfo : kNoRoom;
}

// Unlike the overload for a seat, this step runs whatever the state of the hand, so its handler
// has to cope with a finished hand or a missing table.
ActionPtr SMaJiangGameLayer::step(Handler handler) {
    return act::call([this, handler] { (this->*handler)(); });
}

// Captures the chair number and not the seat's pointer, since the seat may be gone or rebuilt by
// the time the animation reaches this step.
ActionPtr SMaJiangGameLayer::step(SeatStep handler, int chair) {
    return act::call([this, handler, chair] {
        // Once the hand is over, a late redraw would hide the revealed tiles, or bring back those of a cleared table.
        if (MJNetChairInfo* seat = seatAt(chair); seat && isHandInPlay()) (this->*handler)(*seat);
    });
}

// ---- Pop-ups

void SMaJiangGameLayer::popupModelLayer(ZFModelLayer* layer) {
    addPopUp(layer, table_z::kPopUp);
}

void SMaJiangGameLayer::addPopUp(ZFModelLayer* layer, int z, int tag) {
    // The scene becomes the pop-up's back-key listener as well as its parent. A layer added with
    // plain addChild, like the player card, does not get this here.
    addChild(layer, z, tag)->setTopKeybackListner(this);
}

// The leading :: selects the free function; without it the name would find this member, whose
// parameters do not fit.
void SMaJiangGameLayer::ShowTipTextDlgAuto2(const std::string& text, Vec2 position, float seconds) {
    ::ShowTipTextDlgAuto2(*this, text, position, seconds, kTipFontSize, table_z::kTip);
}

void SMaJiangGameLayer::showCentreTip(const std::string& text, float seconds) {
    ShowTipTextDlgAuto2(text, VisibleRect::center(), seconds);
}

void SMaJiangGameLayer::RemoveLoadingDlg() {
    removeChildByTag(ZJHCommonLoadingDlg::kTag);
}

void SMaJiangGameLayer::OnMenuWanFa() {
    if (!pNetTable) return;
    auto* rules = SRMJHelpLayer::create(nGameServiceID);
    addPopUp(rules, table_z::kRules);
    rules->SetMJGuizeList_AndPost(pNetTable->m_GuizeBeishuTipEnd, pNetTable->m_GuizeTipList,
                                  pNetTable->m_BeishuTipList);
}

void SMaJiangGameLayer::OnMenuSetting() {
    auto* settings = MajiangGameSettingLayer::create(isVoiceMuted());
    settings->SetLisnter(this);
    popupModelLayer(settings);
}

void SMaJiangGameLayer::OnMenuJieSanRoom() {
    auto* question = FangZhuJiesanRoomLayer::create();
    question->SetLisnter(this);
    popupModelLayer(question);
}

void SMaJiangGameLayer::OnMenuBackToMainhall() {
    auto* question = CConfirmOkCancelLayer::create(0);
    // Text and kind have to agree: the creator is told that the room stays and gets kKeepRoom,
    // anybody else gets kLeaveRoom. The kind is what tells OnConfirmOkCancel which question was
    // answered.
    question->SetTopTipText(isRoomCreator() ? "您是否要返回大厅,房间依旧保留" : "您是否要退出本房间?");
    question->SetLisnter(this, isRoomCreator() ? kKeepRoom : kLeaveRoom);
    addPopUp(question, table_z::kLeaveQuestion);
}

// Serves both the invite button and an empty chair. Outside a private room the description passed
// on is empty, while the room number and the rule-set name are still sent.
void SMaJiangGameLayer::OnEmptyChair_Send_Yaoqing() {
    JNIDataHelper::SendInviteFriendRequest(strRoomNo, rule_texts::GeSendYaoqingParaInitDispalyInfo(room()),
                                           rule_texts::GetMajiangName(room()),
                                           ZJHGLobalData::GetInstace()->GetYaoqingHaoYou_Url());
}

void SMaJiangGameLayer::OnSelectChairLayer(int chair) {
    const MJNetChairInfo* seat = seatAt(chair);
    // A seat can exist with user id 0, which counts as nobody sitting there, so no card opens.
    if (!seat || seat->getUserID() == 0) return;
    auto* card = GamePlayerDetailInfoLayer::create(seat->getUserID());
    card->SetInitInfo(seat->getMoney(), seat->getSex(), seat->getNickName(), seat->GetIP());
    addChildAt(card, seat->getUserInfoLayerPos(), table_z::kPlayerCard);
}

void SMaJiangGameLayer::On_AndroidNotifyDownloadFileSuccess(const std::string& url, const std::string& path) {
    if (pNetTable) pNetTable->On_AndroidNotifyDownloadFileSuccess(url, path);
}

// ---- Leaving

void SMaJiangGameLayer::leaveAfter(double seconds) {
    // The first request wins: after leaveAfter(3), a leaveAfter(1) that comes while the timer is
    // pending changes nothing, and the scene leaves after 3 seconds.
    if (!isScheduled("leave")) scheduleOnce("leave", seconds, [this] { RealLeave(); });
}

// Does what RealLeaveWithText does and also sets the stored socket id to 0. After the scene change
// only that singleton is touched, no member of this layer.
void SMaJiangGameLayer::RealLeave() {
    RealLeaveWithText("");
    MJGamePlayRoomMsgManager::GetInstance()->SetGamePlayTcpSocketID(0);
}

void SMaJiangGameLayer::RealLeaveWithText(const std::string& /*reason*/) {
    RealLeaveWithTextBack();
}

void SMaJiangGameLayer::RealLeaveWithTextBack() {
    // abandonTable clears pNetTable, so a second leave, say from a timer after a button, stops
    // here and does not open the hall again.
    if (!pNetTable) return;
    abandonTable();
    routes::openHall(/*reenterRoom=*/false, /*restartMusic=*/true);
}

void SMaJiangGameLayer::OnMJ_JieSuan_Layer_RestartNewJuGame() {
    if (!pNetTable) return;
    // Everything the next screen needs is copied out before abandonTable. Afterwards pNetTable is
    // null, the model has been cleared, and room() would yield only the empty kNoRoom.
    const int ownChair = pNetTable->GetUserSelfChairIndex();
    const int players = pNetTable->GetMaxCanSitDownPersonCount();
    const auto userIds = pNetTable->m_ChairUserIdMap;
    const auto nicknames = pNetTable->m_ChairNickNameMap;
    const std::string rules = rule_texts::GetCreateParaInitDispalyInfo(room());
    abandonTable();
    // Only the local copies are passed on, so the new scene does not depend on this one or on its
    // table.
    Director::instance().replaceScene(MajiangReStartGameWaitLayer::scene(ownChair, userIds, nicknames, players, rules));
    MJGamePlayRoomMsgManager::GetInstance()->SetGamePlayTcpSocketID(0);
}

/// The connection stays open: the next screen goes on using it.
void SMaJiangGameLayer::abandonTable() {
    // Pausing and leaving the network sink come first, so that no timer step or packet reaches a
    // scene whose table is being taken down.
    pause();
    CNetWorkOpUtils::GetInstance()->UnRegeistNetWorkEventSink(this);
    // Cleared before the model itself, so that whatever runs during the clearing finds no table
    // through this scene. The pending table goes too, or workingTable() would still return it.
    pNetTable = pPendingNetTable = nullptr;
    MJNetGamePlayLogic::GetInstance()->ClearAllTablInfo();
}
