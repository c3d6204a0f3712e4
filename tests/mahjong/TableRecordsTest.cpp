// The table as packets build it. Payloads are spelt out by offset, so that they prove the records' layouts.

#include "account/user/CUserInfoManager.h"
#include "app/ZJHGLobalData.h"
#include "tests/mahjong/TableModelTest.h"
#include "tests/support/Payload.h"

using namespace testing;
using table_packets::feed;

namespace {

/// 32-bit words, or a text, from an offset on.
struct Field {
    Field(size_t at, std::initializer_list<int64_t> words) : offset(at), bytes(Payload::words(words)) {}
    Field(size_t at, const char* text) : offset(at), bytes(Payload().text(0, text)) {}

    // Counted in bytes from the start of the record, so three words at 36 fill bytes 36 to 47.
    size_t offset;
    Payload bytes;
};

// The size is the whole length of the record, whatever the fields cover. The cases about short
// records depend on that, since they ask for exactly one byte too few.
Bytes payload(size_t size, std::initializer_list<Field> fields = {}) {
    Payload whole(size);
    for (const Field& field : fields) whole.put(field.offset, field.bytes);
    return whole.bytes();
}

/// Room 5, table 9, three chairs. The own chair is 1; the user on chair c has the id 700 + c.
class TableRecords : public TableModelTest {
protected:
    // The table has to be entered before the users arrive, because a user record for an unknown
    // table is dropped. Chair 2 stays empty so that a case can seat someone there later.
    TableRecords() {
        feed({{4, 101}, payload(72, {{0, {5, 9, 1}}, {36, {3}}})});
        for (int chair = 0; chair < 2; ++chair) feed({{4, 102}, userRecord(chair, "玩家")});
    }

    static Bytes userRecord(int chair, const char* nickname) {
        // The second word holds the table in its low half and the chair in its high half: chair 2
        // gives 0x20009. The address word is read from its low byte up, so 0x0a becomes the
        // leading 10.
        return payload(208, {{0, {5, 9 | chair << 16, 3, 700 + chair, 0, -25}},
                             {88, nickname},
                             {120, {0x4142, 77}},
                             {168, {1}},
                             {188, {0x0700c80a}}});
    }

    /// As while the room is being entered.
    static void early(uint16_t sub, const Bytes& bytes) { feed({{77, sub}, bytes}); }
    /// As the table scene does.
    void read(uint16_t sub, const Bytes& bytes) { EXPECT_TRUE(table().readGamePlayRecord(sub, bytes)) << sub; }

