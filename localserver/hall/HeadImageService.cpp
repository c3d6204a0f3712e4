/*
 * Stores the image address and sex that a hall client reports, and tells room clients the image
 * address of a user they ask about. The hall client is sent its stored values at logon and again
 * after a report, so it sees what was kept.
 */
#include "localserver/hall/HeadImageService.h"

#include "account/records/HallRecords.h"
#include "account/records/LoginRecords.h"

namespace localserver {
namespace {

void sendOwnHeadImage(Session& session) {
    const User& user = session.user();
    const int32_t length = user.headImageUrl.size();
    session.send(CMD_MainHall_UserHeadImgUrl{.userId = user.id, .sex = user.sex, .urlLength = length},
                 textBytes(user.headImageUrl));
}

void onReport(Session& session, ByteView payload) {
    // Read here and not by the typed `on`, which passes no minimum size to readRecord.
    const auto report = readRecord<CMD_GP_UploadHeadImgUrl>(payload, CMD_GP_UploadHeadImgUrl::kMinimumSize);
    User& user = session.user();
    if (!report || report->userId != user.id) return;
    // Whatever is not kFemale counts as male: a 7 is stored as 1.
    user.sex = report->sex == User::kFemale ? User::kFemale : User::kMale;
    // An empty address keeps the earlier picture, though the sex above has already changed.
    if (const std::string url = report->url.str(); !url.empty()) user.headImageUrl = url;
    sendOwnHeadImage(session);
}

}  // namespace

HeadImageService::HeadImageService(Server& server) : server_(server) {
    server.onLoggedOn(Port::Hall, sendOwnHeadImage);
    server.on(Port::Hall, CMD_GP_UploadHeadImgUrl::kCommand, onReport);
    server.on(Port::Room, this, &HeadImageService::onQuery);
}

void HeadImageService::onQuery(Session& session, const CMD_MJ_Client_Query_HeadImgUrl& query) {
    const User* user = server_.users().find(query.userId);
    // The asker gets no reply at all for an unknown user or one without a picture.
    if (!user || user->headImageUrl.empty()) return;
    const int32_t length = user->headImageUrl.size();
    session.send(CMD_MJ_GAME_User_HeadImgUrl{.userId = query.userId, .urlLength = length},
                 textBytes(user->headImageUrl));
}

}  // namespace localserver
