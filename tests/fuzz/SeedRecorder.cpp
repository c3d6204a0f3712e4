// Records what the local server sends the game while a person logs in, plays rooms to their end and answers their
// results and settlements every way there is, sees a room dissolved and one closed for waiting too long, and replays
// a hand; and writes it out as the hostile server's seeds, one
// screen's worth of packets each, with the commands that it heard as the dictionary beside them:
//
//     rm -r tests/fuzz/seeds && build/fuzz/tests/fuzz/hostile_server_seeds tests/fuzz/seeds

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>

#include "account/login/DDZNew_WeixinQQLogin_NetLoginLayer.h"
#include "account/login/DDZSelectTecentLoginLayer.h"
#include "account/login/Login_To_MainHall_Midddle_Wait_For_Game_Table_Info_Layer.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Format.h"
#include "lobby/hall/MaJiangHallLayer.h"
#include "lobby/records/SRMJZhanjiLayer.h"
#include "lobby/replay/HuifangMJPlayResultLayer.h"
#include "mahjong/records/GamePlayRecords.h"
#include "mahjong/records/HandEndRecords.h"
#include "net/CNetWorkOpUtils.h"
#include "room/RoomServiceRecords.h"
#include "room/entry/MajiangReStartGameWaitLayer.h"
#include "room/entry/RoomEntryLayer.h"
#include "room/results/MJTimeOffLayer.h"
#include "room/results/SMajiangGameEndMsgDlg.h"
#include "room/results/SRMJJieSuanLayer.h"
#include "table/SMaJiangGameLayer.h"
#include "tests/fuzz/HostileScript.h"
#include "tests/support/LocalServerTest.h"
#include "tests/support/Person.h"
#include "widgets/ZFModelLayer.h"

namespace fs = std::filesystem;
using Script = HostileScript;
using Screen = Script::Screen;

namespace {

/// Enough for the screen's answers to matter, few enough for a quick input.
constexpr size_t kPacketsPerSeed = 40;
constexpr double kLongestGap = 2;
/// A result shows only after its tiles, and its birds, have been seen: the wait for it is not cut to `kLongestGap`.
constexpr double kLongestWaitForAnswer = 8;
/// How long the person takes to see a dialog; a script's frames are longer than the recording's.
constexpr double kAnswerDelay = 0.3;
/// The rooms played have some two hundred pieces of play. Every fifteenth, and each that brings a command or an
/// answer that none of those kept holds, show all that matters and keep the corpus small.
constexpr int kTablePieceStride = 15;

constexpr char kCheckRecords[] = "imges/majinag/result/btn_zj_chakan_1.png";
constexpr char kContinue[] = "imges/majinag/jieSuan/btn_zj_jixu_1.png";
constexpr char kRestart[] = "yoixichangzhanji/btn_restartgame_1.png";
constexpr char kCloseList[] = "imges/majinag/joinRoom/ui_jiaru_exit_1.png";
/// Eight bird tiles, so that some of them hit.
const std::vector<std::string> kRoomWithBirds = {"cjfj_tdh", "tuidaohu_8ma"};
/// A room that waits for a player who never moves closes after half an hour: long frames make that quick.
constexpr double kWaitingFrameSeconds = 1;
constexpr double kLongestWaitForClosing = 40 * 60;

/// A packet that the game was sent, or the person's answer to a pop-up.
struct Heard {
    enum class Answer { kNone, kTap, kBack };

