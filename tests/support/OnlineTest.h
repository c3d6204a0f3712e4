#pragma once

#include "tests/support/GameTest.h"
#include "tests/support/RecordingJava.h"
#include "tests/support/ScriptedServer.h"

/// A game with a Java side and three scripted servers around it, and nobody logged in yet.
class OnlineTest : public GameTest {
public:
    static constexpr uint32_t kUserId = 100001;
    static constexpr const char* kAccount = "wx100001";
    static constexpr const char* kPassword = "s3cret-pass";
    static constexpr const char* kNickname = "小蓝雀";
    static constexpr int kRoomCards = 12;
    // What the Java side reports.
    static constexpr const char* kDeviceId = "device-1";
    static constexpr int kChannelId = 7;

    OnlineTest();

    /// Delivers the network events at once, for a test in which no screen pumps them.
    void pump();

    /// The payload of 45/267 for a man with the account, password and nickname above.
    static Payload userRecord(uint32_t userId = kUserId);
    /// Has the hall server accept a logon: the user, the addresses of the other two servers, the room cards, and the
    /// confirmation.
    void sendLogonReplies();

    RecordingJava java;
    ScriptedServer hall{9066};
    ScriptedServer roomService;
    ScriptedServer voiceService;
};
