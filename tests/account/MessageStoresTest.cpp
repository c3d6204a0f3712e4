/*
 * Tests the stores behind broadcasts, invitations and friend chat. The first two are filled
 * directly, the chat through packets and its own methods. The stores limit or deduplicate what
 * they take in, and they hand out pointers to their own entries, so a change made through such a
 * pointer, or by a later acknowledgement, shows on both sides.
 */
#include "account/messages/BroadcastWordMsgManager.h"
#include "account/messages/ChatMsgDataManager.h"
#include "tests/support/SignedInTest.h"

namespace {

TEST(Broadcasts, TheNewestWithShowingsLeftIsChosenAmongTheLastTwenty) {
    BroadcastWordMsgManager& store = *BroadcastWordMsgManager::GetInstance();
    store.OnRecvedSystemBroadcastMsg("", "dropped", 9);
    store.OnRecvedSystemBroadcastMsg("", "older", 1);
    store.OnRecvedSystemBroadcastMsg("", "newer", 2);
    store.OnRecvedSystemBroadcastMsg("", "never", 0);
    // These bring the total to 21, one more than is kept, so "dropped" falls out although it has
    // the most showings left.
    for (int i = 0; i < 17; ++i) store.OnRecvedUserBroadcastMsg(1, "ann", "hello");

    std::vector<std::string> shown;
    while (BroadcastMsgData* next = store.GetTopDispalySystemBroadcastMsgData()) {
        shown.push_back(next->text);
        // The caller counts the showings on the stored entry itself; without this the same message
        // would be returned for ever.
        ++next->showings;
    }
    EXPECT_THAT(shown, testing::ElementsAre("newer", "newer", "older"));
}

// The third argument identifies an invitation: two with "0" leave one entry, despite their
// different values. Ids "0" to "50" are then 51, so the oldest goes and 1 is in front.
TEST(Invitations, AreFiftyAtMostAndReplaceTheirOlderSelves) {
    BroadcastWordMsgManager& store = *BroadcastWordMsgManager::GetInstance();
    store.AddNewDevuvChangInvitePlayTogetherData(-1, "", "0");
    store.AddNewDevuvChangInvitePlayTogetherData(-2, "", "0");
    EXPECT_EQ(store.GetRecvedInviteDevuvCahngeGamePlayDataList().size(), 1u);

    for (int i = 0; i <= 50; ++i) store.AddNewDevuvChangInvitePlayTogetherData(i, "", std::to_string(i));
    const auto invitations = store.GetRecvedInviteDevuvCahngeGamePlayDataList();
    EXPECT_EQ(invitations.size(), 50u);
    EXPECT_EQ(invitations.front().value, 1);
}

using FriendChat = SignedInTest;

TEST_F(FriendChat, AReceivedMessageIsAcknowledgedEachTimeAndStoredOnce) {
    ChatMsgDataManager& chat = *ChatMsgDataManager::GetInstance();
    // The bytes of 0x04030201, lowest first, are month 1, day 2, hour 3 and minute 4; the 5 after
    // them is the second. The 2 at 32 is the length of the text.
    const Payload message = Payload::words({31, 2, kUserId, 5, 0, 2026, 0x04030201, 5, 2}).text(36, "hi");
    // Holds one of the two text bytes. Like the negative length below, it is neither stored nor
    // acknowledged.
    hall.send({55, 207}, Payload(message).resize(37));
    hall.send({55, 207}, Payload(message).i32(32, -1));
    hall.send({55, 207}, message);
    hall.send({55, 207}, message);
    pump();

    EXPECT_EQ(hall.received({55, 208}), std::vector(2, Payload::words({31, 2, kUserId})));
    const auto stored = chat.RefreshGetTargetUserChatData(2);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->GetDisplayContent(), "hi");
    EXPECT_EQ(stored[0]->GetTimeStr(), "2026-01-02 03:04:05");
    EXPECT_TRUE(chat.CheckHasUnreadedMsg());
    stored[0]->OnViewDispalyed();
    EXPECT_FALSE(chat.CheckHasUnreadedMsg());
}

TEST_F(FriendChat, AnOwnMessageIsHandedOutOnceAndMarkedByItsOwnAcknowledgement) {
    ChatMsgDataManager& chat = *ChatMsgDataManager::GetInstance();
    const ChatMsgItemData* first = chat.AddNewSendWord(kUserId, 2, "one");
    const ChatMsgItemData* second = chat.AddNewSendWord(kUserId, 2, "two");
    // Handing out empties the list of messages to send, but the messages stay in the store, where
    // the acknowledgement still finds them.
    EXPECT_EQ(chat.GetToSendServerMsgListAndRemove(2).size(), 2u);
    EXPECT_TRUE(chat.GetToSendServerMsgListAndRemove(2).empty());

    // The key picks out the second message, which also takes the server's time: 0x0101 gives month
    // 1 and day 1, with hour and minute 0. The first keeps its local time and stays unconfirmed.
    hall.send({55, 206}, Payload::words({second->signKey, kUserId, 2, 2027, 0x0101, 0}));
    pump();
    EXPECT_FALSE(first->done);
    EXPECT_EQ(first->GetTimeStr(), "2026-03-14 12:30:00");
    EXPECT_TRUE(second->done);
    EXPECT_EQ(second->GetTimeStr(), "2027-01-01 00:00:00");
}

}  // namespace
