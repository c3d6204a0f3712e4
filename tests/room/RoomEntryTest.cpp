/*
 * Drives three ways into a room, by creating one, going back to one and joining by number, against
 * a scripted room service. The tests check the request that goes out, the answers that lead to the
 * table and those that end the wait. entryLayer builds the layer for a way, and open puts it on a
 * fresh scene and steps the clock until the service is being read. From there the tests alternate
 * between sending packets and stepping the clock, while the global exits collects what the layers
 * report.
 */
#include "account/CEMajiangLayer_Event_Lisnter.h"
#include "account/DevuvMJManager.h"
#include "account/user/CUserInfoManager.h"
#include "mahjong/model/MJGamePlayRoomMsgManager.h"
#include "mahjong/model/MJNetGamePlayLogic.h"
#include "mahjong/model/MJNetTableInfo.h"
#include "room/entry/CEMaJiangRoomLayer.h"
#include "room/entry/EnterMajiangRoomLayer.h"
#include "tests/room/RoomServiceTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr char kNoConnectionTip[] = "连接服务器失败,请稍后重试!";
constexpr MJ_Room_Create_Basic_Paras kOptions{31, 8, 4, 6, 2, 0x11, 0x22, 0x33, {}, 1};

struct Exits final : CEMajiangLayer_Event_Lisnter {
    void OnCEMajiang_Exit_Event(int entered) override { heard.push_back(entered); }
    std::vector<int> heard;
} exits;

enum class Way { Create, Reenter, Join };

// The listener goes to the creating and re-entering layers but not to the joining one, so a join
// leaves no entry in exits.heard.
RoomEntryLayer* entryLayer(Way way) {
    if (way == Way::Join) return EnterMajiangRoomLayer::create("654321");
    auto* layer = way == Way::Create ? CEMaJiangRoomLayer::create(kOptions) : CEMaJiangRoomLayer::create(1);
    layer->SetCEMajiangRoom_Lisnter(&exits);
    return layer;
}

class RoomEntry : public RoomServiceTest {
public:
    /// Returns once the layer's pump runs.
    void open(Way way) {
        show(make<Layer>())->addChild(entryLayer(way));
        step(1.1);
    }
};

TEST_F(RoomEntry, CreatingWaitsForTheLogonAndLeadsToTheTable) {
    open(Way::Create);
    roomService.forgetPackets();
    roomService.send({55, 43});
    step(0.2);
    // The options fill the last 56 bytes: a leading 4 at 152, the eight numbers from 156 to 187,
    // four zero words for the empty braces, and the closing 1 at 204.
    EXPECT_THAT(roomService.received({55, 513}), ElementsAre(Payload(208)
                                                                 .i32s(0, {kUserId, 1, 0})
                                                                 .text(12, kAccount)
                                                                 .text(44, kPassword)
                                                                 .i32(76, 1)
                                                                 .i32s(152, {4, 31, 8, 4, 6, 2, 0x11, 0x22, 0x33})
                                                                 .i32(204, 1)));

    seatPlayer("123456");
    // Neither packet may replace the number: the first is one byte short of the 100 that
    // seatPlayer sends, and the second comes over the hall's connection.
    roomService.send({55, 48}, Payload(99).text(52, "short"));
    hall.send({55, 48}, Payload(100).text(52, "foreign"));
    step(0.2);
    EXPECT_TRUE(DevuvMJManager::GetInstance()->Get_IS_MJ_In_Game_Table());
    // The count arrives while the entry layer is still up, so it must be taken in before the table
    // is on screen.
    roomService.send({77, 1045}, Payload(20).i32(0, 83));
    step(0.7);
    const MJNetTableInfo* table = MJNetGamePlayLogic::GetInstance()->GetEnteredNetTable();
    EXPECT_EQ(table->GetCreatorUserID(), 100777);
    EXPECT_EQ(table->m_TotalGameplayCount, 8);
    EXPECT_EQ(table->m_PlayedGameplayCount, 2);
    EXPECT_EQ(table->m_LeftSystemDipaiCount, 83);
    EXPECT_TRUE(shown<RoomEntryLayer>());

    step(0.4);
    EXPECT_TRUE(showsText("房间号:123456"));
    EXPECT_THAT(exits.heard, ElementsAre(1));
    // The table goes on with the connection that the entry used: its socket is the current
    // service, and no second link was made.
    EXPECT_EQ(MJGamePlayRoomMsgManager::GetInstance()->socketId(),
              DevuvMJManager::GetInstance()->GetCurDevuvGameSeviceID());
    EXPECT_EQ(roomService.linkCount(), 1);
}

