/*
 * Shows who has agreed to play on while the service is asked to restart the game. The constructor
 * lays out the backdrop, the empty-seat markers and a hidden failure panel, and then starts the
 * timers and the connection. A vote packet updates seats_ and the markers, a refusal raises the
 * failure panel, and either way the packet goes on to TableEntry. Two flags steer this: answered_
 * stops the repeated requests, and failed_ keeps later votes from changing the seats. Seats are
 * placed relative to the own chair, which lies at the bottom.
 */
#include "room/entry/MajiangReStartGameWaitLayer.h"

#include "account/DevuvMJManager.h"
#include "account/user/CUserInfoManager.h"
#include "app/SceneRoutes.h"
#include "app/VisibleRect.h"
#include "engine/Engine.h"
#include "engine/platform/Clock.h"
#include "mahjong/records/TableRecords.h"
#include "mahjong/view/CMJNetEmptyChairLayer.h"
#include "net/CNetWorkOpUtils.h"
#include "room/DialogParts.h"
#include "widgets/ZJHCommonLoadingDlg.h"

using namespace engine;

namespace {

constexpr int kSpinnerSeconds = 10;
constexpr float kClockY = 685;

void openHall() {
    routes::openHall(/*reenterRoom=*/false, /*restartMusic=*/true);
}

}  // namespace

Scene* MajiangReStartGameWaitLayer::scene(int ownChair, const std::map<int, int>& userIds,
                                          const std::map<int, std::string>& nicknames, int players,
                                          const std::string& roomText) {
    return Scene::holding(make<MajiangReStartGameWaitLayer>(ownChair, userIds, nicknames, players, roomText));
}

MajiangReStartGameWaitLayer::MajiangReStartGameWaitLayer(int ownChair, std::map<int, int> userIds,
                                                         std::map<int, std::string> nicknames, int players,
                                                         const std::string& roomText)
    : TableEntry(static_cast<Node&>(*this)),
      ownChair_(std::clamp<int>(ownChair, -1, kMaxChairs)),
      players_(std::clamp<int>(players, 0, kMaxChairs)),
      userIds_(std::move(userIds)),
      nicknames_(std::move(nicknames)) {
    setKeysEnabled(true);
    // Must come before addBackdrop, which places the markers by tablePoses_; an index not found
    // there gives a zero position.
    InitTablePoses();
    addBackdrop(roomText);
    addFailurePanel();
    addChild(ZJHCommonLoadingDlg::node(2, kSpinnerSeconds), 60, ZJHCommonLoadingDlg::kTag);
    schedule("clock", 0.5, [this] { FD_ShakeingBleeing(); });
    schedule("resend", 1.0, [this] { SetTimerProgress(); });
    // Comes last, because an answer or a failure works on the nodes made above.
    start();
}

void MajiangReStartGameWaitLayer::addBackdrop(const std::string& roomText) {
    addChildAt(make<Sprite>("youxichang/activitycenter_bg.jpg"), VisibleRect::center(), 1);
    addChildAt(
        imageButton("youxichang/btn_yscs_tuic_1.png", "youxichang/btn_yscs_tuic_2.png", [this] { OnMenuItemExit(); }),
        {50, 680}, 8);
    // A place counts from 1 around the table, starting at the own seat; it is not a chair number.
    // The markers stay hidden until a vote tells which chairs are taken.
    for (int place = 1; place <= players_; ++place) {
        emptySeats_[place] = addChildAt(CMJNetEmptyChairLayer::create(), GetChairIDEmptySpritePos(place), 80);
        emptySeats_[place]->setVisible(false);
    }
    const Vec2 rulesAt{VisibleRect::center().x, 230};
    addChildAt(make<Sprite>("youxichang/ui_ysc_floor_5.png"), rulesAt, 13);
    addChildAt(make<Label>(roomText, 20), rulesAt, 14);
}

void MajiangReStartGameWaitLayer::addFailurePanel() {
    // At 125 it lies above the seats (40), the spinner (60) and the empty-seat markers (80).
    failurePanel_ = addChild(make<Layer>(), 125);
    failurePanel_->setVisible(false);
    failurePanel_->addChildAt(make<Sprite>("share/ui_tk_floor_1.png"), VisibleRect::center(), 1);
    failurePanel_->addChildAt(make<Sprite>("exit/ui_exit_title.png"), {640, 517}, 3);
    failurePanel_->addChildAt(
        imageButton("exit/btn_confirm_normal.png", "exit/btn_confirm_press.png", [this] { OnMenuConfirmExit(); }),
        {640, 233}, 6);
    failureText_ = failurePanel_->addChildAt(make<Label>("", 30), {VisibleRect::center().x, 500}, 99);
    failureText_->setBox({600, 200});
    failureText_->setAlignment(Align::Center, VerticalAlign::Center);
    failureText_->setAnchor({0.5, 1});
}

