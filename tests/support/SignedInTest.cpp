/*
 * Signs a user in by letting the client connect and scripting the hall's replies, with a pump
 * after each side has spoken so that its packets are handled before the next call relies on them.
 */
#include "tests/support/SignedInTest.h"

#include "account/DevuvMJManager.h"
#include "account/hall/ZJHUserInfoLogicManager.h"
#include "account/user/CUserInfoManager.h"

SignedInTest::SignedInTest() {
    ZJHUserInfoLogicManager::GetInstance()->EnsureConnectFindMainHallServer();
    pump();
    sendLogonReplies();
    pump();
    CUserInfoManager::GetInstance()->SetLoginLoginedMainHallSucccessded();
}

CLoginedUserInfo& SignedInTest::player() {
    return *CUserInfoManager::GetInstance()->GetLoginedUser();
}

int SignedInTest::connectRoomService() {
    DevuvMJManager::GetInstance()->EnsureConnectFindServer();
    pump();
    roomService.forgetPackets();
    return DevuvMJManager::GetInstance()->GetCurDevuvGameSeviceID();
}
