/*
 * Publishes the rules pictures on the web host, together with a JSON object that lists their
 * addresses, and answers the hall's feedback and contact commands. WebService must be added to the
 * server before this service, because the constructor looks it up and Server::findService throws
 * when it is absent.
 */
#include "localserver/hall/HelpService.h"

#include <iostream>

#include "lobby/LobbyRecords.h"
#include "localserver/hall/WebService.h"

namespace localserver {
namespace {

void publishRules(WebService& web, const Options& options) {
    std::string members;
    for (int tab = 1; tab <= kRulesPictureCount; ++tab) {
        const std::string number = std::to_string(tab);
        const std::string path = "/rules/" + number + ".png";
        web.publishPicture(path, "server/rules_" + number + ".png");
        // The comma goes before every member but the first, so the names run "help1", "help2" and
        // so on without a trailing comma.
        members += (tab > 1 ? ",\"help" : "\"help") + number + "\":\"" + options.webUrl(path) + "\"";
    }
    web.publish(kRulesConfigPath, "application/json", "{" + members + "}");
}

void onFeedback(Session& session, ByteView payload) {
    PayloadReader reader(payload);
    std::string text = reader.readText(reader.read<int32_t>());
    // The limit is in bytes and applies before control characters are dropped, so a text of
    // nothing else still counts as feedback.
    if (text.empty() || text.size() > CMD_MainHall_Feedback::kLongestText) {
        return session.send(CMD_MainHall_Feedback_Failure::kCommand);
    }
    // Control characters could steer the terminal.
    std::erase_if(text, [](unsigned char character) { return character < ' '; });
    std::cout << "Feedback from " << session.user().id << ": " << text << std::endl;
    session.send(CMD_MainHall_Feedback_Success::kCommand);
}

void sendContacts(Session& session, ByteView) {
    session.send(CMD_MainHall_AgentInfo{.accounts = {{"lanque_fangka"}, {"lanque_daili"}, {"lanque_tousu"}}});
}

}  // namespace

HelpService::HelpService(Server& server) {
    publishRules(server.service<WebService>(), server.options());
    server.on(Port::Hall, CMD_MainHall_Feedback::kCommand, onFeedback);
    server.on(Port::Hall, CMD_MainHall_QueryAgentInfo::kCommand, sendContacts);
}

}  // namespace localserver