// ---- Leaving

void MajiangReStartGameWaitLayer::OnMenuItemExit() {
    CNetWorkOpUtils::GetInstance()->SendData(DevuvMJManager::GetInstance()->GetCurDevuvGameSeviceID(),
                                             CMD_Jiumo_Leave_Room::kCommand);
    openHall();
}

// Unlike the exit button, this sends no leave command; its panel shows only after a failure.
void MajiangReStartGameWaitLayer::OnMenuConfirmExit() {
    openHall();
}

void MajiangReStartGameWaitLayer::onKeyReleased(Key) {
    // As the exit button: taking only this layer away would leave the player on an empty screen with no way out.
    OnMenuItemExit();
}

// ---- The service

void MajiangReStartGameWaitLayer::PostServerRestartNewGameRequest() {
    const CMD_Jiumo_Restart_Request request{.userId = CUserInfoManager::GetInstance()->loggedInUserId()};
    CNetWorkOpUtils::GetInstance()->Send(connectionId(), request);
}

// While the spinner is still a child, the earlier request is being waited for. Once it has gone
// without an answer, the request is sent again at each tick, until an answer comes or the player
// is seated.
void MajiangReStartGameWaitLayer::SetTimerProgress() {
    if (!answered_ && !isSeated() && !childByTag(ZJHCommonLoadingDlg::kTag)) PostServerRestartNewGameRequest();
}

void MajiangReStartGameWaitLayer::On_Jiumo_Game_Service_Info(const NetWorkEventData& event) {
    // A refusal is tried first. A vote needs both a readable record and the right command, since
    // another packet's bytes might also read as a VoteStatus.
    if (const auto reason = refusalText<CMD_Jiumo_Restart_Failure>(event)) {
        answered_ = true;
        OnRestart_Game_Faile_Msg(*reason);
    } else if (const auto vote = readRecord<VoteStatus>(event.payload());
               vote && event.command() == VoteStatus::kCommand) {
        answered_ = true;
        // A vote that comes after a failure still counts as an answer but is not drawn, or it
        // would change the seats behind the panel.
        if (!failed_) Show_Mj_New_Ju_Restart_Game_Success_All_Status(*vote);
    }
    TableEntry::On_Jiumo_Game_Service_Info(event);
}

// Serves a refusal by the service as well as a lost connection. The spinner goes, so that it does
// not keep turning under the panel.
void MajiangReStartGameWaitLayer::OnRestart_Game_Faile_Msg(const std::string& reason) {
    failed_ = true;
    removeChildByTag(ZJHCommonLoadingDlg::kTag);
    failurePanel_->setVisible(true);
    failureText_->setText(reason);
}

void MajiangReStartGameWaitLayer::ChangeShowFailedRestartGameLayer() {
    OnRestart_Game_Faile_Msg("网络已断开!");
}

// ---- Seats

void MajiangReStartGameWaitLayer::Show_Mj_New_Ju_Restart_Game_Success_All_Status(const VoteStatus& vote) {
    removeChildByTag(ZJHCommonLoadingDlg::kTag);
    // The index is the chair. kLeft erases the seat, and its destructor takes it off the screen;
    // any other status adds the seat if it is missing, so a repeated vote makes no second one.
    // Only kAgreed shows the ready mark.
    for (int chair = 0; chair < std::ssize(vote.status); ++chair) {
        if (vote.status[chair] == VoteStatus::kLeft) {
            seats_.erase(chair);
            continue;
        }
        if (!seats_.contains(chair)) addSeat(chair);
        seats_.at(chair).SetReadyTipShow(vote.status[chair] == VoteStatus::kAgreed);
    }
    // Runs after the loop, because a marker's visibility depends on the final seats_.
    RefreshShowEmptySprite();
}

void MajiangReStartGameWaitLayer::addSeat(int chair) {
    int displayIndex = 0;
    const Vec2 position = GetChairIdDisplayPos(chair, displayIndex);
    // Built in place, since a seat cannot be copied. The first chair is the map's key, the second
    // the constructor's argument, and the 0 is the number that the seat does not keep.
    seats_.try_emplace(chair, chair, 0, valueOrEmpty(userIds_, chair), *this, displayIndex,
                       valueOrEmpty(nicknames_, chair));
    seats_.at(chair).SetPosition(position);
}

