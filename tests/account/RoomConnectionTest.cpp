/*
 * Tests the link that DevuvMJManager keeps to the room service, with scripted servers on the other
 * side. One test covers connecting and logging on, the other what arriving messages may change in
 * the player and the picture addresses. Each batch of server messages is followed by pump() before
 * the state is checked.
 */
#include "account/DevuvMJManager.h"
#include "account/hall/ZJHUserInfoLogicManager.h"
#include "account/user/CUserInfoManager.h"
#include "tests/support/SignedInTest.h"

namespace {

using RoomConnection = SignedInTest;

DevuvMJManager& rooms() {
    return *DevuvMJManager::GetInstance();
}

TEST_F(RoomConnection, LogsOnOncePerLinkAndFollowsAChangedAddress) {
    const std::string fullPassword(32, 'p');
    player().setPassword(fullPassword);
    const Payload logon = Payload(80).i32(0, kUserId).text(8, fullPassword).text(40, kDeviceId).i32(72, 1);
    EXPECT_FALSE(rooms().CheckServerReadHeadImgUrlByUserId(5));
    rooms().EnsureConnectFindServer();
    rooms().EnsureConnectFindServer();
    pump();
    EXPECT_EQ(roomService.received({55, 41}), std::vector{logon});

    ScriptedServer moved;
    // With a new address for server 2661, the next ensure call has to give up the open link and
    // log on again at the new place.
    ZJHUserInfoLogicManager::GetInstance()->AddServerIDAddrssInfo(2661, "", moved.host(), moved.port());
    rooms().EnsureConnectFindServer();
    pump();
    EXPECT_FALSE(roomService.hasClient());
    EXPECT_EQ(moved.received({55, 41}), std::vector{logon});
}

TEST_F(RoomConnection, KeepsSeatRoomCardsAndPictureAddressesCurrent) {
    connectRoomService();
    rooms().SetCurrentInMJGameTable(true);
    EXPECT_TRUE(rooms().CheckServerReadHeadImgUrlByUserId(5));
    EXPECT_EQ(roomService.take({101, 588}), Payload::words({5}));
    // The address has 10 characters, so a stated length of 11 reaches past the end of the message
    // and -1 is impossible. Both are ignored below, and 10 is accepted.
    const auto picture = [](int length) { return Payload::words({5, 0, length}).text(12, "http://a/5"); };

    // Nothing in this batch may take effect: 55/84 comes over the hall link, and 55/116 names
    // another user or lacks its eighth byte.
    hall.send({55, 84});
    roomService.send({55, 116}, Payload::words({5, 1}));
    roomService.send({55, 116}, Payload::words({kUserId, 1}).resize(7));
    roomService.send({77, 1266}, picture(11));
    roomService.send({77, 1266}, picture(-1));
    pump();
    EXPECT_TRUE(rooms().Get_IS_MJ_In_Game_Table());
    EXPECT_EQ(player().GetJifenPai(), kRoomCards);
    EXPECT_EQ(CUserInfoManager::GetInstance()->Get_Other_User_Face_Img_Url(5), "");

    roomService.send({55, 84});
    roomService.send({55, 116}, Payload::words({kUserId, 1}));
    roomService.send({77, 1266}, picture(10));
    pump();
    EXPECT_FALSE(rooms().Get_IS_MJ_In_Game_Table());
    EXPECT_EQ(player().GetJifenPai(), 1);
    EXPECT_EQ(CUserInfoManager::GetInstance()->Get_Other_User_Face_Img_Url(5), "http://a/5");
}

}  // namespace
