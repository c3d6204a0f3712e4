/*
 * Checks who hears text chat and voice messages on a server that runs inside the test. Each person
 * holds two connections opened under one name, one for the table and one for voice. A voice
 * message takes an announcement with its size, then its pieces, then an end packet. The tests send
 * these in right and wrong ways and look at what each client received.
 */
#include "tests/support/GameTest.h"
#include "tests/support/InProcessServer.h"
#include "tests/support/RoomPlayer.h"

using namespace localserver;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Person {
    Person(Server& server, const std::string& name) : table(server, name), voice(server, Port::Voice) {
        voice.logOnAs(name);
        // Drops the packets of the log-on, so later checks for an empty voice inbox see just what
        // the test caused.
        voice.forgetPackets();
    }

    RoomPlayer table;
    WireClient voice;
    const uint32_t id = table.user.id;
};

/// Ann and Bob share a table; Eve sits nowhere.
class TalkServicesTest : public GameTest {
protected:
    static Options forTwo() {
        Options options = InProcessServer::testOptions();
        options.players = 2;
        return options;
    }

    void SetUp() override {
        ann.table.create({32, 2, 4, 4, 2, 0x8, 3});
        bob.table.join(ann.table.room()->number());
    }

    // The words from byte 32 are INT32_MAX, then Bob, Eve, Ann and Bob again. The list thus names
    // someone from outside the table, the speaker and a duplicate, yet one copy for Bob is all
    // that may come of it.
    Payload announce(uint32_t sender, int size, int index = 1) const {
        return Payload(52).i32s(0, {sender, 9, index, 1, size}).i32s(32, {INT32_MAX, bob.id, eve.id, ann.id, bob.id});
    }
    Payload piece(int offset, const std::string& data) const {
        return Payload(36 + data.size()).i32s(0, {ann.id, 9, 1, offset}).i32(28, data.size()).text(32, data);
    }
    Payload fileEnd() const { return Payload(28).i32s(0, {ann.id, 9, 1, 1}); }

    // Declared before the people so that it is built first and destroyed last.
    InProcessServer server{forTwo()};
    Person ann{server, "ann"}, bob{server, "bob"}, eve{server, "eve"};
};

TEST_F(TalkServicesTest, ChatStaysAtItsTableAndWithinItsLimits) {
    eve.table.request({101, 18}, Payload(60).text(0, "hello"));
    eve.table.request({101, 19}, Payload::words({2, 1}));
    ann.table.request({101, 18}, Payload(60));
    ann.table.request({101, 19}, Payload::words({1, 1}));
    ann.table.request({101, 18}, Payload().text(0, std::string(60, 'a')));

    // Exactly one packet may arrive: Eve's line and Ann's blank one are not passed on, and 50 of
    // the 60 letters remain.
    EXPECT_THAT(bob.table.received({77, 106}), ElementsAre(Payload(64).i32(0, ann.id).text(4, std::string(50, 'a'))));
    EXPECT_EQ(bob.table.count({77, 107}) + eve.table.count({77, 106}), 0u);
}

TEST_F(TalkServicesTest, OnlyTheSpeakerAddsToAMessageAndOnlyTheTableHearsIt) {
    eve.voice.send({155, 281}, announce(ann.id, 4));
    ann.voice.send({155, 281}, announce(ann.id, 4));
    EXPECT_EQ(ann.voice.take({155, 322}), Payload(32).i32s(0, {ann.id, 9, 1}));
    // The payload names Ann as the speaker, so only the connection shows that Eve sent it.
    eve.voice.send({155, 285}, piece(0, "evil"));
    eve.voice.send({155, 289}, fileEnd());
    EXPECT_THAT(eve.voice.packets(), IsEmpty());

    ann.voice.send({155, 285}, piece(0, "good"));
    ann.voice.send({155, 289}, fileEnd());
    EXPECT_EQ(ann.voice.take({155, 291}), Payload::words({ann.id, 9, 1, 0, 0, 4, 0}));
    EXPECT_EQ(ann.voice.take({155, 344}), Payload(28).i32s(0, {ann.id, 9, 1}));
    EXPECT_THAT(bob.voice.received({155, 285}), ElementsAre(piece(0, "good")));
    EXPECT_THAT(ann.voice.packets(), IsEmpty());
    EXPECT_THAT(eve.voice.packets(), IsEmpty());
}

TEST_F(TalkServicesTest, AMessageThatIsNotAsAnnouncedIsRefused) {
    eve.voice.send({155, 281}, announce(eve.id, 4));
    EXPECT_TRUE(eve.voice.take({155, 311}));

    // In turn: an empty message, a size of 20481, more bytes than announced, a start at offset 1
    // instead of 0, and 3 bytes where 4 were announced.
    const std::pair<int, Payload> cases[] = {
        {0, piece(0, "")},    {20481, piece(0, "x")}, {4, piece(0, "too long")},
        {4, piece(1, "gap")}, {4, piece(0, "cut")},
    };
    for (const auto& [size, sent] : cases) {
        ann.voice.send({155, 281}, announce(ann.id, size));
        ann.voice.send({155, 285}, sent);
        ann.voice.send({155, 289}, fileEnd());
        EXPECT_TRUE(ann.voice.take({155, 311})) << testing::PrintToString(sent);
    }

    // Announcements do not pile up: the oldest is dropped.
    for (int index = 1; index <= 5; ++index) ann.voice.send({155, 281}, announce(ann.id, 4, index));
    // Piece and end packet carry index 1, the first of the five announcements, which is the one
    // dropped.
    ann.voice.send({155, 285}, piece(0, "late"));
    ann.voice.send({155, 289}, fileEnd());
    EXPECT_THAT(bob.voice.packets(), IsEmpty());
}

}  // namespace
