/*
 * Tests voice messages from the talk button to the loudspeaker, against a scripted Java recorder
 * and a fake voice service. An outgoing recording is announced with 155/281, released by 322, sent
 * as 285 pieces that are each acknowledged by 291, and closed with 289. An incoming one takes the
 * same path in reverse: 322 opens it, 285 fills it and 289 plays it. Music is paused while someone
 * speaks or a message is heard, and much of the checking is about it coming back at the right
 * moment and not earlier.
 */
#include "app/JNIDataHelper.h"
#include "app/SceneRoutes.h"
#include "app/ZJHGLobalData.h"
#include "engine/audio/Wav.h"
#include "engine/platform/Files.h"
#include "room/voice/ArmFun.h"
#include "room/voice/VoiceInputSendNetManager.h"
#include "tests/support/Speech.h"
#include "tests/support/TableTest.h"
#include "widgets/CAutoAdjustTipShowInfoDlg.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Vec2 kTalkButton{1245, 200};
constexpr int kKey = 77;

class VoiceTest : public TableTest {
protected:
    // The answers and the recording have to be in place before the table opens, because opening it
    // already logs on to the voice service. That logon is taken out of the received packets here,
    // so a later count of 55/41 starts from zero.
    void SetUp() override {
        java.answer("JniStartInputAudioRecord", recording);
        java.answer("JniGetServerGameChatAduioFileSaveFileName", inbox);
        // The quickest Java side there can be: it reports before the call returns.
        java.react("JniStopInputAudioRecord", [this](const auto&) { JNIDataHelper::OnZJHMedioRecordStop(recording); });
        voiceService.answer({55, 41}, {55, 43});
        files::write(recording, "x");
        ASSERT_TRUE(audio::openDevice());  // Without one, nothing is decoded.
        openAndDeal();
        logon = voiceService.take({55, 41});
    }

    void TearDown() override { audio::closeDevice(); }

    /// Holds the talk button and lets go at that height.
    void speak(double seconds = 1, float liftAt = kTalkButton.y) {
        finger().touchBegan(kTalkButton);
        frame(seconds);
        finger().touchEnded({kTalkButton.x, liftAt});
        step(0.25);
    }
    // Pumps right away, so the packet has been handled when the call returns.
    void fromService(uint16_t sub, const Payload& payload) {
        voiceService.send({155, sub}, payload);
        pump();
    }

    // Sender, key and index at offsets 0, 4 and 8 identify a message in every packet about it. The
    // rest is zero up to the given size.
    static Payload about(uint32_t sender, int index, size_t size) {
        return Payload(size).i32s(0, {sender, kKey, index});
    }
    // The offset within the file is at 12, the length at 28 and the data from 32 on. The packet is
    // four bytes longer than its data needs.
    static Payload piece(uint32_t sender, int offset, const std::string& data) {
        return about(sender, 1, 36 + data.size()).i32(12, offset).i32(28, data.size()).text(32, data);
    }
    // An acknowledgement names the bytes received, offset at 16 and length at 20. Their sum is
    // where the next piece begins.
    static Payload taken(int64_t offset, int64_t length, uint32_t sender = kUserId) {
        return about(sender, 1, 28).i32s(16, {offset, length});
    }
    // A complete message in its shortest form: opened, filled by a single piece and ended, which
    // starts playback.
    void receiveMessage(int chair, const std::string& file) {
        fromService(322, about(userAt(chair), 1, 32));
        fromService(285, piece(userAt(chair), 0, file));
        fromService(289, about(userAt(chair), 1, 28));
    }

    static bool musicPlays() { return audio::status().musicState == audio::MusicState::Playing; }
    size_t speakerIcons() { return placesOfPicture("chat/ui_talk_1.png").size(); }

    const std::string recording = dataFile("recording.amr");
    const std::string inbox = dataFile("inbox.amr");
    const std::string speech = amr::encode(hum(1));
    std::optional<Payload> logon;
};

