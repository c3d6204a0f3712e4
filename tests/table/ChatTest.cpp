/*
 * Drives the chat panel by taps and keys and the table by relayed chat packets. What the panel
 * sends is read from the room service's log: {101, 18} carries typed text, {101, 19} a phrase or
 * an emoticon. What others say arrives as {77, 106} or {77, 107} and has to appear at the
 * speaker's seat. The two directions are separate, so sending draws no bubble until the server
 * relays it. Each test opens a table first.
 */
#include "room/chat/ZJHGameChatMsgInputLayer.h"
#include "tests/support/TableTest.h"
#include "widgets/HCursorTextField.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kPointsLeft = "imges/gamechat/game_chat1.png";
constexpr const char* kPointsRight = "imges/gamechat/game_chat2.png";

class ChatTest : public TableTest {
protected:
    static std::string emoticon(int id) { return format("imges/biaoqing/ui_banzi_ltb%d.png", id); }

    bool isOpen() { return shown<ZJHGameChatMsgInputLayer>(); }
    void openChat() { tap("yxc_liaotian"); }
    void tapEmoticonTab() { tap(shownPicture("imges/chat/btn_biaoqing_1.png")); }
    void tapField() { tap(Vec2{500, 165}); }
    void tapSend() { tap(Vec2{870, 165}); }

    void hearText(int chair, const std::string& text) {
        receive({77, 106}, Payload(64).i32(0, userAt(chair)).text(4, text));
    }
    // Kind 2 is a phrase and kind 3 an emoticon, as in the requests the panel sends; the speaker
    // goes by user id, not by chair.
    void hear(int chair, int kind, int id) { receive({77, 107}, Payload::words({userAt(chair), kind, id})); }
};

TEST_F(ChatTest, APhraseOrAnEmoticonIsSentAndClosesThePanel) {
    openAndDeal();
    openChat();
    screenshot("chat_phrases");
    EXPECT_FALSE(shownPicture(emoticon(1)));
    tap(Vec2{800, 325});
    step(0.1);
    EXPECT_EQ(roomService.take({101, 19}), Payload::words({2, 3}));
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(shownPicture(kPointsLeft)) << "only relayed chat shows";

    openChat();
    tapEmoticonTab();
    screenshot("chat_emoticons");
    EXPECT_FALSE(shown<HCursorTextField>());
    tap(Vec2{645, 203});  // Between two pictures.
    step(0.1);
    ASSERT_TRUE(isOpen());
    tap(Vec2{570, 203});
    step(0.1);
    // The phrase was taken from the log above, so a single entry here also proves that the tap
    // between two pictures sent nothing.
    EXPECT_THAT(roomService.received({101, 19}), ElementsAre(Payload::words({3, 10})));

    openChat();
    tapEmoticonTab();
    // Emoticon 16 has to be scrolled into reach, and the two seconds let the list come to rest
    // before its picture is looked up and tapped.
    drag({645, 200}, {645, 480});
    step(2);
    tap(shownPicture(emoticon(16)));
    EXPECT_EQ(roomService.received({101, 19}).back(), Payload::words({3, 16}));
}

TEST_F(ChatTest, TypedTextGoesFromItsStartAndIsCutBetweenCharacters) {
    const std::string sixteen = "一二三四五六七八九十甲乙丙丁戊己";
    // The limit is 50 bytes, not characters. Fifty letters pass whole and a fifty-first is
    // dropped. Sixteen Chinese characters take 48 bytes in UTF-8; a seventeenth would make 51, so
    // it goes entirely instead of being split. Blanks are neither trimmed nor taken for an empty
    // text.
    const std::pair<std::string, std::string> cases[] = {
        {"  ", "  "},
        {std::string(50, 'a'), std::string(50, 'a')},
        {"b" + std::string(50, 'a'), "b" + std::string(49, 'a')},
        {sixteen + "庚辛", sixteen},
    };
    openTable();
    for (const auto& [typed, sent] : cases) {
        openChat();
        tapField();
        type(typed);
        tapSend();
        step(0.1);
        EXPECT_EQ(roomService.take({101, 18}), Payload(60).text(0, sent)) << typed;
        EXPECT_FALSE(isOpen());
    }
}

TEST_F(ChatTest, EditingAndAnEmptyTextKeepThePanelOpen) {
    openTable();
    openChat();
    tapSend();
    EXPECT_TRUE(showsText("请输入发送的话"));
    step(1.2);
    tapField();
    type("大家好啊");
    // While the field has the keyboard, Backspace removes one whole character, three bytes here,
    // and must not act as the key that closes the panel.
    press(Key::Backspace);
    step(0.1);
    screenshot("chat_typing");
    tapSend();
    EXPECT_THAT(roomService.received({101, 18}), ElementsAre(Payload(60).text(0, "大家好")));
}

TEST_F(ChatTest, TheEmoticonTabTakesTheKeyboardFromTheHiddenField) {
    openTable();
    openChat();
    tapField();
    type("你好");
    tapEmoticonTab();
    type("吗");
    // With the field off the keyboard, Backspace closes the panel. Had the field kept it, the key
    // would only have shortened the text and the panel would have stayed.
    press(Key::Backspace);
    step(0.1);
    EXPECT_FALSE(isOpen()) << "the hidden field took the Backspace";
    EXPECT_THAT(roomService.packets(), IsEmpty());
}

