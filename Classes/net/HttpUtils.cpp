/*
 * Fetches URLs through HttpClient and returns the result as a notification, a callback or a saved
 * picture. The two text requests turn every response into an event through eventFor. The two
 * picture downloads share downloadPicture and its busy flag, so an instance fetches one picture at
 * a time.
 */
#include "net/HttpUtils.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>

#include "app/DebugLog.h"
#include "engine/platform/Files.h"
#include "engine/platform/Format.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Log.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/render/PictureFile.h"

using namespace engine;

namespace {

constexpr int kStatusOk = 200;
constexpr int kHelpEdition = 2;

HttpEventData eventFor(const HttpResponse& response, const std::string& tag) {
    if (response.succeeded()) return {1, tag, response.body};
    // A failure carries an empty tag and a fixed text instead of the body, so receivers must look
    // at the leading 1 or 0 first.
    return {0, "", response.attempted ? "response is not succeed" : "respnse is nullptr !"};
}

}  // namespace

HttpUtils* HttpUtils::getInstance() {
    static const std::shared_ptr<HttpUtils> instance = create();
    return instance.get();
}

std::shared_ptr<HttpUtils> HttpUtils::create() {
    // The object must belong to a shared_ptr, because downloadPicture calls shared_from_this.
    return std::shared_ptr<HttpUtils>(new HttpUtils);
}

void HttpUtils::requestHttp(const std::string& url, const std::string& tag) {
    HttpClient::get(url, [tag](const HttpResponse& response) {
        // The tag is also the notification's name, so listeners hear of a failure although the
        // event's own tag is then empty.
        NotificationCenter::post(tag, eventFor(response, tag));
        if (!response.succeeded()) log::debug(kLogTag, "ERROR BUFFER:%s", response.error.c_str());
    });
}

void HttpUtils::Download_Url_File_And_Response(const std::string& url, const std::string& tag, Answer answer) {
    HttpClient::get(
        url, [tag, answer = std::move(answer)](const HttpResponse& response) { answer(eventFor(response, tag)); });
}

void HttpUtils::downLoadHelpPic(const std::string& url, const std::string& tag) {
    downloadPicture(url, [tag](const std::string& bytes) {
        // A tag of "rules" gives help_2_rules.png. The bytes are written as received, without
        // decoding.
        const std::string path = files::writableFolder() + format("help_%d_%s.png", kHelpEdition, tag.c_str());
        if (!files::write(path, bytes)) return log::error("Cannot write %s", path.c_str());
        NotificationCenter::post(kHelpPictureSaved, HttpEventData{1, tag, path});
    });
}

void HttpUtils::downloadHeadPic(const std::string& url, const std::string& fileName, PictureSaved done) {
    downloadPicture(url, [url, fileName, done = std::move(done)](const std::string& bytes) {
        const std::string path = files::writableFolder() + fileName;
        // The last argument is false when the bytes are no readable picture or the file cannot be
        // written. A failed download does not get this far.
        done(url, path, saveFile(bytes, path));
    });
}

void HttpUtils::downloadPicture(const std::string& url, std::function<void(const std::string&)> save) {
    // A request made during a download is dropped, and its callback is never called.
    if (busy_) return;
    busy_ = true;
    HttpClient::get(url, [self = shared_from_this(), save = std::move(save)](const HttpResponse& response) {
        // The captured pointer keeps the instance alive until the answer comes. The flag is
        // cleared before saving, so the callback may start the next download.
        self->busy_ = false;
        if (response.status == kStatusOk) return save(response.body);
        const int status = response.status == 0 ? -1 : response.status;
        log::debug(kLogTag, "(%s, %d) server return %d", __FILE_NAME__, __LINE__, status);
    });
}

bool HttpUtils::saveFile(std::string_view bytes, const std::string& path) {
    const Surface picture = decodeForeignPicture(bytes);
    // Whatever format was decoded, the file is written as PNG; IMG_SavePNG returns 0 on success.
    return picture && IMG_SavePNG(picture.get(), path.c_str()) == 0;
}

std::string HttpUtils::intToString(int number) {
    return std::to_string(number);
}

int HttpUtils::stringToInt(const std::string& text) {
    // A number out of range is clamped, where a plain conversion would be undefined.
    return static_cast<int>(std::clamp<long>(std::strtol(text.c_str(), nullptr, 10), INT_MIN, INT_MAX));
}