TEST_F(VoiceTest, LogsOnAndComesBackAfterALostLink) {
    EXPECT_EQ(logon, Payload(80).i32(0, kUserId).text(8, kPassword).text(40, kDeviceId).i32(72, 1));
    voiceService.setListening(false);
    voiceService.cut();
    speak();
    step(4);
    voiceService.setListening(true);
    step(5);
    // 1.25 seconds of speaking plus 4 and 5 make 10.25, just short of the eleven. The next six
    // seconds go past it.
    EXPECT_EQ(voiceService.linkCount(), 1) << "tries come eleven seconds apart";
    EXPECT_TRUE(musicPlays()) << "nothing answered the message, and the quiet is over";
    step(6);
    EXPECT_EQ(voiceService.count({55, 41}), 1u);
}

TEST_F(VoiceTest, TheNextPlayerToLogInDoesNotInheritTheLogon) {
    // The player is already logged on, so this sends nothing.
    VoiceInputSendNetManager::GetInstance()->EnsureConnectFindServer();
    EXPECT_THAT(voiceService.packets(), IsEmpty());

    // A new user record changes who is logged in. The same call must now log on again, under the
    // new id.
    hall.send({45, 267}, userRecord(kUserId + 1));
    pump();
    ASSERT_EQ(player().getUserID(), kUserId + 1);
    VoiceInputSendNetManager::GetInstance()->EnsureConnectFindServer();
    EXPECT_EQ(voiceService.take({55, 41}).value().i32At(0), int{kUserId} + 1);
}

TEST_F(VoiceTest, ARecordingIsAnnouncedUploadedPieceByPieceAndPlayedBack) {
    // Exactly two full pieces of 2048 bytes, which puts the end of the file on a piece boundary.
    const std::string file = amr::encode(hum(6)).substr(0, 4096);
    files::write(recording, file);
    speak();
    JNIDataHelper::OnZJHMedioRecordStop(recording);  // A repeated notice.
    step(0.25);
    const auto announce = voiceService.take({155, 281});
    ASSERT_TRUE(announce);
    const int key = announce->i32At(4);
    EXPECT_NEAR(key, ZJHGLobalData::GetTickCountSec(), 1);
    // The fifth number is the file size. The 3 counts the recipients, who are the other players at
    // the table and not the speaker.
    EXPECT_EQ(announce, Payload::words({kUserId, key, 1, 1, 4096, 0, 0, 0, 3, userAt(0), userAt(2), userAt(3), 0}));
    EXPECT_FALSE(musicPlays());

    // None of these moves the upload: a wrong index, packets one byte short of 32 and 28, and an
    // acknowledgement that ends at -10 + 5 = -5.
    fromService(322, about(kUserId, 2, 32));
    fromService(322, about(kUserId, 1, 31));
    fromService(291, taken(0, 0).resize(27));
    fromService(291, taken(-10, 5));
    EXPECT_THAT(voiceService.packets(), IsEmpty());
    // An acknowledgement is taken at its word: the piece after it goes out under the message that it names.
    const std::pair<Payload, Payload> acks[] = {
        {taken(0, 0, userAt(kLeft)), piece(userAt(kLeft), 0, file.substr(0, 2048))},
        {taken(-1, 1), piece(kUserId, 0, file.substr(0, 2048))},
        {taken(10, -5), piece(kUserId, 5, file.substr(5, 2048))},
    };
    for (const auto& [ack, sent] : acks) {
        fromService(291, ack);
        EXPECT_EQ(voiceService.take({155, 285}), sent);
    }
    EXPECT_THAT(voiceService.packets(), IsEmpty());

    fromService(322, about(kUserId, 1, 32));
    // Just one piece goes out. The second waits for the first to be acknowledged.
    EXPECT_THAT(voiceService.received({155, 285}), ElementsAre(piece(kUserId, 0, file.substr(0, 2048))));
    voiceService.forgetPackets();
    fromService(291, taken(0, 2048));
    EXPECT_EQ(voiceService.take({155, 285}), piece(kUserId, 2048, file.substr(2048)));
    // 4000 + 95 = 4095 leaves a last piece of a single byte.
    fromService(291, taken(4000, 95));
    EXPECT_EQ(voiceService.take({155, 285}), piece(kUserId, 4095, file.substr(4095)));
    // Both reach the end of the file, 2048 + 2048 = 4096 exactly and the other far beyond it. The
    // second sum does not fit into 32 bits, where it would wrap to -2 and look like an invalid
    // position.
    for (const Payload& last : {taken(2048, 2048), taken(INT32_MAX, INT32_MAX)}) {
        fromService(291, last);
        EXPECT_EQ(voiceService.take({155, 289}), about(kUserId, 1, 28).i32(12, 1));
    }

    fromService(344, about(kUserId, 1, 28));
    EXPECT_EQ(sounds.count(recording), 1);
    EXPECT_EQ(speakerIcons(), 1u);
    // The speaker icon goes with the sound, but the music stays quiet for five seconds counted
    // from the start of playback.
    step(4.9);
    EXPECT_EQ(speakerIcons(), 0u);
    EXPECT_FALSE(musicPlays());
    step(0.2);
    EXPECT_TRUE(musicPlays());
}

