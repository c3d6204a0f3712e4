/*
 * Logs clients on to a server inside the test process and checks the packets, web replies and
 * connections that follow. The fixture stops the clock, starts the server and connects one client
 * to the hall. logOn() returns the user record, from which the tests take the id at 0, the
 * password at 20 and the nickname at 84 for their next requests. Later tests turn to the web host,
 * bad input, a client that does not read, and timers.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "localserver/hall/HallService.h"
#include "tests/support/InProcessServer.h"
#include "tests/support/WireClient.h"

using namespace localserver;
using namespace testing;

namespace {

constexpr CMD_Command kWeChatLogon{45, 301}, kRepeatedLogon{45, 186}, kServiceLogon{55, 41};
constexpr CMD_Command kUserRecord{45, 267}, kRefusal{45, 261}, kConfirmation{45, 271};

class LoginServiceTest : public Test {
protected:
    // With the clock stopped, work put off with after() waits until a test advances the time,
    // however slow the machine is.
    LoginServiceTest() { engine::Clock::stopAt(std::chrono::seconds(1773491400)); }

    /// The user record of the reply.
    static Payload logOn(WireClient& client, const std::string& unionId, const std::string& nickname = "阿明") {
        client.send(kWeChatLogon, Payload(264).text(116, unionId).text(166, nickname));
        return client.take(kUserRecord).value_or(Payload());
    }

    // Declared before the client, which needs it for its construction and is destroyed first.
    std::optional<InProcessServer> server{std::in_place};
    WireClient hall{*server, Port::Hall};
};

TEST_F(LoginServiceTest, ALogonBringsTheUserTheAddressesAndTheHallsNewsBeforeItsConfirmation) {
    const Payload user = logOn(hall, "union", "一二三四五六七八九十百千");
    const int id = user.i32At(0);
    EXPECT_THAT(id, AllOf(Ge(100000), Le(999999)));
    // The field has 32 bytes and each of these characters takes three in UTF-8. Ten fill 30 bytes
    // and an eleventh would not fit, so the name is cut between characters.
    EXPECT_EQ(user.textAt(84, 32), "一二三四五六七八九十");
    EXPECT_THAT(hall.received({45, 285}), ElementsAre(Payload(40).i32(0, 2661).text(4, testAddress()).i32(24, 9067),
                                                      Payload(40).i32(0, 2155).text(4, testAddress()).i32(24, 9068)));
    EXPECT_EQ(hall.take({54, 891}), Payload::words({id, 100}));
    EXPECT_EQ(hall.take({54, 1319}), Payload(32).i32(12, 1));
    EXPECT_EQ(hall.packets().back().command, kConfirmation);

    // Taking 101 cards from 100 leaves 0 and not -1, and the player is told of it.
    server->service<HallService>().changeRoomCards(*server->users().find(id), -101);
    EXPECT_EQ(hall.take({54, 891}), Payload::words({id, 0}));
}

TEST_F(LoginServiceTest, EveryLaterLogonNeedsTheIssuedPassword) {
    const Payload user = logOn(hall, "union");
    const int id = user.i32At(0);
    struct Case {
        Port port;
        CMD_Command command;
        Payload payload;
        size_t passwordOffset;
        CMD_Command accepted, refused;
    };
    const Case cases[] = {
        {Port::Hall, kWeChatLogon, Payload(264).text(116, "union"), 36, kConfirmation, kRefusal},
        {Port::Hall, kRepeatedLogon, Payload(144), 36, kConfirmation, kRefusal},
        {Port::Room, kServiceLogon, Payload(80), 8, {55, 43}, {41, 47}},
        {Port::Voice, kServiceLogon, Payload(80), 8, {55, 43}, {41, 47}},
    };
    // Read once and used for all four cases, so a successful logon must leave the password as it
    // is.
    const std::string issued = user.textAt(20, 32);
    for (const Case& logon : cases) {
        // Tries no password, one that lacks its first character, and the right one. Just the last
        // may be accepted.
        for (const std::string& password : {std::string(), issued.substr(1), issued}) {
            WireClient client(*server, logon.port);
            client.send(logon.command, Payload(logon.payload).i32(0, id).text(logon.passwordOffset, password));
            EXPECT_EQ(client.count(logon.accepted), password == issued) << logon.command.sub;
            EXPECT_EQ(client.count(logon.refused), password != issued) << logon.command.sub;
        }
    }
    EXPECT_FALSE(hall.isConnected()) << "a later logon replaces it";
}

TEST_F(LoginServiceTest, AGuestIsKnownByTheDevice) {
    // Both logons from "one" bring the same record, "two" brings another id and the empty name a
    // refusal, hence three records for four requests.
    for (const char* device : {"one", "one", "two", ""}) hall.send({45, 255}, Payload(140).text(0, device));
    const std::vector<Payload> users = hall.received(kUserRecord);
    ASSERT_THAT(users, SizeIs(3));
    EXPECT_EQ(users[0], users[1]);
    EXPECT_NE(users[0].i32At(0), users[2].i32At(0));
    EXPECT_EQ(hall.count(kRefusal), 1u);
}

TEST(RestartedServerTest, ASavedLoginGetsItsIdNicknameAndPortraitBack) {
    Payload logon = Payload(264).text(116, "union").text(166, "阿明");
    std::vector<Payload> users, pictures;
    for (int run = 0; run < 2; ++run) {
        // Each round ends its server, so the second logon meets a new one. The test does without
        // the fixture, whose server would already hold the address.
        InProcessServer server;
        WireClient hall(server, Port::Hall);
        hall.send(kWeChatLogon, logon);
        const Payload& user = users.emplace_back(hall.take(kUserRecord).value());
        pictures.push_back(hall.take({54, 1198}).value());
        // The second logon hands back the id, the field at 52 and the old password but no
        // nickname. The new server has to accept them, supply the name and issue another password.
        logon = Payload(264).i32(0, user.i32At(0)).text(4, user.textAt(52, 32)).text(36, user.textAt(20, 32));
        logon.text(116, "union");
    }
    EXPECT_EQ(users[1].i32At(0), users[0].i32At(0));
    EXPECT_EQ(users[1].textAt(84, 32), "阿明");
    EXPECT_NE(users[1].textAt(20, 32), users[0].textAt(20, 32)) << "the seed must not decide passwords";
    EXPECT_EQ(pictures[1], pictures[0]);
}

TEST_F(LoginServiceTest, AReportedHeadImageIsToldToLoggedOnPlayers) {
    const int id = logOn(hall, "union").i32At(0);
    // The ten characters and their terminator reach exactly from offset 20 to the end of the 31
    // bytes. The report for id + 1 is passed over, so the first address remains the last one told.
    hall.send({45, 311}, Payload(31).i32(0, id).text(20, "http://a/1"));
    hall.send({45, 311}, Payload(31).i32(0, id + 1).text(20, "http://b/2"));
    EXPECT_EQ(hall.received({54, 1198}).back(), Payload::words({id, 0, 0, 10}).text(16, "http://a/1"));

    WireClient other(*server, Port::Room);
    // The same request goes out twice: before the logon it gets no answer, after it the address.
    other.send({101, 588}, Payload::words({id}));
    EXPECT_THAT(other.packets(), IsEmpty());
    other.logOnAs("other");
    other.send({101, 588}, Payload::words({id}));
    EXPECT_EQ(other.take({77, 1266}), Payload::words({id, 0, 10}).text(12, "http://a/1"));
}

TEST_F(LoginServiceTest, TheWebHostServesTheSecretAndPortraitsAndNoOtherFile) {
    httplib::Client web(testAddress(), server->options().httpPort);
    EXPECT_THAT(web.Get("/wx_sercret_key.json")->body, MatchesRegex(R"(\{"wx9e3a7c5d2b8e6a1f":"[0-9a-f]{32}"\})"));
    EXPECT_EQ(web.Get("/head/3.png")->body,
              engine::files::read(server->options().resourceFolder + "/server/head_3.png"));
    // A portrait name that matches nothing, even one of 8000 letters, still gets a picture. The
    // escape ends after 89 because P is not a hexadecimal digit.
    EXPECT_THAT(web.Get("/head/" + std::string(8000, 'a') + ".png")->body, StartsWith("\x89PNG"));
    // The second path names a picture that exists on disk, but under its place in the folder and
    // not its web name, so it is not found either.
    for (const char* path : {"/", "/server/head_3.png", "/head/../../../etc/passwd"}) {
        EXPECT_EQ(web.Get(path)->status, 404) << path;
    }
}

TEST_F(LoginServiceTest, ItTakesNeitherAnAddressInUseNorOneBeyondLoopback) {
    const auto failsWith = [](std::errc code) {
        return Throws<std::system_error>(Property(&std::system_error::code, Eq(code)));
    };
    // The fixture's server is still running, so a second one with the same options has to throw
    // from its constructor.
    EXPECT_THAT([] { InProcessServer(); }, failsWith(std::errc::address_in_use));
    EXPECT_THAT([] { Server({.address = "0.0.0.0"}); }, failsWith(std::errc::address_not_available));
}

TEST_F(LoginServiceTest, BadClientsDoNotDisturbAGoodOne) {
    const int id = logOn(hall, "union").i32At(0);
    std::mt19937 random(1);
    for (const Port port : kAllPorts) {
        WireClient garbage(*server, port);
        garbage.sendRaw(textBytes("GET / HTTP/1.1\r\n\r\n"));
        EXPECT_FALSE(garbage.isConnected());
        // The temporary client is destroyed at the end of the statement, so the connection ends
        // after these five bytes.
        WireClient(*server, port).sendRaw(Bytes{0x66, 0, 100, 0, 45});

        WireClient noisy(*server, port);
        // The casts give both branches the type void, which lets the two kinds of logon share one
        // conditional expression.
        port == Port::Hall ? void(logOn(noisy, "noisy")) : void(noisy.logOnAs("noisy"));
        for (const uint16_t main : {45, 54, 55, 58, 101, 155}) {
            for (uint16_t sub = 0; sub < 1400; ++sub) {
                if (CMD_Command{main, sub} == kServiceLogon) continue;  // Its refusal would end the connection.
                Bytes noise(264);
                for (uint8_t& byte : noise) byte = random();
                // Each command comes with nothing, with 3 bytes and with 264, so handlers meet
                // payloads shorter than the fields they read as well as long ones.
                for (const size_t size : {0, 3, 264}) noisy.send({main, sub}, ByteView(noise).first(size));
            }
            noisy.forgetPackets();
        }
    }
    // The same hall connection logs on again, which shows that it outlived the noise and that its
    // user is unchanged.
    EXPECT_EQ(logOn(hall, "union").i32At(0), id);
}

TEST_F(LoginServiceTest, AClientThatNeverReadsIsDropped) {
    const int id = logOn(hall, "union").i32At(0);
    Session* session = server->sessionOf(id, Port::Hall);
    // Up to 10000 packets of 4096 bytes, about 41 MB, are sent without the client reading. The
    // session has to close before that, and it must still exist afterwards, as its state is read
    // once more.
    for (int i = 0; i < 10000 && session->isOpen(); ++i) session->send({1, 1}, Payload(4096));
    EXPECT_FALSE(session->isOpen());
}

TEST_F(LoginServiceTest, TimersRunInOrderUnlessDropped) {
    std::string ran;
    // Declared ahead of the timer that resets it. Both fall into the same advance of 2 seconds:
    // the early one at 1 drops this one before its turn at 1.5.
    Timer dropped;
    const Timer late = server->timers().after(2, [&] { ran += "late "; });
    const Timer early = server->timers().after(1, [&] { ran += "early ", dropped.reset(); });
    dropped = server->timers().after(1.5, [&] { ran += "dropped "; });
    const Timer pause = server->timers().pause(9, [&] { ran += "pause "; });
    settleNetwork();
    // The pause has run although the clock has not moved, so its 9 seconds do not count here. The
    // timers from after() are still waiting.
    EXPECT_EQ(ran, "pause ");
    engine::Clock::advance(std::chrono::seconds(2));
    settleNetwork();
    EXPECT_EQ(ran, "pause early late ");
}

}  // namespace
