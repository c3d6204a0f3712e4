/*
 * Plays scripts against one long-lived game, each from a newly opened screen and a signed-in
 * player. `play` runs `reset`, `open`, the steps and a closing wait in that order; `reset` comes
 * first because it restores the links and drops what the last script left behind. `linksBroken_`
 * carries news from one script to the next: `perform` sets it when raw bytes or a cut spoil a
 * connection, and `reset` clears it and signs in again. `secondsLeft_` is the running script's
 * time budget, which `wait` spends.
 */
#include "tests/fuzz/HostileServer.h"

#include "account/CEMajiangLayer_Event_Lisnter.h"
#include "account/DevuvMJManager.h"
#include "account/hall/ZJHUserInfoLogicManager.h"
#include "account/login/DDZNew_WeixinQQLogin_NetLoginLayer.h"
#include "account/login/DDZSelectTecentLoginLayer.h"
#include "account/login/Login_To_MainHall_Midddle_Wait_For_Game_Table_Info_Layer.h"
#include "account/user/CUserInfoManager.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "lobby/hall/MaJiangHallLayer.h"
#include "lobby/records/SRMJZhanjiLayer.h"
#include "lobby/replay/HuifangMJPlayResultLayer.h"
#include "mahjong/model/MJNetGamePlayLogic.h"
#include "net/CNetWorkOpUtils.h"
#include "room/entry/CEMaJiangRoomLayer.h"
#include "room/entry/EnterMajiangRoomLayer.h"
#include "room/entry/MajiangReStartGameWaitLayer.h"
#include "tests/lobby/HistoryPackets.h"

using namespace engine;
using Script = HostileScript;

namespace {

/// Longer frames make more scripts a second; the screens' timers are far longer.
constexpr double kFrameSeconds = 0.1;
/// What each screen gets to send its first requests, as a test waits for its first pump.
constexpr double kOpeningSeconds = 1.1;
/// The time for whatever the last step set off.
constexpr double kClosingSeconds = 0.5;
/// Beyond this a script's waits are skipped, so that no input takes long.
constexpr double kLongestScript = 30;

constexpr MJ_Room_Create_Basic_Paras kRoomOptions{31, 8, 4, 6, 2, 0x11, 0x22, 0x33, {}, 1};

// One static listener serves every entry layer, so the pointer that a layer is given outlives the
// layer.
struct NoExits final : CEMajiangLayer_Event_Lisnter {
    void OnCEMajiang_Exit_Event(int) override {}
} noExits;

}  // namespace

HostileServer::HostileServer() {
    frameSeconds = kFrameSeconds;
    allowMissingResources();
    // The fixture would keep every line that the game logs, which a long run cannot afford; the terminal still has
    // the errors.
    log::setObserver(nullptr);
}

void HostileServer::play(const Script& script) {
    reset();
    // Set anew for each script. `open` steps the clock directly and so leaves this budget whole,
    // while the closing wait draws on it and gets nothing once the script's waits have used up the
    // 30 seconds.
    secondsLeft_ = kLongestScript;
    open(script.screen);
    for (const Script::Step& step : script.steps) perform(step);
    wait(kClosingSeconds);
}

void HostileServer::reset() {
    Director::instance().shutDown();
    Director::instance().startAnimation();
    // A frame of no length: nodes that nothing holds die at the end of a frame, so the last
    // screen's can go here, before the table data is cleared.
    frame(0);
    pump();
    MJNetGamePlayLogic::GetInstance()->ClearAllTablInfo();
    DevuvMJManager::GetInstance()->SetCurrentInMJGameTable(false);
    // The exchange stands first so that the flag is cleared whichever operand decides. The other
    // two catch a hall connection or a logon that was lost without a Raw or Cut step.
    if (std::exchange(linksBroken_, false) || !hall.hasClient() ||
        !CUserInfoManager::GetInstance()->IsUserLoginedMainHallSucccessded()) {
        signInAgain();
    } else {
        // The script may have changed the player and the addresses; the same replies set them back.
        sendLogonReplies();
        pump();
    }
    // Done last, so that the traffic of the reset itself is not left among the next script's
    // packets.
    for (ScriptedServer* peer : {&hall, &roomService, &voiceService}) peer->forgetPackets();
    java.forgetCalls();
    sounds.names.clear();
}

void HostileServer::signInAgain() {
    // Old connections go before a new one is asked for, so that none with half a packet in it is
    // used again. The logon replies wait until the game has been told to connect and has been
    // pumped.
    for (ScriptedServer* peer : {&hall, &roomService, &voiceService}) {
        if (peer->hasClient()) peer->cut();
    }
    pump();
    ZJHUserInfoLogicManager::GetInstance()->EnsureConnectFindMainHallServer();
    pump();
    sendLogonReplies();
    pump();
    CUserInfoManager::GetInstance()->SetLoginLoginedMainHallSucccessded();
}