    void deal(int players = 3) {
        // Word 8 is the wild kind 21, which is why 211 leads the sorted hand. From offset 52 come
        // the player count, four hand sizes, the number of own tiles and the tiles themselves.
        early(80, payload(156, {{0, {5, 9, 0, 2, 1, 0x1001, 0, 2, 21}},
                                {52, {players, 13, 4, 14, 0, 4, 311, 211, 111, 121}}}));
    }
};

/// Nothing entered yet.
class Registry : public TableModelTest {};

TEST_F(Registry, KnowsOnlyTheTablesThatWereEnteredAndResetsOneEnteredAgain) {
    registry().SetDevuvRoomBasicInfo(702, "123456");
    registry().SetReadedDevuvChangeTableGameplayCountInfo(8, 1);
    feed({{4, 102}, payload(208, {{0, {5, 9 | 1 << 16, 3, 701}}})});
    feed({{4, 106}, payload(16, {{0, {701, 5, 9 | 1 << 16, 3}}})});
    // None of the four messages above may create a table; only an enter record does.
    EXPECT_FALSE(registry().FindNetTable(5, 9, false));

    const Bytes enterRecord = payload(72, {{0, {5, 9, 1}}, {36, {3}}});
    feed({{4, 101}, enterRecord});
    MJNetTableInfo* entered = registry().FindNetTable(5, 9, false);
    ASSERT_TRUE(entered);
    // What arrived before the table existed is not kept for it either, so creator, count and user
    // all start out empty.
    EXPECT_EQ(entered->GetCreatorUserID(), 0);
    EXPECT_EQ(entered->m_TotalGameplayCount, 0);
    EXPECT_FALSE(entered->GetChairInfoById(0)) << "the user came before the table";

    feed({{4, 102}, payload(208, {{0, {5, 9, 3, 700}}})});
    feed({{77, 80}, payload(156, {{0, {5, 9, 0, 2, 1}}, {52, {3, 13, 13, 13, 2, 111, 121}}})});
    // Without a running hand the reset checked below would prove nothing.
    ASSERT_TRUE(entered->getGameStarted());
    feed({{4, 104}, payload(16, {{0, {5, 9, 2}}})});
    EXPECT_THAT(entered->m_ChairUserIdMap, ElementsAre(Pair(0, 700))) << "nobody sat on chair 2";
    EXPECT_TRUE(entered->GetChairInfoById(0));

    feed({{4, 101}, enterRecord});
    // Entering again reuses the same object and clears it, so pointers taken earlier still lead to
    // the current table.
    EXPECT_EQ(registry().FindNetTable(5, 9, false), entered);
    EXPECT_FALSE(entered->getGameStarted());
    EXPECT_EQ(entered->GetBankUserChairID(), 0);
    EXPECT_EQ(entered->GetChairInfoById(1)->GetLeftInhandPukeCount(), 0);
}

TEST_F(TableRecords, EnteringFillsTheTableAndItsSeats) {
    // The rule set lies at offset 24 and the value that becomes ZhuaNiaoCount at 36; the last
    // word, at 72, switches ChaoshiTuoguan on.
    feed({{4, 155}, payload(76, {{20, {4, 121, 16, 3, 6, 2}}, {72, {1}}})});
    feed({{4, 106}, payload(16, {{0, {700, 5, 9, 6}}})});
    // The nickname field runs from 88 to 120, so these 32 characters fill it with no room for a
    // closing zero. Reading must stop at the field's end and not run into the next word.
    early(3192, userRecord(2, "0123456789abcdef0123456789abcdef"));
    registry().SetDevuvRoomBasicInfo(702, "123456");
    registry().SetReadedDevuvChangeTableGameplayCountInfo(16, 16);

    EXPECT_EQ(&table(), registry().FindNetTable(5, 9, false));
    EXPECT_EQ(table().GetUserSelfChairIndex(), 1);
    EXPECT_FALSE(table().getGameStarted());
    EXPECT_TRUE(table().CheckIS_JiangXiMajiang());
    EXPECT_EQ(table().m_CreateParasInfo.options.ZhuaNiaoCount, 6);
    EXPECT_EQ(table().m_CreateParasInfo.options.ChaoshiTuoguan, 1);
    EXPECT_EQ(table().GetCreatorUserID(), 702);
    EXPECT_TRUE(table().IsMJGameplayEnough_Count());
    EXPECT_EQ(seat(0).getCbStatus(), 6);
    EXPECT_EQ(table().GetChairInfoByUserId(702), &seat(2));
    EXPECT_EQ(seat(2).getNickName(), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(seat(2).GetIP(), "10.200.0.7");
    EXPECT_EQ(seat(2).getMoney(), -25);
    EXPECT_EQ(seat(2).GetTouxiang(), "youxichang/male.png");

    // Room and chair match but the table is 8, so nobody may leave table 9.
    feed({{4, 104}, payload(16, {{0, {5, 8, 2}}})});
    EXPECT_TRUE(table().GetChairInfoById(2)) << "left another table";
    feed({{4, 104}, payload(16, {{0, {5, 9, 2}}})});
    EXPECT_FALSE(table().GetChairInfoById(2));
}

TEST_F(TableRecords, AChairTakenOverWhileTheLinkWasDownForgetsTheOldPlayersFace) {
    const std::string url = "http://example.test/700.png";
    CUserInfoManager::GetInstance()->SetMJ_Readed_UserId_FaceHead_Img_Url(700, url);
    feed({{4, 102}, userRecord(0, "玩家")});
    EXPECT_EQ(seat(0).GetHeadImgUrl(), url);
    // The new user takes chair 0 with no leave record in between. The stored picture belongs to
    // user 700 and must not carry over to 799.
    feed({{4, 102}, payload(208, {{0, {5, 9, 3, 799}}})});
    EXPECT_EQ(seat(0).GetHeadImgUrl(), "");
}

TEST_F(TableRecords, AHandFromTheDealToItsEnd) {
    deal();
    EXPECT_TRUE(table().getGameStarted());
    EXPECT_EQ(table().GetBankUserChairID(), 2);
    EXPECT_EQ(table().GetCurrent_Real_ControlChair(), &seat(1));
    EXPECT_EQ(table().GetDisplayCurrentActionChairId(), 2);
    EXPECT_EQ(table().GetCurrentUserCanActionInt(), 0x1001);
    EXPECT_EQ(seat(0).getCbStatus(), 5);
    EXPECT_EQ(seat(0).GetLeftInhandPukeCount(), 13);
    EXPECT_THAT(seat(1).GetInHandPukeValueList(), ElementsAre(211, 111, 121, 311));
    // A user who sits down after the deal is still entered among the hand's players, with the
    // details from the user record.
    early(3192, userRecord(2, "迟到"));
    EXPECT_THAT(table().m_GamePlayerDataMap.at(2), FieldsAre(2, 1, "迟到", 0x4142, 77, true, 702));

    early(1034, payload(20, {{0, {1, 131}}}));
    // Four items follow the count, but only 411 joins the hand: 0 and -1 are no tiles, and 131 was
    // already drawn by the record before. Drawn tiles go to the end without sorting.
    early(1041, payload(32, {{0, {1, 0, 0, 4, 0, 411, -1, 131}}}));
    EXPECT_THAT(seat(1).GetInHandPukeValueList(), ElementsAre(211, 111, 121, 311, 131, 411));
    // This record replaces the whole hand and sorts it.
    early(1025, payload(84, {{4, {1}}, {20, {2, 392, 391}}}));
    EXPECT_THAT(seat(1).GetInHandPukeValueList(), ElementsAre(391, 392));
    // Four different records carry a hand size for chair 0, each at its own offset. The sizes rise
    // from 1 to 4, so a record that had no effect would show at once.
    const std::pair<uint16_t, Bytes> handSizes[] = {{1038, payload(12, {{4, {1}}})},
                                                    {1043, payload(12, {{4, {2}}})},
                                                    {1011, payload(32, {{16, {3}}})},
                                                    {1016, payload(40, {{24, {4}}})}};
    int size = 0;
    for (const auto& [sub, bytes] : handSizes) {
        read(sub, bytes);
        EXPECT_EQ(seat(0).GetLeftInhandPukeCount(), ++size);
    }
    early(1045, payload(20, {{0, {55}}}));
    EXPECT_EQ(table().m_LeftSystemDipaiCount, 55);
    // The allowed actions come as bits in the third word; 0x10 permits a pung. The tile on offer,
    // with its chair and action type, starts at offset 36.
    early(1063, payload(72, {{0, {0, 1, 0x10}}, {36, {2, 4, 331}}}));
    EXPECT_TRUE(table().CheckActionCanPengPai(table().GetCurrentUserCanActionInt()));
    EXPECT_THAT(
        std::tuple(table().m_CurrentActionFromChairID, table().m_CurrentActionType, table().m_CurrentActionValuex),
        FieldsAre(2, 4, 331));

    // The count of 3 covers 192, 0 and 191. The zero is dropped, the 111 behind them lies past the
    // count, and the rest is sorted.
    read(1097, payload(96, {{0, {0, 1, 0, 192, 0, 3, 192, 0, 191, 111}}}));
    EXPECT_THAT(seat(0).GetInHandPukeValueList(), ElementsAre(191, 192));
    early(1144, payload(348));
    EXPECT_TRUE(table().getGameStarted()) << "the hand end is the scene's to read";
    read(1144, payload(348));
    EXPECT_FALSE(table().getGameStarted());
    EXPECT_EQ(seat(0).getCbStatus(), 2);
}

TEST_F(TableRecords, TheReconnectSnapshotWaitsForItsEndMarker) {
    // An end marker with no snapshot waiting does nothing.
    early(98, {});
    // A snapshot in parts: the main record with hand sizes and own tiles, then discards, melds and
    // flowers. The game counts as started at once, but hands and actions stay empty until record
    // 98 comes.
    EXPECT_FALSE(table().getGameStarted());
    early(
        93,
        payload(
            188,
            {{8, {2, 1}}, {24, {7, 2, 10}}, {52, {2, 0x10000}}, {84, {2, 8, 452}}, {108, {2, 121, 452}}, {172, {45}}}));
    early(983, payload(20, {{0, {0, 0, 2, 231, 111}}}));
    // A meld has five tile slots and its own count. With a count of 4 the 999 in the fifth slot
    // must not be read.
    early(988, payload(48, {{0, {0, 1, 1, 3, 1, -1, 4, 291, 292, 293, 294, 999}}}));
    early(994, payload(48, {{0, {0, 2, 6, 0, 1, 0, 5, 411, 421, 431, 441, 412}}}));
    early(998, payload(68, {{0, {1, 1, 11, 0, 0, 0, 1, 461}}}));
    // The same group number comes again with one tile more. It must update that group, not add a
    // second one.
    early(998, payload(68, {{0, {1, 1, 11, 0, 0, 0, 2, 461, 462}}}));
    EXPECT_TRUE(table().getGameStarted());
    EXPECT_EQ(table().GetCurrentUserCanActionInt(), 0);
    EXPECT_THAT(seat(1).GetInHandPukeValueList(), IsEmpty());

    early(98, {});
    EXPECT_EQ(table().GetBankUserChairID(), 2);
    EXPECT_EQ(table().GetCurrentRealActionChairID(), 1);
    EXPECT_EQ(table().GetDisplayCurrentActionChairId(), 2);
    EXPECT_TRUE(table().CheckAction_CanHupai(table().GetCurrentUserCanActionInt()));
    EXPECT_EQ(table().m_CurrentActionValuex, 452);
    // Kind 45 is wild in this snapshot, so 452 stands before 121.
    EXPECT_THAT(seat(1).GetInHandPukeValueList(), ElementsAre(452, 121));
    EXPECT_EQ(seat(0).GetLeftInhandPukeCount(), 7);
    EXPECT_THAT(seat(0).discards(), ElementsAre(231, 111));
    EXPECT_THAT(seat(0).melds(), ElementsAre(FieldsAre(1, TileIds{291, 292, 293, 294}, 3, 1, -1),
                                             FieldsAre(2, TileIds{411, 421, 431, 441, 412}, 6, 0, 1)));
    EXPECT_THAT(seat(1).flowers(), ElementsAre(FieldsAre(1, TileIds{461, 462}, 11, 0, 0)));

    early(1034, payload(20, {{0, {1, 131}}}));
    // Applying the snapshot again would bring back the old hand and lose the 131 drawn since.
    early(98, {});
    EXPECT_THAT(seat(1).GetInHandPukeValueList(), ElementsAre(452, 121, 131)) << "a snapshot is applied once";
}

TEST_F(TableRecords, AnEnterRecordBetweenTheSnapshotAndItsEndMarkerKeepsTheSnapshot) {
    early(93, payload(188, {{8, {2, 1}}, {108, {1, 121}}}));
    // Entering normally clears the table, but the waiting snapshot has to survive it, or the end
    // marker would have nothing to apply.
    feed({{4, 101}, payload(72, {{0, {5, 9, 1}}, {20, {1}}, {36, {3}}})});
    early(98, {});
    EXPECT_EQ(table().GetBankUserChairID(), 2);
    EXPECT_THAT(seat(1).GetInHandPukeValueList(), ElementsAre(121));
}

TEST_F(TableRecords, WhatTheDialogsShow) {
    // Scores appear as texts only once the chairs have their layers.
    table().InitCreateAllChairLayer(layer);
    read(81, payload(12, {{0, {1, 700, -8}}}));
    early(715, payload(20, {{0, {701, 0, 30}}}));
    EXPECT_THAT(texts(), IsSupersetOf({"-8", "30"}));
    early(715, payload(20, {{0, {799, 1, 50, 2}}}));
    EXPECT_THAT(table().m_MairuLeftJifenPaiInfoMap.at(799), FieldsAre(799, 1, 50, 2)) << "kept without a seat";
    EXPECT_THAT(texts(), Not(Contains("50")));

    // Empty slots hold 0 and are skipped, so two tiles remain, and only 151 is also listed as a
    // hit.
    read(1173, payload(96, {{4, {0, 311, 0, 151}}, {44, {151}}}));
    EXPECT_THAT(table().m_ZhuaNiaoValueList, ElementsAre(311, 151));
    EXPECT_THAT(table().m_ZhuaNiaoHitValueMap, ElementsAre(Key(151)));
    // Each entry takes 60 bytes after the count, so the second starts at 64, and its total score,
    // 44 bytes in, lies at 108.
    read(1191, payload(124, {{0, {2, 700}}, {64, {701}}, {108, {-40}}}));
    EXPECT_EQ(table().m_ZongChengjiDataMap.at(701).totalScore, -40);
    // The word at 28 is the text's length in bytes: 7 covers the two characters of three bytes
    // each and the comma, so XX is cut off. The comma turns into a space, and the counter that is
    // 0 gets no label.
    read(3137, payload(41, {{0, {2, 1, 2, 3, 4, 0, 6, 7}}, {32, "自摸,XX"}}));
    EXPECT_EQ(table().m_SpecialHupaiGangTipMap.at(2).GetAll_Str(), "自摸 暗杠:1 杠:3 公杠:4 放杠:2 放碰杠:6 ");

    // The first word is the length of the whole record: 11 leaves 3 bytes after the 8-byte head,
    // so "rule" is cut to "rul". The second word picks the list, 1 for rules and 0 for
    // multipliers. Record 3217 empties the lists, which removes "old", and 3335 marks them
    // complete.
    read(3288, payload(12, {{0, {12, 1}}, {8, "old"}}));
    read(3217, {});
    read(3288, payload(12, {{0, {11, 1}}, {8, "rule"}}));
    read(3288, payload(12, {{0, {12, 0}}, {8, "x2"}}));
    read(3335, {});
    EXPECT_THAT(table().m_GuizeTipList, ElementsAre("rul"));
    EXPECT_THAT(table().m_BeishuTipList, ElementsAre("x2"));
    EXPECT_TRUE(table().m_GuizeBeishuTipEnd);

    early(3357, payload(16, {{4, {2, 3, 2}}}));
    EXPECT_THAT(table().GetSupport_HupaiFangShi_Map(), ElementsAre(Key(2), Key(3)));
    early(1204, payload(32, {{0, {700, 90, 1, 0, 0, 0, 200}}}));
    EXPECT_EQ(table().m_ShenqingJiesanStatus.totalSeconds, 200);
    EXPECT_EQ(table().m_ShenqingJiesanReadTime, ZJHGLobalData::GetTickCountSec());
}

TEST_F(TableRecords, RoomQueriesFollowTheRoomRecord) {
    // The columns of passed below follow this order, so a query added here needs a column in every
    // row.
    const auto ruleTests = [&] {
        const MJNetTableInfo& t = table();
        return std::vector<bool>{t.CheckIS_JiangXiMajiang(),
                                 t.Check_AnGang_Not_Show(),
                                 t.Check_Subgametype_Support_Feng_Chi(),
                                 t.Check_Subgametype_Support_DaLiangZhang(),
                                 t.Check_Tingpai_tishi_Show_Fanshu(),
                                 t.Check_Tingpai_tishi_Show_Beishu(),
                                 t.CheckNeedShowPengGangFromChairID()};
    };
    EXPECT_EQ(table().GetMJ_SubGameType(), 0);
    EXPECT_THAT(ruleTests(), Each(false));
    EXPECT_THAT(table().GetLaziNormalValueMap(), IsEmpty());

    const struct {
        int ruleSet;
        std::vector<bool> passed;
        std::vector<int> wildKinds;
    } cases[] = {
        {121, {1, 1, 1, 1, 0, 0, 0}, {}}, {123, {0, 0, 0, 1, 0, 0, 0}, {}}, {31, {0, 0, 0, 0, 1, 1, 0}, {}},
        {32, {0, 0, 0, 0, 1, 1, 0}, {}},  {33, {0, 0, 0, 0, 1, 1, 0}, {}},  {41, {0, 0, 0, 0, 0, 0, 1}, {}},
        {1, {0, 0, 0, 0, 0, 0, 0}, {45}}, {30, {0, 0, 0, 0, 0, 0, 0}, {}},  {122, {0, 0, 0, 0, 0, 0, 0}, {}},
    };
    for (const auto& c : cases) {
        feed({{4, 155}, payload(76, {{24, {c.ruleSet}}})});
        EXPECT_EQ(table().GetMJ_SubGameType(), c.ruleSet);
        EXPECT_EQ(ruleTests(), c.passed) << c.ruleSet;
        std::vector<int> wildKinds;
        for (const auto& [kind, one] : table().GetLaziNormalValueMap()) wildKinds.push_back(kind);
        EXPECT_EQ(wildKinds, c.wildKinds) << c.ruleSet;
    }
    table().m_LaziNormalValue = 21;
    EXPECT_THAT(table().GetLaziNormalValueMap(), ElementsAre(Key(21))) << "the hand's wild kind wins";

    // The chair count is kept as sent, but no more than four persons can sit down.
    for (const auto& [chairs, capped] : {std::pair(5, 4), std::pair(2, 2)}) {
        feed({{4, 101}, payload(72, {{0, {5, 9, 1}}, {36, {chairs}}})});
        EXPECT_EQ(table().GetSitDownMaxChairCount(), chairs);
        EXPECT_EQ(table().GetMaxCanSitDownPersonCount(), capped);
    }

    // Slots run from 1 to 4. For any other index the call fails and must leave both outputs as
    // they were.
    int x = -7, y = -8;
    for (const int index : {0, 5}) EXPECT_FALSE(table().GetTableIndexPos(true, index, x, y));
    EXPECT_EQ(std::pair(x, y), std::pair(-7, -8));
    ASSERT_TRUE(table().GetTableIndexPos(false, 3, x, y));
    EXPECT_EQ(std::pair(x, y), std::pair(640, 630));
    ASSERT_TRUE(table().GetTableIndexPos(true, 3, x, y));
    EXPECT_EQ(std::pair(x, y), std::pair(980, 600));
}

TEST_F(TableRecords, AListNeedsItsFixedPartAndEveryItemThatItTakes) {
    // Needed is the fixed part plus the items: three discards take 12 + 3 * 4 = 24 bytes, two
    // melds 8 + 2 * 40 = 88. Record 998 never needs less than 68 bytes and takes at most 50 tiles,
    // so a count of 60 needs 28 + 50 * 4 = 228; record 994 wants all 60, which makes 268.
    const struct {
        uint16_t sub;
        size_t countAt;
        int count;
        size_t needed;
    } cases[] = {
        {81, 0, 2, 20},    {983, 8, 3, 24},   {988, 4, 2, 88},    {994, 24, 3, 40},  {994, 24, 60, 268},
        {998, 24, 1, 68},  {998, 24, 12, 76}, {998, 24, 60, 228}, {1041, 12, 2, 24}, {1191, 0, 2, 124},
        {3137, 28, 5, 37}, {3288, 0, 11, 11}, {3357, 4, 3, 20},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(table().readGamePlayRecord(c.sub, payload(c.needed - 1, {{c.countAt, {c.count}}})))
            << c.sub << " with " << c.count;
        EXPECT_TRUE(table().readGamePlayRecord(c.sub, payload(c.needed, {{c.countAt, {c.count}}})))
            << c.sub << " with " << c.count;
    }
}

TEST_F(TableRecords, ShortRecordsAreRefused) {
    const std::pair<uint16_t, size_t> minimums[] = {
        {80, 156},  {81, 4},    {93, 188},  {715, 20},  {983, 12},   {988, 8},   {994, 28},   {998, 68},
        {1011, 32}, {1016, 40}, {1025, 84}, {1034, 20}, {1038, 12},  {1041, 16}, {1043, 12},  {1045, 20},
        {1053, 4},  {1063, 72}, {1075, 44}, {1089, 52}, {1097, 96},  {1123, 44}, {1144, 348}, {1155, 292},
        {1173, 96}, {1191, 4},  {1204, 32}, {3137, 32}, {3192, 208}, {3357, 8}};
    for (const auto& [sub, size] : minimums) EXPECT_FALSE(table().readGamePlayRecord(sub, payload(size - 1))) << sub;
    // Had the short records been read, the own chair would now be 0 and user 700 would have left.
    feed({{4, 101}, payload(71, {{0, {5, 9, 0}}})});
    feed({{4, 104}, payload(15, {{0, {5, 9, 0}}})});
    EXPECT_FALSE(table().getGameStarted());
    EXPECT_EQ(table().GetUserSelfChairIndex(), 1);
    EXPECT_EQ(seat(0).getUserID(), 700u);
    // The exact sizes come last, because accepted records change the table; the deal alone would
    // start a hand.
    for (const auto& [sub, size] : minimums) read(sub, payload(size));
}

TEST_F(TableRecords, ListsThatLieAboutTheirLengthChangeNothing) {
    // One discard is put down first, so that a refused list which still cleared the pile would be
    // noticed.
    early(983, payload(16, {{8, {1, 111}}}));
    const std::pair<uint16_t, size_t> countOffsets[] = {{81, 0},    {983, 8},  {988, 4},   {994, 24}, {998, 24},
                                                        {1041, 12}, {1191, 0}, {3137, 28}, {3288, 0}, {3357, 4}};
    for (const auto& [sub, offset] : countOffsets) {
        // The large counts wrap to small lengths when multiplied in 32 bits.
        for (int count : {101, -1, INT_MIN, INT_MAX, 0x40000001, 0x20000000}) {
            EXPECT_FALSE(table().readGamePlayRecord(sub, payload(100, {{offset, {count}}}))) << sub << " " << count;
        }
    }
    EXPECT_THAT(seat(0).discards(), ElementsAre(111));
    EXPECT_THAT(seat(0).melds(), IsEmpty());
    EXPECT_THAT(seat(0).flowers(), IsEmpty());

    read(998, payload(228, {{24, {60}}}));
    EXPECT_THAT(seat(0).flowers().at(0).tiles, SizeIs(50));
}

TEST_F(TableRecords, AbsurdNumbersAreHarmless) {
    deal(INT_MAX);
    // The player count is cut to the four chairs a table can have.
    EXPECT_THAT(table().m_GamePlayerDataMap, SizeIs(4));
    early(1025, payload(84, {{4, {1}}, {20, {INT_MAX, INT_MIN, INT_MAX, 100, 499}}}));
    early(1038, payload(12, {{0, {0, INT_MAX}}}));
    early(988, payload(48, {{0, {1, 1, 1, 2, 0, INT_MAX, INT_MAX}}}));
    table().InitCreateAllChairLayer(layer);
    for (int chair : {0, 1}) seat(chair).RecreateAllPukeLayers(layer);
    // Tiles are drawn from these counts, so a limit has to apply before sprites are made;
    // otherwise the loop would run two billion times.
    EXPECT_LT(layer->children().size(), 50u);

    for (int number : {INT_MIN, INT_MAX}) {
        feed({{4, 101}, payload(72, {{0, {5, 9, number}}, {36, {number}}})});
        // The results do not matter here; the calls only have to return with an own chair and a
        // chair count far out of range.
        table().RefreshNetChairUserLayers();
        table().GetMJEmptyChairIndexDisplayChairID(2);
        EXPECT_EQ(table().GetRealIndexByChairID(0), 0);
    }
}

}  // namespace