TEST_F(RoomEntry, TheOptionsMayAlsoComeAsThirteenWords) {
    connectRoomService();
    show(make<Layer>())->addChild(CEMaJiangRoomLayer::create(31, 8, 4, 6, 2, 0x11, 0x22, 0x33, 5, 6, 7, 8, 1));
    step(0.2);
    // A request that never came becomes an empty payload, which the size check reports before
    // subspan(152) could reach past its end.
    const Payload request = roomService.take({55, 513}).value_or(Payload());
    ASSERT_EQ(request.size(), 208u);
    EXPECT_EQ(Payload(ByteView(request).subspan(152)),
              Payload::words({4, 31, 8, 4, 6, 2, 0x11, 0x22, 0x33, 5, 6, 7, 8, 1}));
}

TEST_F(RoomEntry, JoiningKeepsTheTypedNumberAndCannotBeWithdrawnOnceSeated) {
    connectRoomService();
    open(Way::Join);
    EXPECT_THAT(roomService.received({55, 61}),
                ElementsAre(Payload(100).i32(0, kUserId).text(4, kAccount).text(36, kPassword).text(68, "654321")));
    // The service names another number, but the typed one must stay. The 0.2 seconds let the
    // seating be read before the Back key, which then may not send {55, 81}.
    seatPlayer("999999");
    step(0.2);
    press(Key::Back);
    step(1.1);
    EXPECT_TRUE(showsText("房间号:654321"));
    EXPECT_EQ(roomService.count({55, 81}), 0u);
}

TEST_F(RoomEntry, ATableHandedNoRoomNumberTakesTheFirstOneThatTheRoomServiceNames) {
    connectRoomService();
    // The head of an answer goes to a re-entry that is then withdrawn, its tail seats the next one.
    open(Way::Reenter);
    roomService.send({4, 101}, Payload(72).i32s(0, {3, 7, 1}).i32(36, 4));
    roomService.send({55, 48}, Payload(100).i32(0, 100777).text(52, "123456"));
    step(0.4);
    press(Key::Back);
    open(Way::Reenter);
    // This seats the second re-entry, which has had no {55, 48} of its own, so the table must come
    // up with an empty number and not with the 123456 of the withdrawn one.
    roomService.send({55, 78});
    step(1.1);
    roomService.send({55, 55}, Payload(99).text(52, "short"));
    step(1.2);
    EXPECT_TRUE(showsText("房间号:"));

    // The second re-entry's own answer reaches the table.
    seatPlayer("123456");
    step(0.4);
    EXPECT_TRUE(showsText("房间号:123456"));
    roomService.send({55, 55}, Payload(100).text(52, "999999"));
    step(0.4);
    EXPECT_TRUE(showsText("房间号:123456"));
}

TEST_F(RoomEntry, TheBackKeyWithdrawsAJoinAndAReentryButNotACreation) {
    connectRoomService();
    open(Way::Join);
    press(Key::Back);
    press(Key::Back);
    EXPECT_FALSE(shown<RoomEntryLayer>());
    EXPECT_THAT(roomService.received({55, 81}), ElementsAre(Payload()));

    open(Way::Reenter);
    EXPECT_THAT(roomService.received({55, 856}), ElementsAre(Payload::words({kUserId, 4, 0, 0})));
    press(Key::Back);
    EXPECT_THAT(exits.heard, ElementsAre(0));

    open(Way::Create);
    press(Key::Back);
    step(5);
    EXPECT_TRUE(shown<RoomEntryLayer>());
}

