#include "account/DownloadFileInfoManager.h"

#include <rapidjson/document.h>

#include "account/records/AppSecretFile.h"
#include "account/user/CUserInfoManager.h"
#include "app/JNIDataHelper.h"
#include "app/LaunchSettings.h"
#include "app/TDInvFileUtils.h"
#include "app/ZJHGLobalData.h"
#include "net/HttpUtils.h"

namespace {

constexpr const char* kSecretTag = "HTTP_WX_REQUEST_WXSECRET";

std::optional<std::string> secretIn(const std::string& json) {
    rapidjson::Document document;
    // Iterative, because a deeply nested answer would overflow the stack.
    document.Parse<rapidjson::kParseIterativeFlag>(json.c_str());
    if (document.HasParseError() || !document.IsObject()) return std::nullopt;
    if (!document.HasMember(kWeChatAppId) || !document[kWeChatAppId].IsString()) return std::nullopt;
    return document[kWeChatAppId].GetString();
}

}  // namespace

DownloadFilEventLisnter::~DownloadFilEventLisnter() {
    DownloadFileInfoManager::GetInstance()->UnRegDownloadEventLisnter(this);
}

DownloadFileInfoManager* DownloadFileInfoManager::GetInstance() {
    // Never destroyed: Java threads use it until the process ends.
    static auto* instance = new DownloadFileInfoManager;
    return instance;
}

void DownloadFileInfoManager::RegDownloadEventLisnter(DownloadFilEventLisnter* listener) {
    listeners_.add(listener);
}

void DownloadFileInfoManager::UnRegDownloadEventLisnter(DownloadFilEventLisnter* listener) {
    listeners_.remove(listener);
}

void DownloadFileInfoManager::CheckDownloadImgFile(const std::string& url, int userId) {
    std::optional<std::string> path;
    {
        const std::lock_guard guard(lock_);
        const auto cached = cache_.find(url);
        if (cached != cache_.end() && TDInvFileUtils::IsFileExist(cached->second)) {
            path = cached->second;
        } else {
            cache_.erase(url);
        }
    }
    if (path) return announce(url, *path);
    JNIDataHelper::DownloadUserHeadImgFile(url, userId);
}

void DownloadFileInfoManager::On_AndroidNotifyDownloadFileResult(const std::string& url, const std::string& path,
                                                                 int ok) {
    if (url.empty() || !ok) return;
    const std::lock_guard guard(lock_);
    cache_[url] = pending_[url] = path;
}

void DownloadFileInfoManager::EventMsgLoop() {
    PathsByUrl finished;
    {
        const std::lock_guard guard(lock_);
        finished.swap(pending_);
    }
    for (const auto& [url, path] : finished) announce(url, path);
}

void DownloadFileInfoManager::announce(const std::string& url, const std::string& path) {
    CUserInfoManager::GetInstance()->On_AndroidNotifyDownloadFileSuccess(url, path);
    listeners_.notify(&DownloadFilEventLisnter::On_AndroidNotifyDownloadFileSuccess, url, path);
}

std::string DownloadFileInfoManager::GetUrlSavedFilename(const std::string& url) {
    const std::lock_guard guard(lock_);
    const auto cached = cache_.find(url);
    return cached == cache_.end() ? "" : cached->second;
}

void DownloadFileInfoManager::SetDownloadSuccessInitRead(const std::string& url, const std::string& path) {
    const std::lock_guard guard(lock_);
    cache_[url] = path;
}

void DownloadFileInfoManager::DownloadAppSecretLocal() {
    HttpUtils::create()->Download_Url_File_And_Response(
        LaunchSettings::current().webUrl(kAppSecretFilePath), kSecretTag,
        [this](const HttpEventData& event) { onDownload_Url_File_And_Response_event(kSecretTag, event); });
}

void DownloadFileInfoManager::onDownload_Url_File_And_Response_event(const std::string& tag,
                                                                     const HttpEventData& event) {
    if (tag == kSecretTag) OnWxSecretDownloadEvent(event);
}

void DownloadFileInfoManager::OnWxSecretDownloadEvent(const HttpEventData& event) {
    const std::optional<std::string> secret = event.result ? secretIn(event.text) : std::nullopt;
    Notify_WX_AppSecret_Download_Event(secret.has_value(), secret.value_or(""));
}

void DownloadFileInfoManager::Notify_WX_AppSecret_Download_Event(int ok, const std::string& secret) {
    if (ok && !secret.empty()) ZJHGLobalData::GetInstace()->SaveAppSecretInfo(secret);
    listeners_.notify(&DownloadFilEventLisnter::Notify_WX_AppSecret_Download_Event, ok, secret);
}