void HostileServer::open(Script::Screen screen) {
    using enum Script::Screen;
    switch (screen) {
        case Login: run(DDZSelectTecentLoginLayer::scence()); break;
        case Logon: run(DDZNew_WeixinQQLogin_NetLoginLayer::scence({.loginType = 1, .unionId = "union"}, true)); break;
        case LogonWait: run(Login_To_MainHall_Midddle_Wait_For_Game_Table_Info_Layer::scence()); break;
        case Hall: run(MaJiangHallLayer::scene(false, false)); break;
        case HallReentry: run(MaJiangHallLayer::scene(true, false)); break;
        case CreateRoom:
        case ReenterRoom: {
            // A node that nothing holds dies at the end of the frame, and showing the layer runs one.
            Layer* below = show(make<Layer>());
            // Both screens show the same layer; only CreateRoom hands it room options.
            auto* entry =
                screen == CreateRoom ? CEMaJiangRoomLayer::create(kRoomOptions) : CEMaJiangRoomLayer::create();
            entry->SetCEMajiangRoom_Lisnter(&noExits);
            below->addChild(entry);
            break;
        }
        case JoinRoom:
            connectRoomService();
            show(make<Layer>())->addChild(EnterMajiangRoomLayer::create("654321"));
            break;
        case Table:
            takeSeat();
            openTable();
            // Leaves before the opening time below, so a table's script starts as soon as
            // `openTable` is done.
            return;
        case RestartVote:
            connectRoomService();
            // Keys 0 to 3 all have an id, but 3 has no name.
            run(MajiangReStartGameWaitLayer::scene(1, {{0, 100777}, {1, kUserId}, {2, 100778}, {3, 100779}},
                                                   {{0, "阿明"}, {1, kNickname}, {2, "潮州小妹"}}, 4,
                                                   "潮汕麻将 8局 4人 可点炮 抓6马"));
            break;
        case Records: run(SRMJZhanjiLayer::scence()); break;
        case Replay: {
            using namespace history_packets;
            connectRoomService();
            show(make<Layer>());
            const Payload pastRoom = room(1, "654321", {{7, 0, "七"}, {kUserId, 0, kNickname}, {8, 0, "八"}});
            const Payload pastHand = hand(501, 3, {{8, 0}, {kUserId, 0}, {7, 0}});
            // Pushed over the empty layer rather than run in its place, so that the replay has a
            // scene beneath it to go back to.
            Director::instance().pushScene(
                HuifangMJPlayResultLayer::scence(*readRecord<PastRoom>(pastRoom), *readRecord<PastHand>(pastHand)));
            break;
        }
        // `HostileScript::read` never gives this value, since it takes the screen's byte modulo
        // `kCount`.
        case kCount: break;
    }
    step(kOpeningSeconds);
}

ScriptedServer& HostileServer::server(Script::Link link) {
    switch (link) {
        case Script::Link::Hall: return hall;
        case Script::Link::Room: return roomService;
        default: return voiceService;
    }
}

// With 5 seconds left, a wait of 12.8 runs for 5 and later ones for none; the steps between them
// are still performed.
void HostileServer::wait(double seconds) {
    seconds = std::min(seconds, secondsLeft_);
    secondsLeft_ -= seconds;
    step(seconds);
}

void HostileServer::perform(const Script::Step& step) {
    // A local class of a member function has that function's access, which is how these operators
    // reach the server's private members through `to`.
    struct Performer {
        void operator()(const Script::Send& send) {
            ScriptedServer& peer = to.server(send.link);
            if (peer.hasClient()) peer.send(send.command, send.payload);
        }
        void operator()(const Script::Raw& raw) {
            ScriptedServer& peer = to.server(raw.link);
            if (!peer.hasClient()) return;
            peer.sendRaw(raw.bytes);
            // Raw bytes may end in the middle of a packet, and whatever followed on that
            // connection would be read as the rest of it. The next `reset` therefore makes new
            // connections.
            to.linksBroken_ = true;
        }
        void operator()(const Script::Wait& wait) { to.wait(wait.seconds); }
        void operator()(const Script::Tap& tap) { to.tap(tap.point); }
        void operator()(const Script::Press& press) {
            const std::vector<Button*> buttons = to.all<Button>();
            // The number counts round the buttons shown at this moment: 5 with three buttons
            // presses the one at index 2. The check for none also keeps the remainder from
            // dividing by zero.
            if (!buttons.empty()) to.Stage::tap(buttons[press.button % buttons.size()]->boundsOnScreen().middle());
        }
        void operator()(const Script::Drag& drag) { to.drag(drag.from, drag.to); }
        void operator()(const Script::Back&) { to.press(Key::Back); }
        void operator()(const Script::Cut& cut) {
            ScriptedServer& peer = to.server(cut.link);
            if (!peer.hasClient()) return;
            peer.cut();
            to.linksBroken_ = true;
        }

        HostileServer& to;
    };
    std::visit(Performer{*this}, step);
}
