/*
 * Plays the game through its screens: it finds widgets and pictures on the stage, taps them, and
 * runs frames until the expected screen or server state appears. The server's room, looked up by
 * the logged-in user, says when a move is due and whether it was taken. Errands build on each
 * other from login through hands to the settlement and report failure as false, while `carryOn`
 * takes a single step from whatever happens to be showing.
 */
#include "tests/support/Person.h"

#include "account/login/DDZSelectTecentLoginLayer.h"
#include "account/user/CUserInfoManager.h"
#include "app/startup/GameApplication.h"
#include "engine/platform/Format.h"
#include "lobby/hall/MaJiangHallLayer.h"
#include "localserver/play/ComputerPlayer.h"
#include "localserver/room/RoomService.h"
#include "net/CNetWorkOpUtils.h"
#include "room/entry/MajiangReStartGameWaitLayer.h"
#include "room/entry/RoomEntryLayer.h"
#include "room/overlays/GamePlayerDetailInfoLayer.h"
#include "table/SMaJiangGameLayer.h"

using engine::Node;
using engine::Vec2;
using namespace localserver;

namespace {

constexpr char kReady[] = "youxichang/btn_ysc_zhunbei_1.png";
constexpr char kCancelAutoPlay[] = "youxichang/touguan_menu.png";
constexpr char kNextHand[] = "imges/majinag/result/btn_zj_jixu_1.png";
constexpr char kToSettlement[] = "imges/majinag/result/btn_zj_chakan_1.png";
constexpr char kToHall[] = "imges/majinag/jieSuan/btn_zj_p_fanhui_1.png";
constexpr char kRestart[] = "yoixichangzhanji/btn_restartgame_1.png";
/// Under "网络已断开!" when the restart vote lost its link.
constexpr char kConfirmLostRestart[] = "exit/btn_confirm_normal.png";

constexpr double kFadeSeconds = 1;
/// The others' claims may keep the turn away for several rounds.
constexpr double kLongestRound = 120;
/// A raised tile of the own hand still stands below this.
constexpr float kHandTop = 125;

uint32_t ownUserId() {
    return CUserInfoManager::GetInstance()->loggedInUserId();
}

}  // namespace

// Looking

const Room* Person::room() const {
    // Looked up afresh on each call, so a seat that is won or lost shows at once and no stale room
    // is kept.
    return server_.service<RoomService>().roomOf(ownUserId());
}

int Person::chair() const {
    return room() ? room()->chairOf(ownUserId()) : kNoChair;
}

bool Person::isInHand() const {
    return room() && room()->phase() == Room::Phase::kPlaying;
}

bool Person::isAsked() const {
    // The server awaits one chair at a time here, so a question to another player does not count.
    return isInHand() && room()->awaited() && room()->awaited()->chair == chair();
}

Node* Person::table() const {
    // Only direct children of the scene are searched, and the table's visibility is not tested.
    for (Node* layer : stage_.scene()->children()) {
        if (dynamic_cast<SMaJiangGameLayer*>(layer)) return layer;
    }
    return nullptr;
}

Node* Person::popUp() const {
    if (Node* modal = stage_.shown<ZFModelLayer>()) return modal;
    // A player's card takes every touch until it closes by itself.
    return stage_.shown<GamePlayerDetailInfoLayer>();
}

template <class Screen>
bool Person::await(double seconds) {
    return stage_.waitUntil([this] { return stage_.shown<Screen>(); }, seconds);
}

bool Person::awaitHall() {
    return await<MaJiangHallLayer>();
}

bool Person::awaitTable() {
    return await<SMaJiangGameLayer>();
}

// Touching

bool Person::touch(Node* node) {
    // True means only that a tap was sent; whether it had any effect is for the caller to find
    // out.
    if (node) stage_.tap(node->boundsOnScreen().middle());
    return node != nullptr;
}

bool Person::tap(const std::string& name) {
    // The wait yields only a yes or no, so the node is looked up again for the touch.
    return stage_.waitUntil([&] { return stage_.shown(name); }) && touch(stage_.shown(name));
}

