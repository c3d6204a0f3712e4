#include "account/DownloadFileInfoManager.h"
#include "account/user/CUserInfoManager.h"
#include "app/TDInvFileUtils.h"
#include "engine/platform/Format.h"

namespace {

SavedUserHeadImgInfo makeHeadRecord(uint32_t userId, const std::string& url, const std::string& path) {
    SavedUserHeadImgInfo record;
    record.userId = userId;
    record.url.assign(url);
    record.path.assign(path);
    return record;
}

/// These are written in mid-game, and a lost one costs only a download: no frame waits for the disk.
void saveHeadRecord(const SavedUserHeadImgInfo& record, const std::string& file) {
    TDInvFileUtils::saveRecord(record, file, TDInvFileUtils::Flush::No);
}

}  // namespace

std::string CUserInfoManager::GetUserBasicFaceImage(int sex, int set) {
    if (set != 0) return sex != 0 ? "youxichang/male.png" : "youxichang/female.png";
    return sex != 0 ? "person/mal.png" : "person/femal.png";
}

std::string CUserInfoManager::GetLoginedUserFaceImage(int set) {
    const CLoginedUserInfo* user = GetLoginedUser();
    return user ? user->getDisplayHeadImg(set) : "";
}

std::string CUserInfoManager::Get_Other_User_Face_Img_Url(uint32_t userId) const {
    const auto found = m_other_user_face_img_urls.find(userId);
    return found == m_other_user_face_img_urls.end() ? "" : found->second;
}

std::string CUserInfoManager::Get_Other_User_Face_Img_Url_Saved_Filename(uint32_t userId) const {
    const auto found = m_other_user_saved_head_imgs.find(userId);
    return found == m_other_user_saved_head_imgs.end() ? "" : found->second.path.str();
}

void CUserInfoManager::SetMJ_Readed_UserId_FaceHead_Img_Url(uint32_t userId, const std::string& url) {
    m_other_user_face_img_urls[userId] = url;
    if (!m_other_user_saved_head_imgs.contains(userId)) {
        const SavedUserHeadImgInfo saved = CheckRead_Other_Userid_Saved_FileInfo(userId);
        if (saved.userId != userId || saved.url.str() != url || !TDInvFileUtils::IsFileExist(saved.path.str())) {
            CheckDownload_Other_User_Img_Url(userId, url);
            return;
        }
        m_other_user_saved_head_imgs[userId] = saved;
    }
    Notify_Other_UserId_Readed_Face_Img_Url_And_Download_File_Finished(userId);
}

void CUserInfoManager::On_AndroidNotifyDownloadFileSuccess(const std::string& url, const std::string& path) {
    const CLoginedUserInfo* self = GetLoginedUser();
    if (!self) return;
    if (self->GetHeadImgURL() == url) SaveSelfHeadImgUrl(self->getUserID(), url, path);
    for (const auto& [userId, userUrl] : m_other_user_face_img_urls) {
        if (userUrl != url || m_other_user_saved_head_imgs.contains(userId)) continue;
        SaveUserHeadImgUrl(userId, url, path);
        m_other_user_saved_head_imgs[userId] = makeHeadRecord(userId, url, path);
    }
}

void CUserInfoManager::CheckDownload_Other_User_Img_Url(uint32_t userId, const std::string& url) {
    DownloadFileInfoManager::GetInstance()->CheckDownloadImgFile(url, static_cast<int>(userId));
}

void CUserInfoManager::Notify_Other_UserId_Readed_Face_Img_Url_And_Download_File_Finished(uint32_t userId) {
    const auto found = m_other_user_saved_head_imgs.find(userId);
    if (found == m_other_user_saved_head_imgs.end()) return;
    const SavedUserHeadImgInfo& saved = found->second;
    DownloadFileInfoManager::GetInstance()->On_AndroidNotifyDownloadFileResult(saved.url.str(), saved.path.str(), 1);
}

void CUserInfoManager::loadOwnHeadImage() {
    const auto saved = TDInvFileUtils::loadRecord<SavedUserHeadImgInfo>(kOwnHeadImageFile);
    if (!saved) return;
    m_self_head_img = *saved;
    const std::string url = saved->url.str(), path = saved->path.str();
    if (!url.empty() && !path.empty()) DownloadFileInfoManager::GetInstance()->SetDownloadSuccessInitRead(url, path);
}

void CUserInfoManager::SaveSelfHeadImgUrl(uint32_t userId, const std::string& url, const std::string& path) {
    saveHeadRecord(makeHeadRecord(userId, url, path), kOwnHeadImageFile);
}

void CUserInfoManager::SaveUserHeadImgUrl(uint32_t userId, const std::string& url, const std::string& path) {
    saveHeadRecord(makeHeadRecord(userId, url, path), GetOther_User_Saved_HeadImgURl_Filename(userId));
}

std::string CUserInfoManager::GetOther_User_Saved_HeadImgURl_Filename(uint32_t userId) {
    return engine::format("faceimg_url_other_%d.dat", static_cast<int>(userId));
}

SavedUserHeadImgInfo CUserInfoManager::CheckRead_Other_Userid_Saved_FileInfo(uint32_t userId) {
    return TDInvFileUtils::loadRecord<SavedUserHeadImgInfo>(GetOther_User_Saved_HeadImgURl_Filename(userId))
        .value_or(SavedUserHeadImgInfo{});
}