    Screen screen;
    Script::Link link;
    double second;
    CMD_Command command;
    Bytes payload;
    Answer answer = Answer::kNone;
    /// Where a tap went.
    engine::Vec2 tapped;
};

/// Those that begin the end of a hand, which the seeds keep whole up to the person's answer.
bool beginsHandEnd(CMD_Command command) {
    return command == CMD_MJ_GAME_Hupai_Success_Data_Response::kCommand ||
           command == CMD_MJ_GAME_End_ZhuaNiao_Response_Msg1::kCommand ||
           command == CMD_MJ_GAME_End_Normal_Finish::kCommand || command == CMD_MJ_GAME_End_Liuhu_Exit::kCommand ||
           command == CMD_Jiumo_Table_Closed::kTimedOut || command == CMD_Jiumo_Table_Closed::kVotedOut;
}

bool endsHand(CMD_Command command) {
    return command == CMD_MJ_GAME_End_Normal_Finish::kCommand || command == CMD_MJ_GAME_End_Liuhu_Exit::kCommand;
}

bool birdsHit(const Script::Send& send) {
    if (send.command != CMD_MJ_GAME_End_ZhuaNiao_Response_Msg1::kCommand) return false;
    const auto birds = readRecord<CMD_MJ_GAME_End_ZhuaNiao_Response_Msg1>(send.payload);
    return birds && std::ranges::any_of(birds->hits, [](int32_t tile) { return tile > 0; });
}

/// Hears every packet that a screen pumps, and every touch and key that the person gives a pop-up, and notes the
/// screen that was up.
class Recorder final : public INetWorkEventSink {
public:
    explicit Recorder(Stage& stage) : stage_(stage) {
        CNetWorkOpUtils::GetInstance()->RegeistNetWorkEventSink(this);
        stage_.beforeTap = [this](engine::Vec2 point) { noteAnswer(Heard::Answer::kTap, point); };
        stage_.beforePress = [this](engine::Key key) {
            if (key == engine::Key::Back) noteAnswer(Heard::Answer::kBack, {});
        };
    }
    ~Recorder() {
        stage_.beforeTap = nullptr;
        stage_.beforePress = nullptr;
        CNetWorkOpUtils::GetInstance()->UnRegeistNetWorkEventSink(this);
    }

    int OnNetWorkEvent(const NetWorkEventData& event) override {
        std::string host;
        int port = 0;
        if (event.nEventType != TCP_EVENT_READ ||
            !CNetWorkOpUtils::GetInstance()->GetTCPConnectionIpPortInfoById(event.nServiceID, host, port)) {
            return 0;
        }
        const auto link = Script::Link(std::clamp(port - int(localserver::Port::Hall), 0, 2));
        heard.push_back({screen(), link, now(), event.command(), event.pData, Heard::Answer::kNone, {}});
        return 0;
    }

    std::vector<Heard> heard;

private:
    static double now() { return std::chrono::duration<double>(engine::Clock::steady()).count(); }

    /// The answers to the results, the summaries and the dialogs; touches of the table itself are play.
    void noteAnswer(Heard::Answer answer, engine::Vec2 point) {
        if (stage_.shown<ZFModelLayer>()) heard.push_back({screen(), {}, now(), {}, {}, answer, point});
    }

    Screen screen() const {
        if (stage_.shown<HuifangMJPlayResultLayer>()) return Screen::Replay;
        if (stage_.shown<SRMJZhanjiLayer>()) return Screen::Records;
        if (stage_.shown<RoomEntryLayer>()) return Screen::CreateRoom;
        if (stage_.shown<SMaJiangGameLayer>()) return Screen::Table;
        if (stage_.shown<MajiangReStartGameWaitLayer>()) return Screen::RestartVote;
        if (stage_.shown<MaJiangHallLayer>()) return Screen::Hall;
        if (stage_.shown<Login_To_MainHall_Midddle_Wait_For_Game_Table_Info_Layer>()) return Screen::LogonWait;
        if (stage_.shown<DDZNew_WeixinQQLogin_NetLoginLayer>()) return Screen::Logon;
        return Screen::Login;
    }

