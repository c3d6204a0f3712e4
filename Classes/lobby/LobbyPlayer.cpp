/*
 * Gives the lobby a user that can be read without a null check, and the picture to show for that
 * user. `makeDownloadedAvatar` answers null without an address or a readable file, and the caller
 * then turns to `defaultFacePicture`.
 */
#include "lobby/LobbyPlayer.h"

#include "account/DownloadFileInfoManager.h"
#include "account/user/CUserInfoManager.h"
#include "app/ZJHGLobalData.h"
#include "widgets/UserIconSprite.h"

namespace {

constexpr int kHallFaceSet = 0;

}  // namespace

const CLoginedUserInfo& lobbyPlayer() {
    // Static because a reference to it leaves the function.
    static const CLoginedUserInfo kNobody(0);
    const CLoginedUserInfo* user = CUserInfoManager::GetInstance()->GetLoginedUser();
    return user ? *user : kNobody;
}

UserIconSprite* makeDownloadedAvatar() {
    const std::string& url = lobbyPlayer().GetHeadImgURL();
    if (url.empty()) return nullptr;
    const std::string file = DownloadFileInfoManager::GetInstance()->GetUrlSavedFilename(url);
    engine::Sprite* face = ZJHGLobalData::getSpriteFromWriteablePath(file);
    return face ? UserIconSprite::create(face, "person/mal.png", kAvatarFramePicture) : nullptr;
}

std::string defaultFacePicture() {
    return CUserInfoManager::GetInstance()->GetLoginedUserFaceImage(kHallFaceSet);
}
