// Turns main 77 payloads into calls of the table's readers. Nothing reaches a reader before its length is checked.

#include "mahjong/model/MJNetTableInfo.h"
#include "net/PacketRoutes.h"

namespace {

using Table = MJNetTableInfo;

/// Unlike a `PacketRoute`, it tells whether the record was whole, since the scene animates only those.
struct Reader {
    // The main and sub code together form the key that readGamePlayRecord searches for. Each entry
    // needs a pair of its own: with two alike, only the first would ever run.
    CMD_Command command;
    // Returns false when the payload does not hold a whole record, and the table is then left as
    // it was. It is a plain function pointer, so an entry can carry no state beyond its command.
    bool (*read)(Table&, ByteView);
};

/// For an operation that takes a record of fixed size.
template <auto operation, class Record = packet_routes::ArgumentOf<operation>>
constexpr Reader fixed(CMD_Command command = Record::kCommand) {
    // The operation is a template argument and not a capture. A lambda without captures converts
    // to the function pointer in Reader, which lets kReaders be built at compile time.
    return {command, [](Table& table, ByteView payload) {
                const auto record = readRecord<Record>(payload);
                // A payload that gives no record skips the operation, and the return value below
                // reports just that.
                if (record) (table.*operation)(*record);
                return record.has_value();
            }};
}

/// For a record without a payload.
template <class Record, auto operation>
constexpr Reader marker() {
    // The payload is not looked at, so a marker counts as whole even if bytes come with it.
    return {Record::kCommand, [](Table& table, ByteView) {
                (table.*operation)();
                return true;
            }};
}

/// For an operation that takes the items of a list, after the list's chair when it has one.
template <class Head, auto operation>
constexpr Reader list() {
    return {Head::kCommand, [](Table& table, ByteView payload) {
                const auto record = readListRecord<Head>(payload);
                if (!record) return false;
                // Decided at compile time for each Head. The branch not taken is never
                // instantiated, so a list without a chair needs no operation that accepts one.
                if constexpr (requires { record->head.chair; }) {
                    (table.*operation)(record->head.chair, record->items);
                } else {
                    (table.*operation)(record->items);
                }
                return true;
            }};
}

// Brings the heads of two different records into the one group form that seats take. Head must
// offer index, type, concealed, fromChair and kMaxTiles.
template <class Head>
MJInsideOnShouPukeData groupOf(const Head& head, std::vector<int> tiles) {
    // The smaller of the two sizes is used because resize would otherwise pad a short list with
    // zeros. With a limit of 4, six tiles become four, while three stay three.
    tiles.resize(std::min<size_t>(tiles.size(), Head::kMaxTiles));
    return {head.index, std::move(tiles), head.type, head.concealed, head.fromChair};
}

// Written by hand because the operation wants one finished group, where list() would pass the bare
// items.
bool readWindKong(Table& table, ByteView payload) {
    const auto record = readListRecord<MJ_Game_InsideOnShou_Per_FengGang_Data>(payload);
    if (record) table.SetReadedChairID_Per_FengGang_Info(record->head.chair, groupOf(record->head, record->items));
    return record.has_value();
}

/// Only the tiles that are taken need to have come.
bool readFlowerGroup(Table& table, ByteView payload) {
    PayloadReader reader(payload);
    const auto head = reader.read<MJ_Game_InsideOnShou_Per_Buhua_Data>();
    // The count from the payload is capped before it is used. With a limit of 4, a count of 9
    // reads four tiles, and the other five may be missing.
    const auto tiles = reader.readList<int32_t>(std::min(head.count, head.kMaxTiles));
    // Neither head nor tiles may be used before this test, as both reads are judged here together.
    // The size test is separate: a payload below the minimum is refused even if all the tiles
    // taken were there.
    if (!reader.ok() || payload.size() < kMinFlowerGroupSize) return false;
    table.SetReadedChairID_PerBuhuaPai_Info(head.chair, groupOf(head, tiles));
    return true;
}

// Each entry is a call of its own, and each call refreshes the panel texts, so a list of four
// users refreshes them four times.
bool readScores(Table& table, ByteView payload) {
    const auto record = readListRecord<CMD_MJ_GAME_User_Money_List>(payload);
    if (!record) return false;
    for (const UserScore& user : record->items) table.OnReadUserIdMoney(user.userId, user.score);
    return true;
}

// A pass changes nothing in the table, hence the unnamed parameter. The entry still matters,
// because without it the record would be reported as not read.
bool readPass(Table&, ByteView payload) {
    return readRecord<CMD_MJ_GAME_User_Guo_Action>(payload).has_value();
}

bool readSummary(Table& table, ByteView payload) {
    PayloadReader reader(payload);
    const auto head = reader.read<MJ_GAME_End_Per_User_Special_Hupai_Gane_Tip_Detail_Mingxi_Info>();
    // The length comes from the head, so the head has to be read first. The ok() test then covers
    // both reads.
    const std::string text = reader.readText(head.textLength);
    if (reader.ok()) table.On_Game_End_Per_User_Special_Hupai_Gane_Tip_Detail_Mingxi_Info(head, text);
    return reader.ok();
}

bool readRuleLine(Table& table, ByteView payload) {
    const auto line = RuleLine::read(payload);
    if (line) table.On_Room_Guize_Beishu_Tip_Info_Detail(line->key, line->text);
    return line.has_value();
}

// Named once because kReaders lists it twice, under the record's own command and under
// kSeveralCommand.
constexpr auto kOtherDraws = &Table::OnReaded_MJ_GAME_PLAY_Xitong_Fapai_Dipai_To_User_Data_Info_Other;

// A new record needs an entry here to be read at all. Pick fixed, marker or list by its shape, and
// write a function where the operation's arguments differ from the record's parts.
constexpr Reader kReaders[] = {
    // The start of a hand, and coming back into one
    fixed<&Table::OnGamePlayStartMsg>(),
    fixed<&Table::OnReadedGameSceneInfo>(),
    marker<CMD_MJ_GAME_Scene_End, &Table::OnGameSceneEndDataEvent>(),
    list<CMD_MJ_GAME_Chair_Outside_List, &Table::SetReadedChairID_Outside_ValueList>(),
    list<CMD_MJ_GAME_Chair_Inside_List, &Table::SetReadedChairID_Inside_ValueList>(),
    {MJ_Game_InsideOnShou_Per_FengGang_Data::kCommand, readWindKong},
    {MJ_Game_InsideOnShou_Per_Buhua_Data::kCommand, readFlowerGroup},

    // Turns, draws, discards and claims
    fixed<&Table::OnReaded_Current_Chair_Change_Msg>(),
    fixed<&Table::On_MJ_Common_ChuPai_Dapai_Action_Msg>(),
    fixed<&Table::On_MJ_Mul_DuoZhang_ChuPai_Dapai_Action_Msg>(),
    fixed<&Table::OnReaded_InhandValue_Jiaodui_Msg>(),
    fixed<&Table::OnReaded_MJ_GAME_PLAY_Xitong_Fapai_Dipai_To_User_Data_Info_Self>(),
    fixed<kOtherDraws>(),
    fixed<kOtherDraws>(CMD_MJ_GAME_PLAY_Xitong_Fapai_Dipai_To_User_Data_Info_Other::kSeveralCommand),
    list<CMD_MJ_GAME_PLAY_Xitong_Fapai_DuozhangPai_To_Self,
         &Table::OnReaded_MJ_GAME_PLAY_Xitong_Fapai_DuozhangPai_To_Self>(),
    fixed<&Table::Set_Readed_Left_System_Dipai_Count_Info>(),
    {CMD_MJ_GAME_User_Guo_Action::kCommand, readPass},
    fixed<&Table::OnReaded_PengPai_Action_Msg>(),
    fixed<&Table::OnReaded_GangPai_Action_Msg>(),
    fixed<&Table::OnReaded_Eat_Action_Msg>(),

    // The end of a hand
    fixed<&Table::OnReaded_HuPai_Action_Msg>(),
    fixed<&Table::OnReaded_GAME_End_Normal_Finish_Msg>(),
    fixed<&Table::OnReaded_GAME_End_Liuhu_Exit_Msg>(),
    fixed<&Table::Set_Readed_ZhuaNiao_Msg>(),
    list<MJ_GAME_All_User_ZongChengji_Data_Response, &Table::Set_Readed_Game_End_ZongChengji_Data>(),
    marker<CMD_MJ_GAME_Special_Hupai_Tip_Start,
           &Table::On_GAME_Event_Game_End_All_User_Special_Hupai_Gane_Tip_Info_Start>(),
    {MJ_GAME_End_Per_User_Special_Hupai_Gane_Tip_Detail_Mingxi_Info::kCommand, readSummary},

    // The room
    fixed<&Table::OnReadUserItemInfo>(MJ_GameTable_USerItemInfo::kRefreshCommand),
    {CMD_MJ_GAME_User_Money_List::kCommand, readScores},
    fixed<&Table::OnReadedPer_User_Mairu_Left_JifenPai_Info_Detail_Data>(),
    fixed<&Table::Set_Readed_Shenqing_Jiesan_Room_All_Info_Status_Response>(),
    marker<CMD_MJ_GAME_Guize_Beishu_Tip_Start, &Table::On_Room_Guize_Beishu_Tip_Info_start>(),
    {CMD_MJ_GAME_Guize_Beishu_Tip_Detail::kCommand, readRuleLine},
    marker<CMD_MJ_GAME_Guize_Beishu_Tip_End, &Table::On_Room_Guize_Beishu_Tip_Info_End>(),
    list<CMD_MJ_GAME_Support_Hupai_Fangshi_List, &Table::Set_Readed_Support_Hupai_Fangshi_List>(),
};

}  // namespace

// Returns true only if the sub code has an entry and that entry found its record whole. An unknown
// code and a short payload both give false, so the caller cannot tell them apart.
bool MJNetTableInfo::readGamePlayRecord(uint16_t sub, ByteView payload) {
    // The main code is fixed here, so an entry with any other main code would never be found.
    const auto* reader = std::ranges::find(kReaders, CMD_Command{kMainGamePlay, sub}, &Reader::command);
    // The end test has to stand first, since it keeps a code without an entry from being
    // dereferenced.
    return reader != std::end(kReaders) && reader->read(*this, payload);
}
