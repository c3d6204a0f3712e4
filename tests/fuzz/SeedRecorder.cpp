// Records what the local server sends the game while a person logs in, plays a whole room, votes on another, and
// replays a hand, and the person's answers to the results; and writes it out as the hostile server's seeds, one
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
#include "room/entry/MajiangReStartGameWaitLayer.h"
#include "room/entry/RoomEntryLayer.h"
#include "room/results/SMajiangGameEndMsgDlg.h"
#include "room/results/SRMJJieSuanLayer.h"
#include "table/SMaJiangGameLayer.h"
#include "tests/fuzz/HostileScript.h"
#include "tests/support/LocalServerTest.h"
#include "tests/support/Person.h"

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
/// A room has some seventy pieces of play. Every fifth, and each that brings a command or an answer that none of
/// those kept holds, show all that matters and keep the corpus small.
constexpr int kTablePieceStride = 5;

/// What the person taps on the result of a hand, and on the final settlement, as `Person` does.
constexpr const char* kAnswers[] = {
    "imges/majinag/result/btn_zj_jixu_1.png",    // The next hand.
    "imges/majinag/result/btn_zj_chakan_1.png",  // The final settlement.
    "yoixichangzhanji/btn_restartgame_1.png",    // The vote on another room.
};

/// A packet that the game was sent, or the person's answer to a dialog.
struct Heard {
    Screen screen;
    Script::Link link;
    double second;
    CMD_Command command;
    Bytes payload;
    /// For an answer: the picture tapped, and its middle on the screen.
    std::string answer;
    engine::Vec2 tapped;
};

/// Those that begin the end of a hand, which the seeds keep whole up to the person's answer.
bool beginsHandEnd(CMD_Command command) {
    return command == CMD_MJ_GAME_Hupai_Success_Data_Response::kCommand ||
           command == CMD_MJ_GAME_End_ZhuaNiao_Response_Msg1::kCommand ||
           command == CMD_MJ_GAME_End_Normal_Finish::kCommand || command == CMD_MJ_GAME_End_Liuhu_Exit::kCommand;
}

bool endsHand(CMD_Command command) {
    return command == CMD_MJ_GAME_End_Normal_Finish::kCommand || command == CMD_MJ_GAME_End_Liuhu_Exit::kCommand;
}

/// Hears every packet that a screen pumps, and notes the screen that was up.
class Recorder final : public INetWorkEventSink {
public:
    explicit Recorder(Stage& stage) : stage_(stage) {
        CNetWorkOpUtils::GetInstance()->RegeistNetWorkEventSink(this);
        stage_.afterFrame = [this] { noteAnswers(); };
    }
    ~Recorder() {
        stage_.afterFrame = nullptr;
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
        heard.push_back({screen(), link, now(), event.command(), event.pData, {}, {}});
        return 0;
    }

    std::vector<Heard> heard;

private:
    static double now() { return std::chrono::duration<double>(engine::Clock::steady()).count(); }

    void noteAnswers() {
        noteAnswer(stage_.shown<SMajiangGameEndMsgDlg>(), resultAnswered_);
        noteAnswer(stage_.shown<SRMJJieSuanLayer>(), settlementAnswered_);
    }

    /// The person answers a dialog as soon as it shows, with the first of `kAnswers` on it.
    void noteAnswer(engine::Node* dialog, bool& answered) {
        if (dialog && !answered) {
            const auto sprites = stage_.all<engine::Sprite>(dialog);
            for (const char* picture : kAnswers) {
                const auto found = std::ranges::find(sprites, picture, &engine::Sprite::picture);
                if (found == sprites.end()) continue;
                heard.push_back({screen(), {}, now(), {}, {}, picture, (*found)->boundsOnScreen().middle()});
                break;
            }
        }
        answered = dialog != nullptr;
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
    bool resultAnswered_ = false;
    bool settlementAnswered_ = false;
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
            const bool answers = !item.answer.empty();
            const double gap = item.second - last + (answers ? kAnswerDelay : 0);
            if (gap > 0) {
                script.steps.push_back(Script::Wait{std::min(gap, endingHand ? kLongestWaitForAnswer : kLongestGap)});
            }
            last = item.second;
            if (answers) {
                script.steps.push_back(Script::Tap{item.tapped});
                endingHand = false;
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
    for (const Script::Step& step : script.steps) {
        if (const auto* send = std::get_if<Script::Send>(&step)) {
            marks.insert(engine::format("%d/%d", send->command.main, send->command.sub));
            if (beginsHandEnd(send->command)) ending += engine::format(" %d", send->command.sub);
        } else if (const auto* tap = std::get_if<Script::Tap>(&step)) {
            marks.insert(engine::format("tap %.0f,%.0f after%s", tap->point.x, tap->point.y, ending.c_str()));
            ending.clear();
        }
    }
    return marks;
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

    const bool played = person.logIn() && person.createRoom({"cjfj_tdh"}) && person.playRoom();
    const bool voted = played && person.tapPicture("yoixichangzhanji/btn_restartgame_1.png");
    stage.step(5);
    stage.press(engine::Key::Back);
    stage.step(2);
    engine::Director::instance().replaceScene(MaJiangHallLayer::scene(false, false));
    const bool replayed = person.awaitHall() && person.tap("zhanji") &&
                          stage.waitUntil([&] { return stage.shown<engine::TableView>(); }) && (stage.step(1), true);
    if (replayed) {
        stage.tap(stage.all<engine::Label>().back()->boundsOnScreen().middle());
        stage.step(2);
        if (auto* list = stage.shown<engine::TableView>(); list && list->cellAt(0)) {
            stage.tap(stage.all<engine::Sprite>(list->cellAt(0)).at(0)->boundsOnScreen().middle());
            stage.step(20);
        }
    }
    std::cerr << "played " << played << ", voted " << voted << ", replayed " << replayed << ", "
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
        if (item.answer.empty()) commands.emplace(item.link, item.command.main, item.command.sub);
    }
    std::ofstream dictionary(fs::path(argv[1]) / ".." / "hostile_server.dict");
    for (const auto& [link, main, sub] : commands) {
        const Bytes start = Script{.steps = {Script::Send{link, {main, sub}, {}}}}.write();
        dictionary << '"';
        // The screen's byte, and the size that follows the command, are no part of the word.
        for (size_t at = 1; at + 2 < start.size(); ++at) dictionary << engine::format("\\x%02x", start[at]);
        dictionary << "\"\n";
    }
    return played ? 0 : 1;
}