TEST_F(ChatTest, TheBackKeyOrATouchOutsideClosesThePanelUnsent) {
    openTable();
    openChat();
    tap(Vec2{640, 595});
    ASSERT_TRUE(isOpen());
    // This point is outside the panel but over the talk button, so the touch has to be used up by
    // closing the panel.
    tap(Vec2{1245, 200});
    EXPECT_FALSE(isOpen());
    EXPECT_THAT(java.callsTo("JniStartInputAudioRecord"), IsEmpty()) << "the touch reached the talk button";

    openChat();
    press(Key::Back);
    step(0.1);
    EXPECT_FALSE(isOpen());
    EXPECT_THAT(roomService.packets(), IsEmpty());
}

TEST_F(ChatTest, BubblesStandAtTheSpeakersSeatAndHoldTheirText) {
    const auto everybodySpeaks = [&] {
        hearText(kOwn, "大家好");
        hear(kRight, 2, 6);
        hear(kTop, 2, 2);
        // The longest text that still leaves a terminating zero in the 60 bytes after the user id,
        // in a wide letter to stretch the bubble.
        hearText(kLeft, std::string(59, 'W'));
    };
    openTable();
    everybodySpeaks();
    screenshot("chat_bubbles_waiting");
    EXPECT_THAT(placesOfPicture(kPointsLeft), ElementsAre(Vec2{820, 175}, Vec2{430, 465}));
    EXPECT_THAT(placesOfPicture(kPointsRight), ElementsAre(Vec2{840, 465}, Vec2{440, 655}));
    EXPECT_TRUE(showsText("不好意思,老婆在催了,我先走了"));
    EXPECT_EQ(sounds.count("music/common_chat_system_define_chaoshan_women/chat6.mp3"), 1);
    EXPECT_EQ(sounds.count("music/common_chat_system_define_chaoshan_man/chat2.mp3"), 1);

    receiveDeal(kReadyHand);
    // The deal moves the seats, so the same four remarks are expected at other places afterwards.
    // The wait also outlasts the first bubbles.
    step(6.5);
    everybodySpeaks();
    screenshot("chat_bubbles");
    EXPECT_THAT(placesOfPicture(kPointsLeft), ElementsAre(Vec2{250, 225}, Vec2{300, 545}));
    EXPECT_THAT(placesOfPicture(kPointsRight), ElementsAre(Vec2{1000, 555}, Vec2{800, 655}));

    step(2);
    // A new remark replaces the speaker's old bubble at once and starts its own time. After 2.9 s
    // the other three, now 4.9 s old, are gone and this one still stands; at 3.3 s it has gone
    // too.
    hearText(kOwn, "快点");
    EXPECT_FALSE(showsText("大家好"));
    step(2.9);
    EXPECT_THAT(placesOfPicture(kPointsLeft), ElementsAre(Vec2{250, 225}));
    step(0.4);
    EXPECT_FALSE(showsText("快点"));
}

TEST_F(ChatTest, ASecondEmoticonTakesTheFirstAwayAndAThirdLivesItsFullTime) {
    openAndDeal();
    // Each chair gets a different picture, so a place can be tied to its speaker: the player's own
    // chair, number 1, gives 4 + 3 * 1 = 7.
    for (const int chair : {kOwn, kRight, kTop, kLeft}) hear(chair, 3, 4 + 3 * chair);
    screenshot("chat_emoticons_at_seats");
    EXPECT_THAT(placesOfPicture(emoticon(7)), ElementsAre(Vec2{150, 200}));
    EXPECT_EQ(sounds.count("music/gameface/game_face_07.ogg"), 1);

    step(1);
    // An emoticon that arrives while one is showing only removes it: it isn't drawn itself and
    // makes no sound.
    hear(kOwn, 3, 1);
    EXPECT_FALSE(shownPicture(emoticon(7)) || shownPicture(emoticon(1)));
    EXPECT_EQ(sounds.count("music/gameface/game_face_01.ogg"), 0);
    hear(kOwn, 3, 2);
    // By now 3.9 s have passed since the first emoticon, so a timer left over from it would have
    // taken this one away. It goes between 2.9 and 3.1 s after its own arrival.
    step(2.9);
    EXPECT_TRUE(shownPicture(emoticon(2)));
    step(0.2);
    EXPECT_FALSE(shownPicture(emoticon(2)));
}

TEST_F(ChatTest, ChatThatMeansNothingShowsNothing) {
    openTable();
    sounds.names.clear();
    // Counting every node in the scene catches a bubble or picture of whatever kind, even an empty
    // one.
    const size_t nodes = all().size();
    // Emoticons are tried on either side of 1 to 16, phrases at 0 and 11, and 4 is a kind the
    // table doesn't know.
    for (const auto& [kind, id] : {std::pair{3, 0}, {3, 17}, {2, 0}, {2, 11}, {4, 1}}) hear(kLeft, kind, id);
    hearText(9, "nobody sits there");
    EXPECT_EQ(all().size(), nodes);
    EXPECT_THAT(sounds.names, IsEmpty());
}

}  // namespace
