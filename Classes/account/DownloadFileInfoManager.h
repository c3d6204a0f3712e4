#pragma once

#include <map>
#include <string>

#include "net/ListenerSet.h"

struct HttpEventData;

/// Hears of finished downloads, on the engine's thread.
class DownloadFilEventLisnter {
public:
    /// The file of `url` is at `path`.
    virtual void On_AndroidNotifyDownloadFileSuccess(const std::string& url, const std::string& path) = 0;
    /// The download of the WeChat application secret ended.
    virtual void Notify_WX_AppSecret_Download_Event(int /*ok*/, const std::string& /*secret*/) {}

protected:
    /// Unregisters, so that a dead listener is never called.
    ~DownloadFilEventLisnter();
};

/// Knows which local file holds each downloaded head image, and fetches the WeChat application secret.
/// It belongs to the engine's thread, except for `On_AndroidNotifyDownloadFileResult`.
class DownloadFileInfoManager {
public:
    static DownloadFileInfoManager* GetInstance();

    void RegDownloadEventLisnter(DownloadFilEventLisnter* listener);
    void UnRegDownloadEventLisnter(DownloadFilEventLisnter* listener);

    /// Tells the user store and the listeners at once when the file is on disk; otherwise has the Java side fetch it.
    void CheckDownloadImgFile(const std::string& url, int userId);
    /// Any thread. Records a download for the next `EventMsgLoop`; a failed one is dropped.
    void On_AndroidNotifyDownloadFileResult(const std::string& url, const std::string& path, int ok);
    /// Hands the recorded downloads to the user store and the listeners. Scenes call it from their pumps.
    void EventMsgLoop();
    /// "" when the address is not in the cache.
    std::string GetUrlSavedFilename(const std::string& url);
    /// Enters a file of an earlier run in the cache, telling nobody.
    void SetDownloadSuccessInitRead(const std::string& url, const std::string& path);

    /// Fetches the secret file from the game's web host; ends in `Notify_WX_AppSecret_Download_Event`.
    void DownloadAppSecretLocal();
    /// Stores a secret that is not empty, then tells the listeners.
    void Notify_WX_AppSecret_Download_Event(int ok, const std::string& secret);
    void onDownload_Url_File_And_Response_event(const std::string& tag, const HttpEventData& event);

private:
    using PathsByUrl = std::map<std::string, std::string>;

    DownloadFileInfoManager() = default;

    void OnWxSecretDownloadEvent(const HttpEventData& event);
    void announce(const std::string& url, const std::string& path);

    ListenerSet<DownloadFilEventLisnter> listeners_;

    MyThreadLock lock_;  ///< Guards both maps.
    PathsByUrl cache_;
    PathsByUrl pending_;
};
