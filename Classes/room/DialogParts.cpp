/*
 * Builds the small widgets that the room's screens share, and finds a player's head picture. The
 * picture is looked up by way of the logged-in user's record or, without one, the file name kept
 * for other users. A default image stands in when no saved file can be loaded, and the result is
 * scaled to the size asked for.
 */
#include "room/DialogParts.h"

#include "account/DownloadFileInfoManager.h"
#include "account/user/CUserInfoManager.h"
#include "app/JNIDataHelper.h"
#include "app/ZJHGLobalData.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr int kTableFaceSet = 1;
constexpr int kShareToChat = 0;

Sprite* savedPictureOr(const std::string& savedFile, const std::string& fallback) {
    Sprite* saved = ZJHGLobalData::getSpriteFromWriteablePath(savedFile);
    return saved ? saved : make<Sprite>(fallback);
}

Sprite* faceOf(int userId, int sex) {
    CUserInfoManager* users = CUserInfoManager::GetInstance();
    const CLoginedUserInfo* self = users->loggedInUserWithId(userId);
    // Only this branch uses `sex`: with a logged-in record, the fallback is that user's own face
    // image instead.
    if (!self) return savedPictureOr(users->Get_Other_User_Face_Img_Url_Saved_Filename(userId), GetTouxiang(sex));

    const std::string& url = self->GetHeadImgURL();
    return savedPictureOr(url.empty() ? "" : DownloadFileInfoManager::GetInstance()->GetUrlSavedFilename(url),
                          users->GetLoginedUserFaceImage(kTableFaceSet));
}

}  // namespace

Button* imageButton(const std::string& normal, const std::string& pressed, std::function<void()> onClick) {
    auto* button = make<Button>(normal, pressed);
    button->onClick(std::move(onClick));
    return button;
}

Label* leftLabel(const std::string& text, float fontSize) {
    auto* label = make<Label>(text, fontSize);
    label->setAnchor({0, 0.5});
    return label;
}

Label* shrunkToFit(Label* label, float width) {
    // A label 300 wide with room for 240 gets the scale 0.8, while one that fits is left alone.
    if (label->size().width > width) label->setScale(width / label->size().width);
    return label;
}

std::string scoreText(int score) {
    return score > 0 ? format("+%d", score) : format("%d", score);
}

std::string GetTouxiang(int sex) {
    return sex != 0 ? "youxichang/male.png" : "youxichang/female.png";
}

Sprite* headPicture(int userId, int sex, float side) {
    Sprite* face = faceOf(userId, sex);
    const Size size = face->size();
    // Each axis has its own factor, so a 100 by 50 picture with a side of 80 is scaled by 0.8 and
    // 1.6: stretched, not cropped. The size check keeps an empty picture from dividing by zero.
    if (size.width > 0 && size.height > 0) face->setScale(side / size.width, side / size.height);
    return face;
}

void ShareScreenToFriend() {
    Director::instance().captureScreen("hzscreenshot.png", [](bool saved, const std::string& path) {
        if (saved) JNIDataHelper::SendCaptureScreenRequest(path, kShareToChat);
    });
}