TEST_F(RoomEntry, RefusalsAndClosesEndTheWait) {
    // Silent closes the layer without a tip, and Ignored leaves it waiting. The unseats column
    // tells whether the in-table flag, set before each case, must be cleared.
    enum Outcome { Ignored, Silent, Tip };
    constexpr uint16_t kClose = 0;
    const struct {
        Way way;
        uint16_t sub;
        Outcome outcome;
        bool unseats;
    } cases[] = {
        {Way::Create, 42, Tip, false},        {Way::Create, 53, Tip, true},    {Way::Create, 71, Tip, true},
        {Way::Create, kClose, Tip, false},    {Way::Reenter, 53, Tip, true},   {Way::Reenter, 71, Silent, true},
        {Way::Reenter, kClose, Silent, true}, {Way::Join, 42, Ignored, false}, {Way::Join, 53, Tip, false},
        {Way::Join, 71, Tip, false},          {Way::Join, kClose, Tip, false},
    };
    const std::string longText = "这个房间不存在或者已经解散了,请向房主核对房间号";
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << "way " << static_cast<int>(test.way) << ", sub " << test.sub);
        DevuvMJManager::GetInstance()->SetCurrentInMJGameTable(true);
        open(test.way);
        if (test.sub == kClose) {
            roomService.cut();
        } else {
            // At 55 bytes the first packet is too short and must have no effect; 56 are enough in
            // the spinner test. The second grows with its text, which has to be shown whole.
            roomService.send({55, test.sub}, Payload(55).text(4, "short"));
            roomService.send({55, test.sub}, Payload().text(4, longText));
        }
        step(0.4);
        const std::string tip = test.sub == kClose ? kNoConnectionTip : longText;
        // At 0.4 seconds a tip is the only text on screen and its layer still stands, while a
        // silent layer has gone. By 1.3 seconds the layers with a tip have gone too.
        EXPECT_EQ(texts(), std::vector(test.outcome == Tip ? 1 : 0, tip));
        EXPECT_EQ(!shown<RoomEntryLayer>(), test.outcome == Silent);
        step(0.9);
        EXPECT_EQ(!shown<RoomEntryLayer>(), test.outcome != Ignored);
        EXPECT_EQ(DevuvMJManager::GetInstance()->Get_IS_MJ_In_Game_Table(), !test.unseats);
    }
    // Four creations and three re-entries report 0 each.
    EXPECT_EQ(exits.heard, std::vector(7, 0));
}

TEST_F(RoomEntry, TheCreatingLayersSpinnerGoesWithARefusalButTheJoiningLayersStays) {
    constexpr char kSpinner[] = "imges/jiaozaiquan.png";
    for (const Way way : {Way::Create, Way::Reenter, Way::Join}) {
        SCOPED_TRACE(static_cast<int>(way));
        RoomEntryLayer* layer = show(make<Layer>())->addChild(entryLayer(way));
        step(1.1);
        EXPECT_TRUE(shownPicture(kSpinner));
        EXPECT_EQ(layer->childByTag(145) != nullptr, way != Way::Join);
        roomService.send({55, 53}, Payload(56).text(4, "房间不存在"));
        step(0.4);
        EXPECT_EQ(shownPicture(kSpinner) != nullptr, way == Way::Join);
        step(1);
    }

    show(make<Layer>())->addChild(CEMaJiangRoomLayer::create(1))->SetShowLoadingSprite(false);
    frame();
    EXPECT_FALSE(shownPicture(kSpinner));
}

// GameTest brings no services with it, so the logon is called by hand and the room service's
// address stays unknown.
TEST_F(GameTest, RoomEntryGivesUpWithoutAnAddressOfTheRoomService) {
    CUserInfoManager::GetInstance()->OnOffLineLogOnSuccess(100001, "account", "password");
    for (const Way way : {Way::Create, Way::Reenter, Way::Join}) {
        show(make<Layer>())->addChild(entryLayer(way));
        frame();
        EXPECT_EQ(showsText(kNoConnectionTip), way != Way::Reenter);
        step(1.1);
        EXPECT_FALSE(shown<RoomEntryLayer>());
    }
    EXPECT_THAT(exits.heard, ElementsAre(0, 0));
}

}  // namespace
