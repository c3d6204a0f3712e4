// The road from a WeChat access token to an identity. The Java side walks it itself, so no request leads here at
// present. Tokens and replies are never logged.

#include <rapidjson/document.h>

#include "account/login/DDZSelectTecentLoginLayer.h"
#include "account/records/SavedRecords.h"
#include "app/DebugLog.h"
#include "app/JNIDataHelper.h"
#include "engine/platform/Format.h"
#include "engine/platform/KeyStore.h"
#include "engine/platform/Settings.h"
#include "net/HttpUtils.h"

using namespace engine;

namespace {

constexpr const char* kTokenTag = "HTTP_WX_REQUEST_TOKEN";
constexpr const char* kUserInfoTag = "HTTP_WX_REQUEST_USERINFO";
constexpr const char* kWeChatApiHost = "https://api.weixin.qq.com";
constexpr int kWeChatFemale = 2;

/// "" unless the member is there and is a string.
std::string textOf(const rapidjson::Document& reply, const char* name) {
    const auto member = reply.FindMember(name);
    return member != reply.MemberEnd() && member->value.IsString() ? member->value.GetString() : "";
}

/// A token with '&', '#' or a space in it would otherwise add to the query or cut it short.
std::string escapedForQuery(const std::string& text) {
    std::string escaped;
    for (const unsigned char c : text) {
        escaped += format(std::isalnum(c) || c == '-' || c == '_' ? "%c" : "%%%02X", c);
    }
    return escaped;
}

void onToken(const rapidjson::Document& reply) {
    if (!reply.HasMember("access_token")) {
        return log::debug(kLogTag, " : request token fail - msg :%s", textOf(reply, "errmsg").c_str());
    }
    if (const auto sealed = keystore::seal(textOf(reply, "refresh_token")))
        settings::setString("WX_REFRESH_TOKEN", *sealed);
    const std::string path =
        format("/sns/userinfo?access_token=%s&openid=%s", escapedForQuery(textOf(reply, "access_token")).c_str(),
               escapedForQuery(textOf(reply, "openid")).c_str());
    HttpUtils::getInstance()->requestHttp(kWeChatApiHost + path, kUserInfoTag);
}

void onUserInfo(const rapidjson::Document& reply) {
    if (!reply.HasMember("openid")) {
        return log::debug(kLogTag, " : request userinfo fail - msg :%s", textOf(reply, "errmsg").c_str());
    }
    const bool female = reply.HasMember("sex") && reply["sex"].IsInt() && reply["sex"].GetInt() == kWeChatFemale;
    JNIDataHelper::On_WeixinQQ_Login_Event_Notify(kLoginTypeWeChat, 1, textOf(reply, "openid"),
                                                  textOf(reply, "unionid"), textOf(reply, "nickname"), female ? 0 : 1,
                                                  textOf(reply, "headimgurl"), 0);
}

}  // namespace

void DDZSelectTecentLoginLayer::onEnter() {
    for (const char* tag : {kTokenTag, kUserInfoTag}) {
        subscriptions_.push_back(NotificationCenter::subscribe<HttpEventData>(tag, IosRstTokenCallback));
    }
}

void DDZSelectTecentLoginLayer::onExit() {
    subscriptions_.clear();
}

void DDZSelectTecentLoginLayer::IosRstTokenCallback(const HttpEventData& event) {
    if (!event.result) return log::debug(kLogTag, " ... http request error: %s", event.text.c_str());
    log::debug(kLogTag, " ... http request succeeded");

    rapidjson::Document reply;
    reply.Parse<rapidjson::kParseIterativeFlag>(event.text.c_str());
    if (reply.HasParseError()) return log::debug(kLogTag, "GetJsonParseError=%d\n", reply.GetParseError());
    if (!reply.IsObject()) return;
    if (event.tag == kTokenTag) onToken(reply);
    if (event.tag == kUserInfoTag) onUserInfo(reply);
}

void DDZSelectTecentLoginLayer::TestLoginSuccess() {
    JNIDataHelper::On_WeixinQQ_Login_Event_Notify(kLoginTypeWeChat, 1, "test-open-id", "test-union-id", "测试玩家", 1,
                                                  "", 0);
}
