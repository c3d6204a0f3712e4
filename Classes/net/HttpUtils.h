#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
struct HttpResponse;
}

/// The end of an HTTP request. Test `result` before using `text`.
struct HttpEventData {
    int result = 0;    ///< 1 for success.
    std::string tag;   ///< The request's tag, on success.
    std::string text;  ///< The body, the saved file's path, or what went wrong.
};

/// The kinds of request that the engine's client makes.
enum class HttpRequestType { Get = 0 };

/// HTTP GETs. Everything here, the answers too, runs on the engine's thread.
class HttpUtils : public std::enable_shared_from_this<HttpUtils> {
public:
    /// The notification that `downLoadHelpPic` posts.
    static constexpr const char* kHelpPictureSaved = "HTTP_SELF_HELP_DOWNLOAD_OVER";

    using Answer = std::function<void(const HttpEventData&)>;
    using PictureSaved = std::function<void(const std::string& url, const std::string& path, bool saved)>;

    static HttpUtils* getInstance();
    /// A fresh object, which its request keeps alive until the answer has been handled.
    static std::shared_ptr<HttpUtils> create();

    /// Nothing to prepare: true.
    bool init();

    /// Posts an `HttpEventData` on `engine::NotificationCenter` under the name `tag`.
    void requestHttp(const std::string& url, const std::string& tag);
    /// The same. A GET carries no body, so `data` is not sent.
    void requestHttp(const std::string& url, const char* data, HttpRequestType type, const std::string& tag);
    /// The same request, answered to the caller alone.
    void Download_Url_File_And_Response(const std::string& url, const std::string& tag, Answer answer);

    /// Saves a rules picture in the writable folder and posts `kHelpPictureSaved` with its path; posts nothing on
    /// failure. An object fetches one picture at a time and ignores a request while it is busy.
    void downLoadHelpPic(const std::string& url, const std::string& tag);
    /// Saves a head image in the writable folder. `done` is not called when the server did not send one.
    void downloadHeadPic(const std::string& url, const std::string& fileName, PictureSaved done);

    /// Decodes a picture and saves it as PNG. False when the bytes are no picture.
    static bool saveFile(std::string_view bytes, const std::string& path);
    static std::string intToString(int number);
    /// 0 when the text starts with no number.
    static int stringToInt(const std::string& text);

private:
    HttpUtils() = default;

    void downloadPicture(const std::string& url, std::function<void(const std::string& bytes)> save);

    bool busy_ = false;
};
