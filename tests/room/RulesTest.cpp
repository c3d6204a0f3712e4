/*
 * Checks the rules dialog in both its uses: given the lines, it shows them at once; without them,
 * it asks the room service and shows nothing until the closing packet. open lays the dialog over a
 * table that fails the test when touched, so the taps also check that nothing gets through.
 */
#include "room/dialogs/SRMJHelpLayer.h"
#include "tests/support/SignedInTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr CMD_Command kQuery{101, 615};

class Rules : public SignedInTest {
public:
    SRMJHelpLayer* open() {
        Layer* table = show(make<Layer>());
        table->addChildAt(make<Sprite>("youxichang/table.png"), {640, 360});
        table->setTouchListener({.began = [](const Touch&) {
            ADD_FAILURE() << "a touch reached the table";
            return true;
        }});
        return table->addChild(SRMJHelpLayer::create(connectRoomService()));
    }

    // The first word counts itself, the key and the text: 推倒胡 takes 9 bytes in UTF-8, which gives
    // 17.
    static Payload line(int key, const std::string& text) {
        return Payload::words({std::ssize(text) + 8, key}).text(8, text);
    }
};

TEST_F(Rules, KnownLinesShowAtOnceInRowsOfThree) {
    open()->SetMJGuizeList_AndPost(true,
                                   {"潮汕麻将", "8局", "4人", "可点炮", "抢杠全包三家的马分", "抓6马", "超时托管"},
                                   {"碰碰胡2倍", "七对2倍", "清一色2倍", "豪华七对4倍", "十三幺10倍"});
    tap(Vec2(640, 60));
    screenshot("room_rules");
    // Columns are 180 apart from x 410, and rows are 36 apart from y 446. The seventh line has
    // index 6, so row 2 and column 0 give (410, 374).
    EXPECT_EQ(placeOf("4人"), Vec2(770, 446));
    EXPECT_EQ(placeOf("超时托管"), Vec2(410, 374));
    const auto labels = all<Label>();
    const auto longLine = std::ranges::find(labels, "抢杠全包三家的马分", &Label::text);
    ASSERT_NE(longLine, labels.end());
    EXPECT_EQ(placeOf("抢杠全包三家的马分"), Vec2(590, 410));
    EXPECT_LT((*longLine)->boundsOnScreen().right(), placeOf("抓6马").x) << "a long line ran into the next one";
    EXPECT_EQ(placeOf("十三幺10倍"), Vec2(590, 264));
    EXPECT_TRUE(shown("Text_3"));
    EXPECT_EQ(roomService.count(kQuery), 0u);
    tap("exit_button");
    EXPECT_FALSE(shown<SRMJHelpLayer>());
}

TEST_F(Rules, UnknownLinesAreAskedForAndShownWhenComplete) {
    open()->SetMJGuizeList_AndPost(false, {"stale"}, {"stale"});
    EXPECT_THAT(roomService.received(kQuery), ElementsAre(Payload()));

    roomService.send({77, 3288}, line(2, "before the start"));
    roomService.send({77, 3217});
    // The first word still promises 17 bytes but only 12 arrive, so this line must be dropped.
    roomService.send({77, 3288}, line(1, "cut short").resize(12));
    hall.send({77, 3288}, line(1, "foreign"));
    roomService.send({77, 3288}, line(1, "推倒胡"));
    step(0.3);
    EXPECT_FALSE(showsText("推倒胡"));

    roomService.send({77, 3335});
    step(0.2);
    EXPECT_EQ(placeOf("推倒胡"), Vec2(410, 446));
    EXPECT_FALSE(shown("Text_3"));
    press(Key::Back);
    frame();
    EXPECT_FALSE(shown<SRMJHelpLayer>());
}

}  // namespace
