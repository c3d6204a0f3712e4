/*
 * Points the game at a scripted hall server and a recorded Java side, and supplies the replies
 * that let a logon through.
 */
#include "tests/support/OnlineTest.h"

#include "app/LaunchSettings.h"
#include "net/CNetWorkOpUtils.h"

OnlineTest::OnlineTest() {
    LaunchSettings::current().loginHost = hall.host();
    java.answer("JNIGetDeviceID", std::string(kDeviceId));
    java.answer("JNIGetMyChannelID", kChannelId);
}

void OnlineTest::pump() {
    // Settling comes first, so that replies still on their way are queued before the events are
    // handed out.
    settleNetwork();
    CNetWorkOpUtils::GetInstance()->NetEventPoolMsg();
}

Payload OnlineTest::userRecord(uint32_t userId) {
    return Payload(160).i32(0, userId).text(20, kPassword).text(52, kAccount).text(84, kNickname).u8(156, 1);
}

void OnlineTest::sendLogonReplies() {
    hall.send({45, 267}, userRecord());
    // The same command goes out twice; its first word tells the room server's address from the
    // voice server's.
    hall.send({45, 285}, Payload(40).i32(0, 2661).text(4, roomService.host()).i32(24, roomService.port()));
    hall.send({45, 285}, Payload(40).i32(0, 2155).text(4, voiceService.host()).i32(24, voiceService.port()));
    hall.send({45, 289});
    hall.send({54, 891}, Payload::words({kUserId, kRoomCards}));
    hall.send({45, 271});
}