bool Person::tapPicture(const std::string& picture) {
    return stage_.waitUntil([&] { return stage_.shownPicture(picture); }) && touchPicture(picture);
}

bool Person::touchMove(Move move) {
    switch (move.action) {
        case Action::kDiscard: return touchDiscard(move.tile);
        case Action::kPung: return touchPicture("youxichang/menu/ui_peng.png");
        case Action::kKong: return touchPicture("youxichang/menu/ui_gang.png");
        case Action::kWin:
            // A win can be offered under either of two pictures; the second is tried only when the
            // first is not showing.
            return touchPicture("youxichang/menu/ui_hu.png") || touchPicture("youxichang/menu/ui_qgh_1.png");
        default: return touchPicture("youxichang/menu/ui_guo.png");
    }
}

bool Person::touchDiscard(int tile) {
    using Tile = MJNetTablePersonPukePai;
    for (const Vec2 place : stage_.placesOfPicture(Tile::GetPukePaiSpriteImg(tile, Tile::kStanding))) {
        // The same face may also lie elsewhere on the table. A match at y 60 is taken for the own
        // hand, one at y 200 is passed over.
        if (place.y > kHandTop) continue;
        // The counter rises before the test, so the first discard is tapped, the second dragged,
        // the third tapped again. The drag ends at y 300, well above the hand.
        if (++discards_ % 2 == 0) {
            stage_.drag(place, {place.x, 300});
        } else {
            stage_.tap(place);
            stage_.tap(place);
        }
        return true;
    }
    return false;
}

// Errands

bool Person::logIn() {
    if (!GameApplication().didFinishLaunching() || !await<DDZSelectTecentLoginLayer>()) return false;
    stage_.step(kFadeSeconds);
    // Login may lead straight back to a table, so either screen ends the wait.
    if (!tap("Button_2") || !stage_.waitUntil([this] { return stage_.shown<MaJiangHallLayer>() || table(); }, 20)) {
        return false;
    }
    stage_.step(kFadeSeconds);
    return true;
}

bool Person::createRoom(const std::vector<std::string>& choices) {
    // The choices are tapped in order, and the first one that does not show up stops the errand
    // before anything is confirmed. An empty list goes straight to the confirm button.
    return tap("chuangjian") && std::ranges::all_of(choices, [this](const auto& name) { return tap(name); }) &&
           tap("btn_create_confirm") && awaitTable();
}

bool Person::typeRoomNumber(const std::string& number) {
    // "305" taps Button_3, Button_0 and Button_5. Nothing here waits for the table, so a test can
    // also type a number that leads nowhere.
    return tap("jairu") &&
           std::ranges::all_of(number, [this](char digit) { return tap(std::string("Button_") + digit); });
}

bool Person::startHand() {
    // Tried at each look until a button is there to touch. A hand that is already running counts
    // as ready, since its buttons may be gone by then.
    const auto sayReady = [this] { return isInHand() || touchPicture(kNextHand) || touchPicture(kReady); };
    return stage_.waitUntil(sayReady) && stage_.waitUntil([this] { return isInHand(); });
}

bool Person::awaitTurn() {
    // The server may ask before the screen has caught up: queued events and running animations
    // must be through before the offered buttons and tiles can be relied on.
    const auto atRest = [this] {
        return CNetWorkOpUtils::GetInstance()->GetThreadEventSize() == 0 && table() && !table()->hasActions();
    };
    // The end of the hand also ends the wait, and the last check tells the two outcomes apart.
    // Running out of time gives false as well.
    return stage_.waitUntil([&] { return !isInHand() || (isAsked() && atRest()); }, kLongestRound) && isInHand();
}