TEST_F(VoiceTest, OnlyARecordingOfTheRightLengthAndSizeGoesOut) {
    // The limits are inclusive: 0.4 seconds, a finger lifted at 260 and 20480 bytes are still
    // sent. An empty file and a finger above 260 drop the recording without a tip.
    const struct {
        double seconds;
        float liftAt;
        size_t size;
        bool sent;
        std::string tip{};
    } cases[] = {
        {0.399, 200, 1, false, "录制时间太短!"},
        {0.4, 260, 1, true},
        {1, 261, 1, false},
        {1, 200, 0, false},
        {1, 200, 20480, true},
        {1, 200, 20481, false, "录音文件过大,无法发送"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.seconds << " s, y " << test.liftAt << ", " << test.size << " bytes");
        files::write(recording, std::string(test.size, 'x'));
        const size_t stopsBefore = java.callsTo("JniStopInputAudioRecord").size();
        speak(test.seconds, test.liftAt);
        EXPECT_EQ(voiceService.take({155, 281}).has_value(), test.sent);
        // A recording found too short is stopped, and stopped once more as it is thrown away.
        EXPECT_EQ(java.callsTo("JniStopInputAudioRecord").size() - stopsBefore, test.seconds < 0.4 ? 2u : 1u);
        // A recording that is dropped brings the music back at once. One that was sent keeps it
        // quiet until the five seconds are over.
        EXPECT_EQ(musicPlays(), !test.sent);
        EXPECT_TRUE(test.tip.empty() ? !shown<CAutoAdjustTipShowInfoDlg>() : showsText(test.tip));
        // Also gives the tip of this case time to vanish, since the next one may expect none.
        step(5.1);
        EXPECT_TRUE(musicPlays()) << "even though the service never answers";
    }

    java.answer("JniStartInputAudioRecord", std::string());
    speak();
    screenshot("talk_failed");
    EXPECT_TRUE(showsText("录制失败,请确定系统设置无误!"));
    EXPECT_TRUE(musicPlays());
    EXPECT_THAT(voiceService.packets(), IsEmpty());
}

