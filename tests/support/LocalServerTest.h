#pragma once

#include "tests/support/GameTest.h"
#include "tests/support/InProcessServer.h"

/// The whole game against the local server, with a Java side that authorises at once and downloads head images.
class LocalServerTest : public GameTest {
public:
    static constexpr const char* kNickname = "小蓝雀";
    /// The player's key in the server's user store.
    static constexpr const char* kAccount = "wechat:union-id";

    explicit LocalServerTest(localserver::Options options = InProcessServer::testOptions());
    /// What the constructor does, for a program that has no fixture.
    static void pointGameAt(const localserver::Server& server, RecordingJava& java);

    /// Launches the game and waits out the welcome screen.
    void launch();
    /// Launches the game, presses the WeChat button and returns once the logon screen has gone. The wait screen is
    /// then up, on its way to the hall or to a running table.
    void logIn();
    /// The logged-in player as the server knows them.
    localserver::User& serverUser();

    InProcessServer server;
};