bool Person::move() {
    trouble_ = "not asked";
    if (!isAsked()) return false;
    const Move wanted = computerMove(*room()->hand());
    // The step count marks where this move will land: with 7 steps so far, it is read from index
    // 7, even if other players have added more by the time of the look.
    const size_t before = room()->hand()->steps().size();
    const auto taken = [&] { return room()->hand()->steps().size() > before; };
    trouble_ = engine::format("move %d with tile %d: ", int(wanted.action), wanted.tile);
    if (!touchMove(wanted)) return trouble_ += "nothing to touch", false;
    if (!stage_.waitUntil(taken)) return trouble_ += "not taken", false;
    const Step& step = room()->hand()->steps()[before];
    trouble_ += engine::format("took %d with tile %d by chair %d", int(step.action), step.tile, step.chair);
    // Another player's win outranks a claim.
    if (step.chair != chair()) return step.action == Action::kWin && wanted.action != Action::kDiscard;
    // A discard is compared by kind, because the touch picks a tile by its picture and may hit
    // another copy: 231 and 233 are both kind 23.
    return step.action == wanted.action &&
           (step.action != Action::kDiscard || tiles::kindOf(step.tile) == tiles::kindOf(wanted.tile));
}

bool Person::playHand(const std::function<void()>& onTurn) {
    if (!startHand()) return false;
    // `awaitTurn` is false after a timeout too; waiting for the result dialog then tells a
    // finished hand from a stuck one.
    while (awaitTurn()) {
        if (onTurn) onTurn();
        if (!move()) return false;
    }
    return await<SMajiangGameEndMsgDlg>();
}

bool Person::playRoom(const std::function<void()>& onTurn) {
    // Losing the room also ends the loop, and `openSettlement` then decides whether the errand
    // succeeded.
    while (room() && room()->phase() != Room::Phase::kFinished) {
        if (!playHand(onTurn)) return false;
    }
    return openSettlement();
}

bool Person::openSettlement() {
    return tapPicture(kToSettlement) && await<SRMJJieSuanLayer>();
}

bool Person::leaveSettlement() {
    return tapPicture(kToHall) && awaitHall();
}

// Finding the way back from anywhere

void Person::carryOn() {
    // A pop-up is dealt with first because it lies over the other screens; the table comes before
    // the hall's and login's buttons, and the back key is the last resort.
    if (Node* open = popUp()) return answer(*open);
    if (table()) return carryOnAtTable();
    if (touch(stage_.shown("chuangjian")) || touch(stage_.shown("btn_create_confirm"))) return;
    if (stage_.shown<DDZSelectTecentLoginLayer>() && touch(stage_.shown("Button_2"))) return;
    if (stage_.shown<MajiangReStartGameWaitLayer>() && touchPicture(kConfirmLostRestart)) return;
    // While the restart vote is open and the seat remains, nothing is pressed, as the back key
    // could leave the vote.
    const bool votes = stage_.shown<MajiangReStartGameWaitLayer>() && room();
    if (!votes) stage_.press(engine::Key::Back);
}

void Person::answer(Node& popUp) {
    // The keypad is left alone: a step neither types into it nor closes it.
    if (dynamic_cast<RoomEntryLayer*>(&popUp)) return;
    if (dynamic_cast<GamePlayerDetailInfoLayer*>(&popUp)) return stage_.tap({640, 360});  // Beside it.
    if (dynamic_cast<ShenqingJiesan_Room_Self_Layer*>(&popUp)) {
        touch(stage_.shown("Button_refuse"));
    } else if (dynamic_cast<SMajiangGameEndMsgDlg*>(&popUp)) {
        // The last hand offers no next one, so the way to the settlement is the fallback.
        if (!touchPicture(kNextHand)) touchPicture(kToSettlement);
    } else if (dynamic_cast<SRMJJieSuanLayer*>(&popUp) && stage_.shownPicture(kRestart)) {
        // Counted only when a restart is offered: the first such settlement goes back to the hall,
        // the second restarts. Without the restart picture the layer falls through to the cases
        // below.
        touchPicture(++settlements_ % 2 == 0 ? kRestart : kToHall);
    } else if (dynamic_cast<CConfirmOkCancelLayer*>(&popUp)) {
        touch(stage_.shown("Button_cancel"));
    } else {
        stage_.press(engine::Key::Back);
    }
}

void Person::carryOnAtTable() {
    if (touchPicture(kCancelAutoPlay) || touchPicture(kReady)) return;
    // Touches without waiting for the server to take the move; a touch that comes to nothing is
    // simply tried again at the next step.
    if (isAsked()) touchMove(computerMove(*room()->hand()));
}
