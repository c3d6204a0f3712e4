/*
 * Tests the create-room screen of the red dragon edition: what each option sends in 55/513, and
 * how the confirmed choice is saved and restored. Options are found by their captions and the
 * buttons by fixed points on the screen. A confirm covers the screen with the room-entry layer,
 * which confirm() removes so that the next tap gets through.
 */
#include "app/TDInvFileUtils.h"
#include "createroom/editions/majiangCreateRoomLayer.h"
#include "lobby/hall/MaJiangHallLayer.h"
#include "tests/createroom/CreateRoomTest.h"

using namespace engine;

namespace {

constexpr char kChoiceFile[] = "mj_create_room_config_sel_1.dat";

class RedDragonScreen : public CreateRoomTest {
public:
    void open() { run(majiangCreateRoomLayer::createScence()); }
    void choose(const std::string& caption) { tap(placeOf(caption) - Vec2{30, 0}); }
    Values confirm() {
        tap(Vec2{640, 85});
        uncover();
        return requested();
    }
};

TEST_F(RedDragonScreen, SendsEachRowAndStartsFromTheLastConfirmedChoice) {
    open();
    step(0.5);
    screenshot("createroom_red_dragon");
    EXPECT_EQ(confirm(), room({1, 8, 4, 2, 0}));

    // The taps build on each other, so each row differs from the one before in a single value.
    const std::pair<const char*, Values> taps[] = {
        {"16局(房卡X2)", {1, 16, 4, 2, 0}}, {"3人", {1, 16, 3, 2, 0}}, {"2人", {1, 16, 2, 2, 0}},
        {"吃胡", {1, 16, 2, 2, 2}},         {"3个", {1, 16, 2, 3, 2}}, {"4个", {1, 16, 2, 4, 2}},
        {"不扎码", {1, 16, 2, 0, 2}},       {"6个", {1, 16, 2, 6, 2}},
    };
    for (const auto& [caption, values] : taps) {
        choose(caption);
        EXPECT_EQ(confirm(), room(values)) << caption;
    }
    EXPECT_EQ(TDInvFileUtils::getFileBufByName(kChoiceFile), Payload::words({1, 16, 2, 6, 2}).resize(52).bytes());

    choose("4人");  // Never confirmed, so forgotten.
    tap(Vec2{40, 680});
    EXPECT_TRUE(shown<MaJiangHallLayer>());
    open();
    EXPECT_EQ(confirm(), room({1, 16, 2, 6, 2}));
}

TEST_F(RedDragonScreen, AShortOrDamagedChoiceFileGivesTheDefaults) {
    // The saved choice is 13 words, 52 bytes. With 51 it is refused, while extra bytes do no harm.
    // A record whose first word is 31 is refused whole, although its other words are valid. In the
    // last case each value is out of range and falls back to its own default.
    const Values defaults{1, 8, 4, 2, 0};
    const std::pair<Payload, Values> files[] = {
        {Payload(), defaults},
        {Payload::words({1, 16, 3, 0, 2}).resize(51), defaults},
        {Payload::words({1, 16, 3, 0, 2}).resize(60), {1, 16, 3, 0, 2}},
        {Payload::words({31, 16, 3, 0, 2}).resize(52), defaults},
        {Payload::words({1, -1, 0x7fffffff, 5, 1, 9, 9, 9, 9, 9, 9, 9, 9}), defaults},
    };
    for (const auto& [file, values] : files) {
        ASSERT_TRUE(TDInvFileUtils::saveFileBuf(file.bytes(), kChoiceFile));
        open();
        EXPECT_EQ(confirm(), room(values)) << testing::PrintToString(file);
    }
}

}  // namespace
