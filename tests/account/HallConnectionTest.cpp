/*
 * Checks how ZJHUserInfoLogicManager treats packets from the main hall. A test hands a packet to
 * the fake `hall` server, lets `pump()` deliver it, and then looks at what a registered listener
 * was told, what the player's data and the manager's stores now hold, and what the client sent
 * back or asked of Java. HallConnection starts from a signed-in player, HallBeforeLogon from a
 * client that has not logged on. The managers are singletons, so packets sent earlier in a test
 * shape the state that later ones are compared with.
 */
#include "account/hall/ZJHUserInfoLogicManager.h"
#include "account/messages/BroadcastWordMsgManager.h"
#include "account/user/CUserInfoManager.h"
#include "app/TDInvFileUtils.h"
#include "app/ZJHGLobalData.h"
#include "engine/platform/Format.h"
#include "tests/support/SignedInTest.h"

namespace {

using engine::format;
using testing::ElementsAre;
using testing::IsEmpty;

// An id other than the player's, for packets about somebody else.
constexpr uint32_t kStranger = 42;

ZJHUserInfoLogicManager& manager() {
    return *ZJHUserInfoLogicManager::GetInstance();
}

// Writes each event down as a short word with its arguments. Entries are joined without a
// separator, so an event raised twice, or an unexpected second one, spoils the comparison with a
// single expected entry.
struct HallDiary final : IZJHUserInfoLogicManagerListner {
    HallDiary() { manager().RegeistCommonEventSink(this); }

    void OnMainhallLoginInSuccessEvent() override { heard += "logon"; }
    void OnSendFriendGiftSucess(uint32_t a, uint32_t b, int c, int d) override {
        heard += format("gift %u %u %d %d", a, b, c, d);
    }
    void OnRecvBroadcastMsg(bool system, const std::string& text) override { heard += (system ? "all " : "") + text; }
    void OnRecvTradeFastGoumaiSuccessMsg(uint32_t a, int b, int c) override {
        heard += format("bought %u %d %d", a, b, c);
    }
    void OnRecvCongBaOtherUserSuccessMsg() override { heard += "admired"; }
    void On_Refresh_User_JifenPai_Count() override { heard += "cards"; }
    // The pointer is noted only as present or absent; what it points to is not compared.
    void OnRecvCommon_PayResult_Response_Addtional_Success(int a, int b, int c, int d, void* extra) override {
        heard += format("paid %d %d %d %d%s", a, b, c, d, extra ? " extra" : "");
    }
    void OnUserCenterDetailInfoGet() override { heard += "details"; }
    void OnUserVipJipaiQiPurseCountAddtionData() override { heard += "counter"; }
    void OnUserInfoLogicManager_LibaoDataChangeEvent() override { heard += "pack"; }
    void OnUserMoreGameShowTipData() override { heard += "more"; }
    void OnUserQDSigned_Data_Cur_Year_Month_Day_Info_Response() override { heard += "calendar"; }
    void OnUser_Qitian_Sign_Response() override { heard += "signed"; }
    void OnGetPochanpuzhu(int amount) override { heard += format("subsidy %d", amount); }
    void OnGetPochanpuzhuFailed(int reason) override { heard += format("refused %d", reason); }
    void On_Server_Response_TuiguanYuuan_Need_Input_Data() override { heard += "promoter"; }

    std::string heard;
};

class HallConnection : public SignedInTest {
protected:
    /// Delivers one packet and returns what the listener heard of it.
    std::string tell(CMD_Command command, ByteView payload = {}) {
        // Without this the result would also hold what earlier packets raised.
        diary.heard.clear();
        hall.send(command, payload);
        pump();
        return diary.heard;
    }

    // Packet {45, 104} makes the client drop its link, which is confirmed before a new one is
    // requested. The last pump lets the new link come up and carry whatever the client sends on
    // it.
    void reconnect() {
        tell({45, 104});
        EXPECT_FALSE(hall.hasClient());
        manager().EnsureConnectFindMainHallServer();
        pump();
    }