    Stage& stage_;
};

/// The room and its players, and the deal of the hand under way.
bool isTableDescription(CMD_Command command) {
    return command.main == 4 || command == CMD_Command{55, 261} || command == MJ_GAME_PLAY_GameStart::kCommand;
}

/// Cuts the recording into scripts of one screen each. A table's later pieces start with the table as the server
/// last described it, as after a reconnect. The end of a hand stays in one piece with the person's answer to its
/// result, and with the time that its dialog takes to show.
std::vector<Script> scriptsOf(const std::vector<Heard>& heard) {
    std::vector<Script> scripts;
    // The latest of each command for each chair: a user's record names the chair in its first eight bytes.
    std::map<std::pair<CMD_Command, Bytes>, const Heard*> description;
    for (size_t at = 0; at < heard.size();) {
        Script script{.screen = heard[at].screen};
        if (script.screen == Screen::Table) {
            for (const auto& [key, item] : description)
                script.steps.push_back(Script::Send{item->link, item->command, item->payload});
        }
        double last = heard[at].second;
        size_t taken = 0;
        bool endingHand = false;
        for (; at < heard.size() && heard[at].screen == script.screen && (taken < kPacketsPerSeed || endingHand);
             ++at, ++taken) {
            const Heard& item = heard[at];
            const bool answers = item.answer != Heard::Answer::kNone;
            const double gap = item.second - last + (answers ? kAnswerDelay : 0);
            if (gap > 0) {
                script.steps.push_back(Script::Wait{std::min(gap, endingHand ? kLongestWaitForAnswer : kLongestGap)});
            }
            last = item.second;
            if (answers) {
                if (item.answer == Heard::Answer::kBack) {
                    script.steps.push_back(Script::Back{});
                } else {
                    script.steps.push_back(Script::Tap{item.tapped});
                }
                // An answer that opens another pop-up, as the result's way to the settlement, stays with the next.
                endingHand = at + 1 < heard.size() && heard[at + 1].answer != Heard::Answer::kNone;
                continue;
            }
            script.steps.push_back(Script::Send{item.link, item.command, item.payload});
            endingHand = endingHand || beginsHandEnd(item.command);
            if (item.command == CMD_Command{4, 101}) description.clear();
            if (endsHand(item.command)) {
                std::erase_if(description,
                              [](const auto& entry) { return entry.first.first == MJ_GAME_PLAY_GameStart::kCommand; });
            }
            if (isTableDescription(item.command)) {
                const size_t keyLength = std::min<size_t>(8, item.payload.size());
                description[{item.command, Bytes(item.payload.begin(), item.payload.begin() + keyLength)}] = &item;
            }
        }
        script.steps.push_back(Script::Wait{kLongestGap});
        scripts.push_back(std::move(script));
    }
    return scripts;
}

/// What a piece shows: its commands, and each answer with the records of the hand's end before it.
std::set<std::string> signatureOf(const Script& script) {
    std::set<std::string> marks;
    std::string ending;
    bool answered = false;
    for (const Script::Step& step : script.steps) {
        if (const auto* send = std::get_if<Script::Send>(&step)) {
            marks.insert(engine::format("%d/%d", send->command.main, send->command.sub));
            if (!beginsHandEnd(send->command)) continue;
            // The answers to one ending share it: the result's, then the settlement's.
            if (std::exchange(answered, false)) ending.clear();
            ending += engine::format(" %d", send->command.sub);
            if (birdsHit(*send)) marks.insert("a bird hits");
        } else if (const auto* tap = std::get_if<Script::Tap>(&step)) {
            marks.insert(engine::format("tap %.0f,%.0f after%s", tap->point.x, tap->point.y, ending.c_str()));
            answered = true;
        } else if (std::holds_alternative<Script::Back>(step)) {
            marks.insert("back after" + ending);
            answered = true;
        }
    }
    return marks;
}

/// Waits, on long frames, for the list that a closed room shows, and closes it.
bool closeList(Stage& stage, Person& person) {
    const double frame = std::exchange(stage.frameSeconds, kWaitingFrameSeconds);
    const bool shown = stage.waitUntil([&] { return stage.shown<MJTimeOffLayer>(); }, kLongestWaitForClosing);
    stage.frameSeconds = frame;
    return shown && person.tapPicture(kCloseList) && person.awaitHall();
}

bool playToLastResult(Person& person) {
    while (person.room() && person.room()->phase() != localserver::Room::Phase::kFinished) {
        if (!person.playHand()) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: hostile_server_seeds FOLDER\n";
        return 2;
    }
    Stage stage;
    RecordingJava java;
    InProcessServer server;
    LocalServerTest::pointGameAt(server, java);
    Recorder recorder(stage);
    Person person(stage, server);

    // A whole room, with the settlement opened and continued after its first hand, and then voted on again; the
    // new room to its end, and from its settlement to the hall.
    const bool played = person.logIn() && person.createRoom(kRoomWithBirds) && person.playHand() &&
                        person.tapPicture(kCheckRecords) && person.tapPicture(kContinue) && person.playRoom();
    const bool voted = played && person.tapPicture(kRestart) && person.awaitTable();
    const bool left = voted && person.playRoom() && person.leaveSettlement();
    // Rooms that the server closes: one by a vote, one that waited too long for the person's move.
    const bool dissolved = left && person.createRoom() && person.startHand() && person.awaitTurn() &&
                           person.tap("yxc_shezhi") && person.tap("btn_set_jeisan") && closeList(stage, person);
    const bool timedOut =
        dissolved && person.createRoom() && person.startHand() && person.awaitTurn() && closeList(stage, person);
    // One more room, left from its last hand's result.
    const bool returned = timedOut && person.createRoom(kRoomWithBirds) && playToLastResult(person) &&
                          (stage.press(engine::Key::Back), person.awaitHall());
    const bool replayed = person.awaitHall() && person.tap("zhanji") &&
                          stage.waitUntil([&] { return stage.shown<engine::TableView>(); }) && (stage.step(1), true);
    if (replayed) {
        // The latest room, at the top of the list.
        stage.tap(stage.shown<engine::TableView>()->cellAt(0)->boundsOnScreen().middle());
        stage.step(2);
        if (auto* list = stage.shown<engine::TableView>(); list && list->cellAt(0)) {
            stage.tap(stage.all<engine::Sprite>(list->cellAt(0)).at(0)->boundsOnScreen().middle());
            stage.step(20);
        }
    }
    std::cerr << "played " << played << ", voted " << voted << ", left " << left << ", dissolved " << dissolved
              << ", timed out " << timedOut << ", returned " << returned << ", replayed " << replayed << ", "
              << recorder.heard.size() << " packets\n";

    fs::create_directories(argv[1]);
    int number = 0, tablePieces = 0;
    std::set<std::string> kept;
    for (const Script& script : scriptsOf(recorder.heard)) {
        const std::set<std::string> marks = signatureOf(script);
        const bool bringsNews = !std::ranges::includes(kept, marks);
        if (script.screen == Screen::Table && tablePieces++ % kTablePieceStride != 0 && !bringsNews) continue;
        kept.insert(marks.begin(), marks.end());
        const Bytes bytes = script.write();
        char name[64];
        std::snprintf(name, sizeof name, "recorded-%02d-%d", number++, int(script.screen));
        std::ofstream(fs::path(argv[1]) / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // Each command heard, as the start of a send step, for libFuzzer's -dict.
    std::set<std::tuple<Script::Link, uint16_t, uint16_t>> commands;
    for (const Heard& item : recorder.heard) {
        if (item.answer == Heard::Answer::kNone) commands.emplace(item.link, item.command.main, item.command.sub);
    }
    std::ofstream dictionary(fs::path(argv[1]) / ".." / "hostile_server.dict");
    for (const auto& [link, main, sub] : commands) {
        const Bytes start = Script{.steps = {Script::Send{link, {main, sub}, {}}}}.write();
        dictionary << '"';
        // The screen's byte, and the size that follows the command, are no part of the word.
        for (size_t at = 1; at + 2 < start.size(); ++at) dictionary << engine::format("\\x%02x", start[at]);
        dictionary << "\"\n";
    }
    return returned && replayed ? 0 : 1;
}