void MajiangReStartGameWaitLayer::RefreshShowEmptySprite() {
    for (const auto& [place, marker] : emptySeats_) {
        const int chair = GetMJEmptyChairIndexDisplayChairID(place);
        // A negative chair, as place 1 gives when the own chair is -1, shows no marker.
        marker->setVisible(chair >= 0 && !seats_.contains(chair));
    }
}

// Spreads the places over the four sides. With two players place 2 is opposite, at the top (3);
// with three, place 3 is on the left (4) and the top stays free. This must agree with
// GetChairIdDisplayPos, or markers and seats would lie apart.
int MajiangReStartGameWaitLayer::displayIndexOfPlace(int place) const {
    if (players_ == 2 && place == 2) return 3;
    if (players_ == 3 && place == 3) return 4;
    return place;
}

void MajiangReStartGameWaitLayer::InitTablePoses() {
    const int middle = VisibleRect::center().x;
    for (const MJTablePos& anchor : {MJTablePos{1, middle, 95}, {2, 1050, 440}, {3, middle, 630}, {4, 230, 440}})
        tablePoses_[anchor.index] = anchor;
}

Vec2 MajiangReStartGameWaitLayer::GetTableIndexPos(int displayIndex) const {
    const auto found = tablePoses_.find(displayIndex);
    return found == tablePoses_.end() ? Vec2{} : Vec2(found->second.x, found->second.y);
}

// Turns a chair into a side of the screen by its distance from the own chair, and also returns the
// side in displayIndex. With four players and own chair 2, chair 1 gives -1, wrapped to 3, so side
// 4 on the left. With three players and own chair 2, chair 0 gives -2, wrapped to 1, so side 2 on
// the right. Any other number of players gives 0, which has no anchor.
Vec2 MajiangReStartGameWaitLayer::GetChairIdDisplayPos(int chair, int& displayIndex) const {
    const int fromOwn = wrappedOnce(chair - ownChair_);
    switch (players_) {
        case 4: displayIndex = fromOwn >= 0 && fromOwn <= 2 ? fromOwn + 1 : 4; break;
        case 3: displayIndex = fromOwn == 0 ? 1 : fromOwn == 1 ? 2 : fromOwn == 2 ? 4 : 0; break;
        case 2: displayIndex = fromOwn == 0 ? 1 : 3; break;
        default: displayIndex = 0;
    }
    return GetTableIndexPos(displayIndex);
}

Vec2 MajiangReStartGameWaitLayer::GetChairIDEmptySpritePos(int place) const {
    return GetTableIndexPos(displayIndexOfPlace(place));
}

// The way back from a place to its chair: with four players and own chair 2, place 3 gives 2 + 3 -
// 1 = 4, wrapped to 0. Place 1 skips the wrapping, so that an own chair of -1 stays negative and
// does not become the last chair.
int MajiangReStartGameWaitLayer::GetMJEmptyChairIndexDisplayChairID(int place) const {
    return place == 1 ? ownChair_ : wrappedOnce(ownChair_ + place - 1);
}

// One step is enough for its callers when the chairs are valid: the difference of two chairs lies
// above -players_, and own chair plus place minus 1 lies below twice players_.
int MajiangReStartGameWaitLayer::wrappedOnce(int chair) const {
    if (chair < 0) chair += players_;
    if (chair >= players_) chair -= players_;
    return chair;
}

// ---- The clock

void MajiangReStartGameWaitLayer::FD_ShakeingBleeing() {
    RefreshRightTimeStr();
    if (!clockColon_) clockColon_ = addChildAt(make<Label>(":", 20), {1144, kClockY}, 6);
    // Flipped at each half-second tick, so a full blink takes one second.
    clockColon_->setVisible(!clockColon_->isVisible());
}

void MajiangReStartGameWaitLayer::RefreshRightTimeStr() {
    // The old digits go first, or the new ones would be drawn over them.
    if (clockDigits_) clockDigits_->removeFromParent();
    clockDigits_ = addChild(make<Node>(), 6);

    const std::tm local = Clock::local();
    // Splits hour and minute into single digits, so 09:05 becomes 0, 9, 0 and 5. The digits stand
    // 12 apart, with the gap at 1144 left for the colon.
    const std::pair<int, int> digitsAtX[] = {
        {local.tm_hour / 10, 1120}, {local.tm_hour % 10, 1132}, {local.tm_min / 10, 1156}, {local.tm_min % 10, 1168}};
    for (const auto& [digit, x] : digitsAtX)
        clockDigits_->addChildAt(make<Label>(format("%d", digit), 20), {x, kClockY}, 8);
}