TEST_F(VoiceTest, TheOverlayFollowsTheFingerAndEndsTheRecordingAfterFiveSeconds) {
    // The quiet for this message ends about four seconds into the recording below, which must not
    // bring the music back.
    receiveMessage(kTop, speech);
    step(1);
    finger().touchBegan(kTalkButton);
    // The bar stands still for the first second and then gains 20 percent a second: 1.049 s is
    // still 0, 1.05 s gives 1, and 3 s gives 2 * 20 = 40.
    for (const auto& [seconds, percent] : {std::pair{1.049, 0}, {0.001, 1}, {1.95, 40}}) {
        frame(seconds);
        EXPECT_EQ(shown<ProgressBar>()->percent(), percent);
    }
    screenshot("talk_overlay");
    finger().touchMoved({1245, 261});
    EXPECT_TRUE(showsText("松开手指\n取消发送"));
    finger().touchMoved({1245, 260});
    frame(2);
    EXPECT_TRUE(showsText("手指上滑\n取消发送"));
    EXPECT_FALSE(musicPlays()) << "the end of an earlier message let the music into the microphone";

    // The hold is now 5.3 seconds long, and the recording has ended although the finger is still
    // down.
    step(0.3);
    EXPECT_FALSE(shown<ProgressBar>());
    // This would be a cancel during a recording. It comes too late, so the message is still sent
    // and the recorder is not stopped again.
    finger().touchEnded({1245, 400});
    step(0.3);
    EXPECT_EQ(voiceService.count({155, 281}), 1u);
    EXPECT_EQ(java.callsTo("JniStopInputAudioRecord").size(), 1u);
    EXPECT_TRUE(shownPicture("res/voiceinput/ui_cela6.png"));
}

TEST_F(VoiceTest, LeavingTheTableCancelsTheRecording) {
    finger().touchBegan(kTalkButton);
    step(1);
    // The recorder reports its file as soon as it is stopped, even here, and that report must not
    // announce anything.
    routes::openTable(roomService.host(), roomService.port(), kRoomNumber);
    step(2);
    EXPECT_EQ(java.callsTo("JniStopInputAudioRecord").size(), 1u);
    EXPECT_EQ(voiceService.count({155, 281}), 0u);
    EXPECT_TRUE(musicPlays());
}

TEST_F(VoiceTest, AMessageIsPutTogetherFromItsOwnPiecesAndPlayed) {
    const uint32_t sender = userAt(kLeft);
    // The sender opens the message twice. The second opening starts afresh and asks for a new file
    // name, so the data ends up in the inbox.
    java.answer("JniGetServerGameChatAduioFileSaveFileName", dataFile("first try"));
    fromService(322, about(sender, 1, 32));
    java.answer("JniGetServerGameChatAduioFileSaveFileName", inbox);
    fromService(322, about(sender, 1, 32));
    fromService(285, piece(sender, 0, "started again"));
    // A second piece at offset 0 replaces what the first one brought.
    fromService(285, piece(sender, 0, speech.substr(0, 500)));
    // In turn: a sender with no open message, another key, a length beyond the packet and a
    // negative length. "long" makes a packet of 36 + 4 = 40 bytes, while a length of 5 would need
    // 41.
    for (const Payload& bad : {piece(userAt(kTop), 500, "stray"), piece(sender, 500, "key").i32(4, kKey + 1),
                               piece(sender, 500, "long").i32(28, 5), piece(sender, 500, "negative").i32(28, -1)}) {
        fromService(285, bad);
    }
    fromService(285, piece(sender, 500, speech.substr(500)));
    fromService(289, about(sender, 1, 27));
    EXPECT_EQ(speakerIcons(), 0u);
    fromService(289, about(sender, 1, 28));

    EXPECT_EQ(files::read(inbox), speech);
    EXPECT_EQ(sounds.count(inbox), 1);
    EXPECT_FALSE(musicPlays());
    step(3);
    for (const int chair : {kRight, kTop}) receiveMessage(chair, speech);
    fromService(344, about(kUserId, 9, 28));
    // The icon from three seconds ago is still up, next to the two new ones and the player's own.
    EXPECT_EQ(speakerIcons(), 4u);
    screenshot("voice_icons");
    // 5.1 seconds after the first message, but only 2.1 after the others.
    step(2.1);
    EXPECT_FALSE(musicPlays()) << "the end of the first message brought the music back over the later ones";
}

