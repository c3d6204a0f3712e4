/*
 * Sends chat and voice messages both ways between the real client and a friend who speaks in raw
 * packets. The friend opens the room, and the client joins it by typing the number. She holds two
 * connections, one for the room and one for voice, and the tests compare the packets that reach
 * her with what the client shows or plays.
 */
#include "app/JNIDataHelper.h"
#include "engine/platform/Files.h"
#include "tests/support/HeardSounds.h"
#include "tests/support/LocalServerTest.h"
#include "tests/support/RoomPlayer.h"
#include "tests/support/Speech.h"

using namespace engine;
using localserver::Port;

namespace {

/// The real client and a friend on raw packets, at one table of the local server.
class TableTalkTest : public LocalServerTest {
protected:
    static localserver::Options forTwo() {
        localserver::Options options = InProcessServer::testOptions();
        options.players = 2;
        return options;
    }

    TableTalkTest() : LocalServerTest(forTwo()) {}

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(logIn());
        friendsVoice.logOnAs("阿珍");
        theFriend.create({32, 2, 4, 4, 2, 0x8, 3});
        step(4);
        tap("jairu");
        step(0.5);
        for (const char digit : theFriend.room()->number()) tap(std::string("Button_") + digit);
        // The chat button shows that the table is up, but voice messages also need the client's
        // session on the voice port.
        ASSERT_TRUE(waitUntil([&] { return shown("yxc_liaotian") && server.sessionOf(serverUser().id, Port::Voice); }));
    }

    RoomPlayer theFriend{server, "阿珍"};
    WireClient friendsVoice{server, Port::Voice};
    HeardSounds sounds;
};

TEST_F(TableTalkTest, TextPhrasesAndEmoticonsReachBothPlayers) {
    tap("yxc_liaotian");
    tap(Vec2{500, 165});
    type("今晚打几圈?");
    tap(shownPicture("imges/chat/ui_liaotian_b6.png"));
    EXPECT_TRUE(waitUntil([&] { return shownPicture("imges/gamechat/game_chat1.png") && showsText("今晚打几圈?"); }));
    // The sender's id takes bytes 0 to 3 and the text follows. The friend's own request below
    // carries no id: its 60 bytes of text and the 4 of an id make up these 64.
    EXPECT_EQ(theFriend.take({77, 106}), Payload(64).i32(0, serverUser().id).text(4, "今晚打几圈?"));

    tap("yxc_liaotian");
    tap(Vec2{640, 465});
    EXPECT_EQ(theFriend.take({77, 107}), Payload::words({serverUser().id, 2, 1}));

    theFriend.request({101, 18}, Payload(60).text(0, "八圈吧"));
    theFriend.request({101, 19}, Payload::words({3, 13}));
    step(0.3);
    EXPECT_TRUE(showsText("八圈吧"));
    EXPECT_TRUE(showsText("各位雀友好,你们钱带够了没"));
    EXPECT_TRUE(shownPicture("imges/biaoqing/ui_banzi_ltb13.png"));
}

TEST_F(TableTalkTest, AVoiceMessageGoesThereAndBackUnchanged) {
    const std::string speech = amr::encode(hum(5));
    const std::string recording = dataFile("recording.amr"), inbox = dataFile("inbox.amr");
    files::write(recording, speech);
    // The Java side's double hands out both file names, so no microphone is needed.
    java.answer("JniStartInputAudioRecord", recording);
    java.answer("JniGetServerGameChatAduioFileSaveFileName", inbox);

    finger().touchBegan({1245, 200});
    step(1);
    finger().touchEnded({1245, 200});
    // Stands in for the platform's report that the recording has ended.
    JNIDataHelper::OnZJHMedioRecordStop(recording);
    ASSERT_TRUE(waitUntil([&] { return sounds.count(recording) == 1; }));
    EXPECT_EQ(friendsVoice.count({155, 289}), 1u);

    // The friend says the very pieces that arrived, under her own name.
    const uint32_t herId = theFriend.user.id;
    const auto pieces = friendsVoice.received({155, 285});
    friendsVoice.send({155, 281},
                      Payload(52).i32s(0, {herId, 5, 1, 1, std::ssize(speech)}).i32s(32, {1, serverUser().id}));
    // Each piece is a copy in which the first three numbers, 12 bytes, are overwritten; the sound
    // behind them stays as it came.
    for (Payload piece : pieces) friendsVoice.send({155, 285}, piece.i32s(0, {herId, 5, 1}));
    friendsVoice.send({155, 289}, Payload(28).i32s(0, {herId, 5, 1, 1}));

    ASSERT_TRUE(waitUntil([&] { return sounds.count(inbox) == 1; }));
    // An ASSERT, because the next line dereferences what the file read returns.
    ASSERT_EQ(files::read(inbox), speech);
    EXPECT_TRUE(isAudible(amr::decode(*files::read(inbox)).value()));
}

}  // namespace
