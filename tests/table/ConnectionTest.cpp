// The table on a bad network, and with a server that talks nonsense.

#include <climits>

#include "account/DevuvMJManager.h"
#include "net/CNetWorkOpUtils.h"
#include "room/dialogs/ShenqingJiesan_Room_Self_Layer.h"
#include "room/overlays/DuanxianChongLianLayer.h"
#include "table/NetBtnPostDataStruct.h"
#include "tests/support/TableTest.h"

using namespace engine;

namespace {

class TableLink : public TableTest {
protected:
    bool showsOverlay() { return shown<DuanxianChongLianLayer>(); }
    // The fourteenth tile puts the player on turn after a return, which a hand of 13 wouldn't.
    static Words handWith(int tile) {
        Words hand = kReadyHand;
        hand.push_back(tile);
        return hand;
    }
};

TEST_F(TableLink, ALostLinkIsRetriedUntilTheTableIsBack) {
    openTable();
    EXPECT_EQ(roomService.count({55, 856}), 0u);
    // The service stops listening before the link is cut, so each retry fails until it is switched
    // on again.
    roomService.setListening(false);
    roomService.cut();
    step(3);
    // Retries that fail must not pile up overlays.
    EXPECT_EQ(all<DuanxianChongLianLayer>().size(), 1u);

    roomService.setListening(true);
    step(1.6);
    EXPECT_EQ(roomService.take({55, 856}), Payload::words({kUserId, 4, 0, 0}));
    // This answer must not set off a second request for the table.
    receive({55, 43});
    EXPECT_EQ(roomService.count({55, 856}), 1u);
    receiveReentry();
    // The table's state alone doesn't end the return. The overlay stays until {4, 120} closes the
    // sequence.
    EXPECT_TRUE(showsOverlay());

    receive({4, 120});
    EXPECT_FALSE(showsOverlay());
    EXPECT_TRUE(showsText("网络已经恢复连接"));
    roomService.forgetPackets();
    // Requests for the table repeat every seven seconds while a return is pending, so 15 s of
    // silence show that the repetition has stopped.
    step(15);
    EXPECT_TRUE(roomService.packets().empty());
}

TEST_F(TableLink, ALinkWithoutATableLogsOnAgainEverySevenSecondsOnTheTablesOwnConnection) {
    openTable();
    roomService.cut();
    // The room-service manager has moved on to another address meanwhile.
    DevuvMJManager::GetInstance()->SetActiveGameSeviceTCPID(
        CNetWorkOpUtils::GetInstance()->FindServiceIdByIPPort("127.0.0.1", 1, true));
    // The link is back within about 1.6 s of the cut, so repeats fall near 8.6 and 15.6 s. The log
    // is emptied at 5 s; there is one repeat by 9 s, still one at 13 s and a second by 16 s.
    step(5);
    roomService.forgetPackets();
    step(4);
    EXPECT_EQ(roomService.take({55, 41}),
              Payload(80).i32(0, kUserId).text(8, kPassword).text(40, kDeviceId).i32(72, 1));
    EXPECT_EQ(roomService.count({55, 856}), 1u);
    step(4);
    EXPECT_EQ(roomService.count({55, 856}), 1u);
    step(3);
    EXPECT_EQ(roomService.count({55, 856}), 2u);
}

TEST_F(TableLink, GivesUpAfterTwoHundredSeconds) {
    openTable();
    roomService.setListening(false);
    roomService.cut();
    // A thousand frames of 0.2 s bring the clock to 200 s with the overlay still up; the message
    // has to follow within the next three.
    for (int i = 0; i < 1000; ++i) frame(0.2);
    EXPECT_TRUE(showsOverlay());
    ASSERT_TRUE(waitUntil([&] { return showsText("服务器连接失败,请稍后再试"); }, 3));
    EXPECT_FALSE(showsOverlay());
    EXPECT_FALSE(hasLeft());
    // The table stays about two seconds more so that the message can be read before it closes.
    step(2.1);
    EXPECT_TRUE(hasLeft());
}

TEST_F(TableLink, ADiscardLostWithTheLinkCanBeMadeAgain) {
    openAndDeal();
    drawTile(191);
    discard(19);
    roomService.cut();
    step(1.6);
    receiveReentry(handWith(191));
    receive({4, 120});
    // The server still counts the tile as held, so its 14 tiles replace the hand from which the
    // player had already discarded.
    EXPECT_EQ(shownHand().size(), 14u);

    roomService.forgetPackets();
    // The lost discard must not leave the table waiting for an answer, or this second attempt
    // would send nothing.
    discard(19);
    EXPECT_EQ(roomService.count({101, 411}), 1u);
}

TEST_F(TableLink, AnActionLostWithTheLinkIsNotRepeatedOnTheNextOne) {
    openAndDeal();
    drawTile(191);
    discard(19);
    roomService.forgetPackets();
    roomService.cut();
    // The new link is up long before the server says anything on it.
    step(8);
    // This proves that the link came back, so the missing discard below isn't just due to a dead
    // connection. Eight seconds are also longer than an unanswered action waits before it is
    // repeated.
    EXPECT_GT(roomService.count({55, 856}), 0u);
    EXPECT_EQ(roomService.count({101, 411}), 0u);
}

TEST_F(TableLink, ReentryAtAnotherTableCarriesTheRoomOver) {
    openTable();
    // The return below names table 8, so the table can't be refreshed in place: a new one takes
    // over the room's rules, creator and hand count.
    const int oldTable = std::exchange(tableId, 8);
    handsPlayed = 3;
    ruleSet = 33;
    receiveReentry();
    receive({4, 120});
    EXPECT_EQ(table().GetMJ_SubGameType(), 33);
    EXPECT_EQ(table().GetCreatorUserID(), static_cast<int>(kUserId));
    EXPECT_TRUE(showsText("第 3/8 局"));
    // Four, not eight: the chairs of the old table have gone with it.
    EXPECT_EQ(all<MJNetHouseChairLayer>().size(), 4u);
    // With the old number back, the fixture is asked about the first table.
    tableId = oldTable;
    EXPECT_TRUE(hasLeft());
}

TEST_F(TableLink, ReentryAtAnotherTableLeavesTheCreatorTheRoom) {
    openTable();
    tableId = 8;
    receiveReentry();
    receive({4, 120});
    // The right to dissolve the room belongs to its creator and has to pass to the new table, as
    // does the wording of the leave prompt.
    EXPECT_TRUE(shown("yxc_jiesanfangjian"));
    tap("yxc_fanhu");
    EXPECT_TRUE(showsText("您是否要返回大厅,房间依旧保留"));
}

TEST_F(TableLink, ReentryShowsWhoLeftWhoCameAndWhatWasScoredMeanwhile) {
    openTable();
    const auto user = [&](int chair, uint32_t id) {
        // The offsets of a user record: room at 0, table at 4, chair at 6, user id at 12. The
        // score at 20 and the nickname at 88 are added where a case needs them.
        return Payload(208).i32(0, kRoomIndex).u16(4, tableId).u16(6, chair).i32(12, id);
    };
    receive({4, 101}, Payload(72).i32s(0, {kRoomIndex, tableId, kOwn}).i32(36, 4));
    receive({4, 102}, user(kOwn, kUserId));
    receive({4, 102}, user(kLeft, userAt(kLeft)).i32(20, -17));
    roomService.forgetPackets();
    // A different user id in a taken chair replaces the player there. The top player isn't
    // announced at all, so his chair ends up as the single empty one.
    receive({4, 102}, user(kRight, 9).text(88, "新来的"));
    EXPECT_EQ(roomService.take({101, 588}), Payload::words({9})) << "asks for the newcomer's picture";
    receive({4, 120});

    EXPECT_THAT(texts(), testing::IsSupersetOf({"-17", "新来的"}));
    EXPECT_FALSE(showsText(nicknameAt(kRight)) || showsText(nicknameAt(kTop)));
    EXPECT_EQ(all<CMJNetEmptyChairLayer>().size(), 1u);
}

TEST_F(TableLink, AHandThatEndedMeanwhileLeavesNothingBehind) {
    openAndDeal(45);
    offerDiscard(kLeft, 353, 0x10);
    receive({77, 3001}, Payload::words({kUserId, 1}));
    // A return without tiles means that no hand is running. Everything the old hand put up has to
    // go, and the ready button comes back.
    receiveReentry();
    receive({4, 120});
    for (const char* name : {"animate/startgame/zhuangjia_flag.png", "ui_ysc_floor_2.png", "menu/ui_peng.png",
                             "compass/dial.png", "touguan_menu.png", "pai/zm_feng_5.png"}) {
        EXPECT_FALSE(picture(name)) << name;
    }
    EXPECT_FALSE(showsText("剩余底牌:83"));
    EXPECT_TRUE(picture("btn_ysc_zhunbei_1.png"));
}

TEST_F(TableLink, AVoteThatEndedWhileTheLinkWasDownLeavesTheTableFree) {
    // The four answers stand in chair order from the third word on. The player on the right, who
    // asks for the vote, already counts as agreeing.
    const auto vote = [](int topAnswer) { return Payload::words({userAt(kRight), 100, 0, 0, 1, topAnswer, 120, 0}); };
    openAndDeal();
    receive({77, 1204}, vote(0));
    ASSERT_TRUE(shown<ShenqingJiesan_Room_Self_Layer>());
    roomService.cut();
    step(1.6);
    // It was refused meanwhile, and the return says nothing of it.
    receiveReentry(handWith(191));
    receive({4, 120});
    // No vote was announced during the return, so {4, 120} closes the old dialog. The discard
    // below then shows that the table takes moves again.
    EXPECT_FALSE(shown<ShenqingJiesan_Room_Self_Layer>());
    roomService.forgetPackets();
    discard(19);
    EXPECT_EQ(roomService.count({101, 411}), 1u);

    receive({77, 1204}, vote(0));
    roomService.cut();
    step(1.6);
    // One that still runs is announced again by the return.
    receiveReentry(handWith(191));
    // The announcement has to come before {4, 120}, which would otherwise drop the vote. It
    // updates the dialog that is still open rather than adding a second.
    receive({77, 1204}, vote(1));
    receive({4, 120});
    EXPECT_EQ(all<ShenqingJiesan_Room_Self_Layer>().size(), 1u);
    EXPECT_TRUE(showsText("[老陈]已同意解散"));
}

TEST_F(TableLink, ASceneBuiltIntoARunningHandAsksForTheTableOnce) {
    takeSeat();
    // These packets arrive while no scene exists, so only the model gets them: the number of tiles
    // at 108, the tiles from 112.
    receiveEarly({77, 93}, Payload(188).i32(108, 13).i32s(112, kReadyHand));
    receiveEarly({77, 98});
    // A discard during the hand-over: the model alone takes only the new size of the hand from it.
    receiveEarly({77, 1011}, Payload(32).i32s(4, {kLeft, 353, 0, 13}));
    openTable();
    EXPECT_EQ(shownHand().size(), 13u);
    EXPECT_THAT(seat(kLeft).discards(), testing::IsEmpty());
    // The model has no record of the left player's discard, so a scene built on it would lack that
    // tile. Hence the one request for the whole table.
    ASSERT_EQ(roomService.count({55, 856}), 1u);
    receiveReentry(handWith(191));
    receive({77, 983}, Payload(16).i32s(0, {kLeft, 0, 1, 353}));
    receive({4, 120});
    EXPECT_THAT(seat(kLeft).discards(), testing::ElementsAre(353));
    // Longer than the seven-second repeat, so an unanswered request would have shown up again.
    step(8);
    EXPECT_EQ(roomService.count({55, 856}), 1u);
    // The link was never lost, so this return has to end without the message.
    EXPECT_FALSE(showsText("网络已经恢复连接"));
}

TEST_F(TableLink, AnUnansweredActionIsRepeatedUntilAnythingArrives) {
    openAndDeal();
    offerDiscard(kLeft, 353, 0x10);
    tap(picture("menu/ui_peng.png"));
    step(4.9);
    EXPECT_EQ(roomService.count({101, 438}), 1u);
    // This packet came in on another connection, number 99, so it must not pass for an answer from
    // the room service.
    CNetWorkOpUtils::GetInstance()->AddNewNetEventData({TCP_EVENT_READ, 99, {77, 1053}, Payload(4)});
    // The repeat is due after five seconds: none at 4.9 s, one by 6.1 s, which makes two identical
    // requests, and a third by 12.1 s.
    step(1.2);
    EXPECT_EQ(roomService.received({101, 438}), std::vector(2, Payload::words({kOwn, 0})));
    step(6);
    EXPECT_EQ(roomService.count({101, 438}), 3u);

    // Even an unknown command shows that the service is alive, and that ends the repetition.
    receive({55, 9999});
    step(12);
    EXPECT_EQ(roomService.count({101, 438}), 3u);
}

TEST(LastAction, IsDueAcrossTheWrapOfTheTick) {
    NetBtnPostDataStruct action;
    // The tick is 1000 ms short of wrapping to 0. At 4000 exactly 5000 ms have passed, which isn't
    // yet due; at 4001 it is 5001. Comparing the ticks directly would fail across the wrap.
    ASSERT_TRUE(action.record(NetBtnPostDataStruct::Kind::Ready, {101, 1}, {}, UINT32_MAX - 999));
    // A payload of 401 bytes is refused and leaves the first action in place. Had it been stored
    // with tick 5, nothing would be due at 4001.
    EXPECT_FALSE(action.record(NetBtnPostDataStruct::Kind::Claim, {101, 2}, Bytes(401), 5));
    EXPECT_FALSE(action.isDue(4000));
    EXPECT_TRUE(action.isDue(4001));
    action.ResetData();
    EXPECT_FALSE(action.isDue(9000));
}

TEST_F(TableLink, AServiceErrorEndsTheVisit) {
    openTable();
    receive({55, 71});
    EXPECT_TRUE(showsText("服务器连接失败,房间已断开"));
    step(1.9);
    EXPECT_FALSE(hasLeft());
    step(0.2);
    EXPECT_TRUE(hasLeft());
}

/// Starts one of every animation at once.
class BusyTable : public TableLink {
protected:
    BusyTable() {
        openTable();
        receiveDeal(kReadyHand, kLeft, 45);
        // Shorter than the wait other tests give a deal, so that the moves below arrive on top of
        // it. They come without a step between them, and the last short step sets them all going.
        step(3.2);
        receive({77, 1034}, Payload(20).i32s(0, {kOwn, 191}));
        receive({77, 1038}, Payload::words({kTop, 14, 0}));
        receiveDiscard(kRight, 353);
        receive({77, 1016}, Payload(40).i32s(4, {kTop, 2, 171, 172}));
        receive({77, 1075}, Payload(44).i32s(0, {kOwn, kRight, 353, 11, 1, 351, 352, 353}));
        receive({77, 1109}, Payload(68).i32s(0, {kTop, 461, 1}));
        receive({77, 1025}, Payload(84).i32(4, kTop));
        receive({77, 1097}, Payload(96).i32s(0, {kTop, 1}));
        step(0.1);
    }
};

TEST_F(BusyTable, SurvivesAReentryAndThePlayersGoing) {
    tableId = 8;
    // Only two players are seated at the new table, so some of the running animations belong to
    // seats that are empty afterwards.
    seated = 2;
    receiveReentry(handWith(291));
    receive({4, 120});
    step(6);
    // The pung under way belonged to the old table. The hand has to be exactly what the return
    // delivered: the thirteen tiles and 29, in order.
    EXPECT_EQ(shownHand(), (std::vector{11, 12, 13, 24, 25, 26, 29, 35, 35, 37, 38, 41, 41, 41}));
    EXPECT_FALSE(shown("tileCard"));
    EXPECT_FALSE(shown("claimedTiles"));
    EXPECT_FALSE(picture("pai/out/ui_t_mjt_5.png"));
}

TEST_F(BusyTable, SurvivesLeavingHalfWayThroughAReentry) {
    receive({77, 1155}, Payload(292));
    tableId = 8;
    receiveReentry();
    // send() only queues, so pump() meets all three packets together, and the later ones arrive
    // when the table is already on its way out.
    roomService.send({41, 47});
    roomService.send({4, 120});
    roomService.send({77, 1053}, Payload(4));
    pump();
    EXPECT_TRUE(hasLeft());
    // A tap and six more seconds give leftover timers and touch handlers the chance to reach a
    // table that no longer exists.
    tap(Vec2{400, 60});
    step(6);
}

TEST_F(TableLink, ShortAndLyingPacketsChangeNothing) {
    openAndDeal();
    // Everything timed has to run out first, since each packet is judged by comparing the whole
    // picture before and after it.
    step(21);
    const auto look = [&] {
        std::vector<std::string> seen;
        for (Sprite* sprite : all<Sprite>()) seen.push_back(sprite->picture());
        // The ":" label comes and goes by itself. showsText() counts as 1 while it is there, so
        // the total is the same either way.
        return std::pair(seen, all<Label>().size() - showsText(":"));
    };
    const auto before = look();
    // One byte less than the record needs, for instance 71 for 72: the nearest miss a size check
    // has to catch. The start is filled with plausible values so that nothing else rejects the
    // packet.
    const auto shortOf = [](size_t size, const Words& start) { return Payload().i32s(0, start).resize(size - 1); };
    // Besides the short records there are some whose contents lie. In {77, 1092} the count is at
    // 36 and tiles follow from 40, so one tile needs 44 bytes and 43 are too few; a count of
    // INT_MIN must not pass either.
    const Packet packets[] = {
        {{4, 101}, shortOf(72, {kRoomIndex, tableId})},
        {{4, 104}, shortOf(16, {kRoomIndex, tableId})},
        {{55, 498}, Payload(115).i32(100, 1)},
        {{55, 507}, Payload(104).i32(100, -1)},
        {{77, 80}, shortOf(156, {kRoomIndex, tableId})},
        {{77, 80}, Payload(156).i32s(0, {kRoomIndex, tableId + 1})},
        {{77, 93}, shortOf(188, {})},
        {{77, 126}, Payload(8).i32(0, 5)},
        {{77, 126}, Payload(8).i32(0, -1)},
        {{77, 801}, shortOf(8, {0, 30})},
        {{77, 983}, Payload(8)},
        {{77, 998}, Payload(75).i32(24, 12)},
        {{77, 1011}, shortOf(32, {0, kTop, 171})},
        {{77, 1016}, shortOf(40, {0, kTop, 1, 171})},
        {{77, 1016}, Payload(40).i32s(4, {kTop, 4, 171, 172, 173, 13})},
        {{77, 1034}, shortOf(20, {kOwn, 171})},
        {{77, 1041}, Payload(20).i32s(0, {kOwn, 0, 0, INT_MAX, 171})},
        {{77, 1063}, shortOf(72, {kOwn, kOwn, 0x10})},
        {{77, 1075}, shortOf(44, {})},
        {{77, 1089}, shortOf(52, {})},
        {{77, 1092}, Payload(43).i32(36, 1)},
        {{77, 1092}, Payload(44).i32(36, INT_MIN)},
        {{77, 1097}, shortOf(96, {})},
        {{77, 1109}, shortOf(68, {})},
        {{77, 1123}, shortOf(44, {})},
        {{77, 1144}, shortOf(348, {})},
        {{77, 1155}, shortOf(292, {})},
        {{77, 1204}, shortOf(32, {})},
        {{77, 1223}, shortOf(12, {})},
        {{77, 3001}, shortOf(8, {kUserId, 1})},
        {{77, 3014}, shortOf(16, {kOwn})},
    };
    for (const Packet& packet : packets) {
        receive(packet.command, packet.payload);
        step(0.7);
        EXPECT_EQ(look(), before) << packet.command.main << "/" << packet.command.sub;
    }

    // Whole records, but for a chair that nobody sits in.
    for (const uint16_t sub : {1011, 1016, 1025, 1034, 1038, 1041, 1075, 1089, 1092, 1097, 1109, 1123}) {
        // Some of these packets carry the chair in their first word and others in the second, so
        // both are 9. 96 bytes are enough for the longest of them.
        receive({77, sub}, Payload(96).i32s(0, {9, 9, 1, 1}));
        step(0.7);
        EXPECT_EQ(look(), before) << sub;
    }
}

TEST_F(TableLink, ExtremeNumbersAreHarmless) {
    openAndDeal();
    for (const int extreme : {INT_MAX, INT_MIN, -1, 105}) {
        // Ninety words make 360 bytes, more than the longest record used here, so no packet is
        // dropped for its size. The start is then written over them to get past the checks of room
        // and chair, which lets the extreme values reach the code behind.
        const auto filled = [&](const Words& start) { return Payload().i32s(0, Words(90, extreme)).i32s(0, start); };
        receive({77, 80}, filled({kRoomIndex, tableId}));
        receive({55, 511}, filled({}));
        for (const uint16_t sub : {1063, 801, 1034, 1038, 1075, 1089, 1109, 1123, 1204})
            receive({77, sub}, filled({kOwn}));
        // In these two the chair is the second word.
        for (const uint16_t sub : {1011, 1025}) receive({77, sub}, filled({0, kOwn}));
        receive({77, 1016}, filled({0, kOwn, 3}));
        // The moves play out before the packets that end the hand, which would otherwise cut them
        // off.
        step(7);
        for (const uint16_t sub : {1097, 1173, 1144, 1155}) receive({77, sub}, filled({kOwn}));
        step(7);
    }
    EXPECT_FALSE(hasLeft());
}

}  // namespace