    HallDiary diary;
};

// The first reconnect must replay the logon from the stored login; after ClearLoginInfo the link
// still opens, but nothing is sent on it.
TEST_F(HallConnection, LogsOnAgainOnEveryLinkUntilTheLogout) {
    const std::string longAccount(40, 'a');
    player().SetAccount(longAccount);
    reconnect();
    // The account has 32 bytes, from 4 up to the password at 36, so only the first 32 of its 40
    // letters are sent. Three numbers at 132 complete the 144 bytes.
    Payload replay = Payload(144).i32(0, kUserId).text(4, longAccount.substr(0, 32)).text(36, kPassword);
    EXPECT_EQ(hall.take({45, 186}), replay.text(68, kDeviceId).i32s(132, {1, kChannelId, 3}));

    CUserInfoManager::GetInstance()->ClearLoginInfo();
    reconnect();
    // One link from signing in and one from each of the two reconnects.
    EXPECT_EQ(hall.linkCount(), 3);
    EXPECT_THAT(hall.packets(), IsEmpty());
}

// The single value 99 proves three things at once: the room service's packet with 98 was not
// relayed, the hall's packet was, and nothing came after the relay was taken out.
TEST_F(HallConnection, RelaysOnlyItsOwnEventsAndAfterHandlingThem) {
    struct Relay final : INetWorkEventSink {
        int OnNetWorkEvent(const NetWorkEventData&) override {
            // Reads the player's count instead of the event, so the value shows whether the
            // manager had already applied the packet when it relayed it.
            cardsSeen.push_back(CUserInfoManager::GetInstance()->GetLoginedUser()->GetJifenPai());
            return 1;
        }
        std::vector<int> cardsSeen;
    } relay;
    manager().RegeistNetWorkEventSink(&relay);
    connectRoomService();
    roomService.send({54, 891}, Payload::words({kUserId, 98}));
    tell({54, 891}, Payload::words({kUserId, 99}));
    manager().UnRegeistNetWorkEventSink(&relay);
    tell({45, 102});
    EXPECT_THAT(relay.cardsSeen, ElementsAre(99));
}

// Each of the two listeners removes the other when called. Whichever the manager reaches first,
// the other must stay silent, so the test checks the sum of the calls and does not depend on the
// order of the set.
TEST_F(HallConnection, AListenerRemovedDuringARaiseHearsNothingOfIt) {
    struct Rival final : IZJHUserInfoLogicManagerListner {
        void OnMainhallLoginInSuccessEvent() override {
            ++heard;
            manager().UnRegeistCommonEventSink(rival);
        }
        Rival* rival = nullptr;
        int heard = 0;
    } first, second;
    first.rival = &second;
    second.rival = &first;
    manager().RegeistCommonEventSink(&first);
    manager().RegeistCommonEventSink(&second);
    // Taken by value before the raise, to show that a removal changes the manager's own set and
    // not a copy handed out earlier.
    const auto before = manager().GetCommonEventSinkMap();

    EXPECT_EQ(tell({45, 102}), "logon");
    EXPECT_EQ(first.heard + second.heard, 1);
    EXPECT_TRUE(before.contains(&first) && before.contains(&second)) << "the copy stays as it was";
    EXPECT_EQ(manager().GetCommonEventSinkMap().size(), before.size() - 1);
}

// Each row holds the shortest payload that its command accepts and the entry that it must cause.
// For {55, 231} the third word gives a text length of 4, so 16 bytes are needed and 15 are
// ignored. For {58, 561} the listener gets the words at 20, 16, 36 and 40, in that order. The "%s"
// row shows that received text is not used as a format.
TEST_F(HallConnection, TellsListenersOfWholeMessagesOnly) {
    const struct {
        CMD_Command command;
        Payload shortest;
        std::string heard;
    } cases[] = {
        {{45, 102}, Payload(), "logon"},
        {{54, 212}, Payload(212), "details"},
        {{54, 441}, Payload(88), "pack"},
        {{54, 461}, Payload(72), "counter"},
        {{54, 484}, Payload(20).i32(4, 500), "subsidy 500"},
        {{54, 487}, Payload(), "refused 0"},
        {{54, 611}, Payload(120), "more"},
        {{54, 881}, Payload(52).i32s(32, {3, 9, 4, 7}), "calendar"},
        {{54, 891}, Payload::words({kUserId, 1}), "cards"},
        {{54, 1011}, Payload(12), "signed"},
        {{54, 1319}, Payload(32), "promoter"},
        {{55, 211}, Payload::words({1, 2, 3, 4, 5}), "gift 1 2 3 4"},
        {{55, 231}, Payload::words({2, 0, 4}).text(12, "news"), "all news"},
        {{55, 315}, Payload(76).text(12, "a").text(44, "123456"), "a:我在房间号:123456,快来和我一起游戏吧!"},
        {{55, 319}, Payload(76).text(12, "b").text(44, "%s"), "b:我在房间号:%s,快来和我一起游戏吧!"},
        {{58, 302}, Payload::words({1, 2, 3}), "bought 1 2 3"},
        {{58, 561}, Payload(208).i32s(16, {1, 2, 3, 4, 5, 6, 7}), "paid 2 1 6 7"},
        {{72, 231}, Payload(), "admired"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heard);
        // A command that is accepted without a payload has no shorter form to try.
        if (c.shortest.size() > 0) {
            EXPECT_EQ(tell(c.command, Payload(c.shortest).resize(c.shortest.size() - 1)), "");
        }
        EXPECT_EQ(tell(c.command, c.shortest), c.heard);
    }
    // The reason is the second word; the empty payload in the table was reported as reason 0.
    EXPECT_EQ(tell({54, 487}, Payload::words({0, 6})), "refused 6");
    // Left over from the table: the word at 32 was the count 3, and the days follow in the order
    // received, not sorted.
    EXPECT_THAT(manager().signInCalendar().signedDays, ElementsAre(9, 4, 7));
    // The first word of the {55, 231} row.
    EXPECT_EQ(BroadcastWordMsgManager::GetInstance()->GetTopDispalySystemBroadcastMsgData()->maxShowings, 2);
}

// Writes impossible lengths into the length field of four commands; each packet must be dropped
// whole. As a count of four-byte items, 0x40000000 would come to 2^32 bytes, which wraps to 0 in
// 32 bits, so a check made after such a multiplication would let it through.
TEST_F(HallConnection, IgnoresLengthsThatThePayloadDoesNotHold) {
    const std::pair<CMD_Command, size_t> lengthFields[] = {
        {{54, 251}, 0}, {{54, 881}, 32}, {{54, 1198}, 12}, {{55, 231}, 8}};
    for (const auto& [command, offset] : lengthFields) {
        for (const int length : {-1, INT32_MIN, INT32_MAX, 0x40000000}) {
            EXPECT_EQ(tell(command, Payload().text(0, std::string(60, 'x')).i32(offset, length)), "");
        }
    }
    // Not all effects reach the listener, so the stored tip and the picture download are checked
    // as well.
    EXPECT_EQ(manager().GetAndClearClientTipWord(), "");
    EXPECT_THAT(java.callsTo("JNIDownloadUserHeadImgFile"), IsEmpty());
}

// Sends each packet first for the stranger, which must change nothing, and then for the player.
// The rows build on each other, so their order matters: {54, 264} sets 5, 6 and 7 but keeps the 3
// room cards and the property of 4 from the two rows before it. The 12 in the first row is what
// the player had after signing in.
TEST_F(HallConnection, BalancesChangeForTheOwnIdOnly) {
    const auto balances = [&] {
        int lastProperty = 0;
        manager().HasReadedPropertyCount(9, lastProperty);
        return format("%u %d %d %d %d", player().getMoney(), player().getDiamondCount(), player().GetDuihuanQuanCount(),
                      player().GetJifenPai(), lastProperty);
    };
    struct {
        CMD_Command command;
        Payload payload;
        std::string after;  ///< Money, diamonds, tickets, room cards and the tenth property.
    } cases[] = {
        {{54, 261}, Payload::words({0, 1}), "1 0 0 12 0"},
        {{54, 231}, Payload::words({0, 2}), "1 2 0 12 0"},
        {{54, 891}, Payload::words({0, 3}), "1 2 0 3 0"},
        {{54, 221}, Payload().i32(40, 4), "1 2 0 3 4"},
        {{54, 264}, Payload::words({0, 5, 6, 7}), "5 6 7 3 4"},
        {{58, 472}, Payload().i32s(48, {8, 9}), "9 6 7 3 8"},
        {{58, 561}, Payload(208).i32s(16, {10, 11, 12}), "10 11 7 12 8"},
        {{54, 212}, Payload().i32s(8, {13, 14, 15}).text(28, "新名").i32(208, 16), "13 14 15 12 16"},
    };
    // Not const, because the id is written into the row's own payload; the second write replaces
    // the stranger's id with the player's.
    for (auto& c : cases) {
        const std::string before = balances();
        tell(c.command, c.payload.i32(0, kStranger));
        EXPECT_EQ(balances(), before);
        tell(c.command, c.payload.i32(0, kUserId));
        EXPECT_EQ(balances(), c.after);
    }
    EXPECT_EQ(player().getNickName(), "新名");
    // A count for somebody else must not raise the event either.
    EXPECT_EQ(tell({54, 891}, Payload::words({kStranger, 1})), "");

    // A plain 32-bit difference of these two extremes would overflow, in either order. The count
    // left for the day has to come out as 0.
    tell({54, 478}, Payload::words({INT32_MAX, INT32_MIN}));
    EXPECT_EQ(player().GetCurDayPoChanLeftCount(), 0);
}

// A picture for another id is still downloaded, but the player's sex and picture address change
// only when the packet carries the player's own id.
TEST_F(HallConnection, AnotherUsersPictureDoesNotBecomeThePlayers) {
    const auto picture = [](uint32_t id) { return Payload::words({id, 0, 0, 10}).text(16, "http://a/1"); };
    tell({54, 1198}, picture(kStranger));
    EXPECT_EQ(player().getSex(), 1);
    EXPECT_EQ(player().GetHeadImgURL(), "");
    EXPECT_EQ(java.callsTo("JNIDownloadUserHeadImgFile").back(),
              (RecordingJava::Arguments{"http://a/1", static_cast<int>(kUserId)}));

    tell({54, 1198}, picture(kUserId));
    EXPECT_EQ(player().getSex(), 0);
    EXPECT_EQ(player().GetHeadImgURL(), "http://a/1");
    EXPECT_EQ(java.callsTo("JNIDownloadUserHeadImgFile").back(), (RecordingJava::Arguments{"http://a/1", 100001}));
}

TEST_F(HallConnection, NoticesKeepTheirFirstVersion) {
    // The word at 8 is the length of the body at 48, here 4, and the word at 12 is the kind.
    const auto announcement = [](int id, const char* title) {
        return Payload::words({id, 0, 4, 11}).text(16, title).text(48, "body");
    };
    tell({54, 150}, announcement(8, "first"));
    tell({54, 150}, announcement(8, "second"));
    // 51 bytes hold three of the four body bytes, so notice 9 is dropped and 8 remains the newest.
    tell({54, 150}, announcement(9, "cut").resize(51));
    // Unlike a cut body, a negative length does not cost the notice its place: it is stored with
    // empty content. Its id is below 8, so the newest does not change.
    tell({54, 150}, announcement(3, "lower").i32(8, -5));
    const GongGaoXini& newest = *manager().GetLastIDGongGao();
    EXPECT_EQ(format("%d %s %s", newest.kind, newest.title.c_str(), newest.content.c_str()), "11 first body");
    EXPECT_EQ(manager().GetGongaoById(3)->content, "");

    tell({54, 161}, Payload::words({1, 0, 0, 1, 2}).text(52, "text").text(84, "ex"));
    // Repeats id 1 with nothing else filled in; the text and extra of the first packet must
    // survive.
    tell({54, 161}, Payload(84).i32(0, 1));
    tell({54, 173}, Payload(84).i32(0, 2));
    ZJHUserInfoLogicManager::ItemsById flagged, unflagged;
    manager().GetMessageCenterData(flagged, unflagged);
    EXPECT_EQ(flagged.at(1).text + flagged.at(1).extra, "textex");
    EXPECT_THAT(unflagged, IsEmpty());
}

// Follows four kinds of packet into the places where their values are kept: the global
// configuration, the address list, a file and the gift pack store.
TEST_F(HallConnection, KeepsPromoterStateAddressesLoginTypesAndGiftPacks) {
    tell({54, 1319}, Payload::words({0, 11, 12, 13, 14, 0, 0, 0}));
    const ZJHGLobalData& config = *ZJHGLobalData::GetInstace();
    EXPECT_THAT((std::array{config.m_bound_tuiguangyuan_id, config.m_tuiguangyuan_need_input, config.m_show_shangcheng,
                            config.m_tuiguangyuan_para}),
                ElementsAre(11, 12, 13, 14));

    tell({54, 1214}, Payload(44).i32(0, kStranger).text(4, "10.0.0.1"));
    EXPECT_EQ(manager().GetServerResponsedIPByUser(kStranger), "10.0.0.1");

    // The file holds the four received words, then the player's id and two zero words.
    tell({45, 587}, Payload::words({5, 6, 0, 0}));
    EXPECT_EQ(TDInvFileUtils::getFileBufByName("server_config_login_wx_auto_type.dat"),
              Payload::words({5, 6, 0, 0, kUserId, 0, 0}).bytes());

    // The stored pack is not a plain copy: 6 and 7 change places, and the received 12 does not
    // appear. After OnPurseFinish for pack 70 there is none left for GetFirstSuijiLibaoData to
    // return.
    tell({54, 441}, Payload::words({70, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}).resize(88));
    manager().OnPurseFinish(33, 70);
    EXPECT_THAT(manager().GetLibaoDataByID(70)->words, ElementsAre(70, 1, 2, 3, 4, 5, 7, 6, 8, 9, 10, 11, 0, 1, 0));
    EXPECT_EQ(manager().GetFirstSuijiLibaoData(), nullptr);
}

// The first id offered is reported and saved through Java. Once Java returns a saved id, a
// different offer must change neither the report nor what is saved, hence the single save call.
TEST_F(HallConnection, ReportsTheDeviceUnderTheFirstIdThatItWasGiven) {
    const auto report = [](const char* uuid) {
        // Date and time are sent as decimal digits: 20260314 and 123000 stand for 2026-03-14
        // 12:30:00.
        return Payload().i32(0, kUserId).text(36, kDeviceId).text(68, uuid).i32s(120, {20260314, 123000});
    };
    tell({54, 945}, Payload(56).text(4, "first"));
    EXPECT_EQ(hall.take({54, 955}), report("first"));

    java.answer("JniGetSavedFangShuaUUID", "first");
    tell({54, 945}, Payload(56).text(4, "second"));
    EXPECT_EQ(hall.take({54, 955}), report("first"));
    EXPECT_THAT(java.callsTo("JniSaveSaveFangShuaUUID"), ElementsAre(RecordingJava::Arguments{"first"}));
}

using HallBeforeLogon = OnlineTest;

// With no login stored, the link opens but the client sends nothing. Of the three packets only
// {58, 561} reaches the listener, even with all its numbers zero.
TEST_F(HallBeforeLogon, DropsThePlayersMessagesButNotChatOrTrade) {
    HallDiary diary;
    manager().EnsureConnectFindMainHallServer();
    pump();
    hall.send({54, 484}, Payload(20));
    hall.send({58, 472}, Payload(56));
    hall.send({58, 561}, Payload(208));
    pump();
    EXPECT_EQ(diary.heard, "paid 0 0 0 0");
    EXPECT_THAT(hall.packets(), IsEmpty());
}

TEST_F(HallBeforeLogon, TheAddressFileIsReadAtStartAndRewrittenUpToItsLimit) {
    const std::string fullAddress(20, 'h');
    // An entry takes 28 bytes: the id, 20 bytes of address and the port. This address fills its
    // field, leaving no zero byte to end it, so reading has to stop at the field's end.
    const Payload entry = Payload().i32(0, 2661).text(4, fullAddress).i32(24, 80);
    // One entry and two stray bytes, which must be ignored. The file is written before the test
    // first uses the manager, which is never told to load it.
    TDInvFileUtils::saveFileBuf(Payload(entry).resize(30).bytes(), "severipport.dat");
    std::string address;
    int port = 0;
    EXPECT_TRUE(manager().Find_MaJiang_PrivateChang_Sevice_Ip_Port(address, port));
    EXPECT_EQ(address, fullAddress);
    EXPECT_FALSE(manager().Find_MaJiang_Yuyin_Sevice_Ip_Port(address, port));

    for (int id = 1; id <= 146; ++id) {
        manager().AddServerIDAddrssInfo(id, "", "host", id);
        manager().SaveServerAddressIPPortInfo();
    }
    const Bytes file = TDInvFileUtils::getFileBufByName("severipport.dat").value();
    // With 2661 there are 147 addresses, which would take 4116 bytes. The file stops at 146 of
    // them, 146 * 28 = 4088, and 2661 is still the last.
    EXPECT_EQ(file.size(), 4088u);
    EXPECT_EQ(Payload(ByteView(file).last(28)), entry);
}

}  // namespace