TEST_F(VoiceTest, TroubleNeverLeavesTheMusicPaused) {
    // The header is that of an AMR file, but what follows cannot be decoded.
    receiveMessage(kLeft, "#!AMR\ndamaged");
    EXPECT_EQ(sounds.count(inbox), 0);
    step(5.1);
    EXPECT_TRUE(musicPlays());

    speak();
    fromService(289, about(userAt(kLeft), 1, 28));  // Has been played and forgotten.
    EXPECT_EQ(speakerIcons(), 0u);
    step(5.1);
    EXPECT_TRUE(musicPlays()) << "the end of a message that is not there";

    speak();
    // 56 bytes are the least that is accepted. A longer text is shown in full, as the 60 letters
    // below prove.
    fromService(311, Payload(55).text(4, "服务繁忙"));
    EXPECT_FALSE(showsText("服务繁忙"));
    fromService(311, Payload(56).text(4, "服务繁忙"));
    EXPECT_TRUE(showsText("服务繁忙"));
    fromService(311, Payload(4).text(4, std::string(60, 'e')));
    EXPECT_TRUE(showsText(std::string(60, 'e')));
    step(5.1);
    EXPECT_TRUE(musicPlays()) << "a message that the service refused";
}

TEST_F(VoiceTest, ARecordingStoppedAfterLeavingIsNotSentToTheNextTable) {
    // Replaces the reaction from SetUp, which reports before the stop call returns.
    java.react("JniStopInputAudioRecord", [](const auto&) {});  // This time the Java side reports late.
    speak();
    routes::openHall(/*reenterRoom=*/false, /*restartMusic=*/true);
    step(1);
    // The report arrives in the hall, where there is no table to send it to. It must not be kept
    // for the next one either.
    JNIDataHelper::OnZJHMedioRecordStop(recording);
    routes::openTable(roomService.host(), roomService.port(), kRoomNumber);
    step(1.5);
    EXPECT_EQ(voiceService.count({155, 281}), 0u);
}

TEST_F(VoiceTest, MuteSilencesMessagesAndOutlastsTheTable) {
    tap("yxc_shezhi");
    tap("CheckBox_gbi_yuyin");
    routes::openTable(roomService.host(), roomService.port(), kRoomNumber);
    step(1.1);
    // Forgets what opening the table has played, so that the check below sees nothing but voice
    // messages.
    sounds.names.clear();

    receiveMessage(kLeft, speech);
    // A recording that could really be played, so silence can be put down to the mute setting.
    files::write(recording, speech);
    speak();
    fromService(344, about(kUserId, 1, 28));
    EXPECT_THAT(sounds.names, IsEmpty());
    EXPECT_EQ(speakerIcons(), 0u);
    EXPECT_TRUE(musicPlays());

    tap("yxc_shezhi");
    tap("CheckBox_gbi_yuyin");
    receiveMessage(kLeft, speech);
    EXPECT_EQ(sounds.count(inbox), 1);
}

using VoiceFilesTest = GameTest;

TEST_F(VoiceFilesTest, SoundSurvivesBothConversionsAndABadSourceWritesNothing) {
    files::write(dataFile("in.wav"), wav::encode(hum(1), 8000));
    ASSERT_TRUE(ArmFun::WavToArm(dataFile("in.wav"), dataFile("speech.amr")));
    ASSERT_TRUE(ArmFun::ArmToWav(dataFile("speech.amr"), dataFile("out.wav")));
    EXPECT_TRUE(isAudible(wav::decode(*files::read(dataFile("out.wav")), 8000).value()));

    EXPECT_FALSE(ArmFun::WavToArm(dataFile("missing.wav"), dataFile("none")));
    // The source exists but is a WAV file, so it has to be refused for its content. In neither
    // case may an output file be left behind.
    EXPECT_FALSE(ArmFun::ArmToWav(dataFile("in.wav"), dataFile("none")));
    EXPECT_FALSE(files::read(dataFile("none")));
}

}  // namespace
