#pragma once

#include "account/user/CLoginedUserInfo.h"
#include "tests/support/OnlineTest.h"

/// The fixture of the screens beyond the login: `kUserId` is logged in over an open connection to `hall`, and knows
/// the addresses of `roomService` and `voiceService`. Nothing is on the stage and the servers' logs are empty.
class SignedInTest : public OnlineTest {
public:
    SignedInTest();

    CLoginedUserInfo& player();
    /// Connects the room service as an earlier screen would have, and returns the connection's id. Its logon 55/41 is
    /// not answered, and is taken out of the log.
    int connectRoomService();
};
