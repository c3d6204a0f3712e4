/*
 * Turns the logon packets of all three ports into logged-on sessions. In the hall, a WeChat or
 * guest logon finds or makes a user by identity, while a repeated logon checks an id and password;
 * success ends in `accept`, which sends the password and the addresses of the other two services.
 * The client brings that id and password to the room and voice ports. A refusal there closes the
 * session, whereas one in the hall leaves it open for another try.
 */
#include "localserver/hall/LoginService.h"

#include "localserver/hall/Portraits.h"
#include "table/SceneRecords.h"

namespace localserver {
namespace {

constexpr size_t kPasswordLength = 24;
constexpr size_t kMaxNameLength = 31;
constexpr char kLoginExpired[] = "登录已失效,请重新登录";

void refuse(Session& session, std::string reason, bool clearSavedLogin) {
    // The text goes out with its terminating zero, which is why the reason is taken by value and
    // extended.
    session.send(CMD_GP_LogonFailure{.clearSavedLogin = clearSavedLogin}, textBytes(reason += '\0'));
}

}  // namespace

LoginService::LoginService(Server& server) : server_(server) {
    // Nobody is logged on yet, so with the default access the server would silently drop these
    // packets.
    server.on(Port::Hall, this, &LoginService::onQueryLoginType, Access::Anyone);
    server.on(Port::Hall, this, &LoginService::onWeChatLogon, Access::Anyone);
    server.on(Port::Hall, this, &LoginService::onGuestLogon, Access::Anyone);
    server.on(Port::Hall, this, &LoginService::onRepeatedLogon, Access::Anyone);
    server.on(Port::Room, this, &LoginService::onServiceLogon, Access::Anyone);
    server.on(Port::Voice, this, &LoginService::onServiceLogon, Access::Anyone);
}

void LoginService::onQueryLoginType(Session& session, const CMD_GP_QueryLoginType&) {
    session.send(CMD_GP_LoginTypeInfo{});
}

// There is no WeChat here to ask, so the union id is taken at its word.
void LoginService::onWeChatLogon(Session& session, const CMD_GP_LogonThirdPlatform& logon) {
    const User* claimed = server_.users().find(logon.userId);
    // An id that this server does not know, such as one saved before a restart, passes here and
    // the union id decides.
    if (claimed && !server_.users().authenticate(claimed->id, logon.password.str())) {
        return refuse(session, kLoginExpired, true);
    }
    User* user = enrol(session, "wechat", logon.unionId.str());
    if (!user) return;
    // A saved login brings no nickname. Its account is the nickname, which so outlives a restart of this server.
    for (const std::string& name : {logon.account.str(), logon.nickname.str()}) {
        // The nickname comes second and so wins over the account. When both are empty, the present
        // name stays.
        if (!name.empty()) user->nickname = wholeCharacters(name, kMaxNameLength);
    }
    accept(session, *user);
}

void LoginService::onGuestLogon(Session& session, const CMD_GP_LogonByDevice& logon) {
    if (User* user = enrol(session, "device", logon.deviceId.str())) accept(session, *user);
}

void LoginService::onRepeatedLogon(Session& session, const CMD_GP_LogonByUserID& logon) {
    User* user = server_.users().authenticate(logon.userId, logon.password.str());
    if (!user) return refuse(session, kLoginExpired, true);
    accept(session, *user);
    session.send(CMD_GP_LogonSuccessNotify{});
}

void LoginService::onServiceLogon(Session& session, const CMD_Jiumo_Logon& logon) {
    User* user = server_.users().authenticate(logon.userId, logon.password.str());
    if (!user) {
        // The sizeof includes the terminating zero, as in `refuse`.
        session.send(CMD_MJ_Logon_Failure{}, textBytes({kLoginExpired, sizeof kLoginExpired}));
        return session.close();
    }
    // Sent before logOn, whose handlers may send messages of their own, so the client hears the
    // result first.
    session.send(CMD_Jiumo_Logon_Success{});
    server_.logOn(session, *user);
}

User* LoginService::enrol(Session& session, const std::string& kind, const std::string& identity) {
    UserStore& users = server_.users();
    // The kind keeps equal identities apart: "wechat:7" and "device:7" are two users.
    const std::string name = kind + ":" + identity;
    if (identity.empty() || (users.isFull() && !users.knows(name))) {
        refuse(session, "登录失败,请稍后再试", false);
        return nullptr;
    }
    User& user = users.findOrAdd(name);
    // An empty password marks a user just made. Somebody who returns keeps the password, nickname
    // and portrait.
    if (user.password.empty()) {
        user.password = randomSecret(kPasswordLength);
        user.nickname = "玩家" + std::to_string(user.id);
        // Takes the identity without its kind, so that a device called "3" gets portrait 3.
        givePortrait(user, portraitFor(identity), server_.options());
    }
    return &user;
}

void LoginService::accept(Session& session, User& user) {
    CMD_DDZ_MainHall_LogonSuccess success;
    success.userId = user.id;
    success.password.assign(user.password);
    // The account repeats the nickname because onWeChatLogon takes the name from there when a
    // saved login comes back.
    success.account.assign(user.nickname);
    success.nickname.assign(user.nickname);
    success.sex = user.sex;
    session.send(success);
    sendAddresses(session);
    server_.logOn(session, user);
    // Follows logOn, so the greetings that its handlers send arrive before the finish.
    session.send(CMD_GP_LogonFinish{});
}

void LoginService::sendAddresses(Session& session) {
    for (const auto& [id, port] : {std::pair{kRoomServiceServerId, Port::Room}, {kVoiceServiceServerId, Port::Voice}}) {
        CMD_GP_ServerAddressItem item;
        item.serverId = id;
        item.address.assign(server_.options().address);
        item.port = static_cast<int>(port);
        session.send(item);
    }
    session.send(CMD_GP_ServerAddressEnd{});
}

}  // namespace localserver
