/*
 * Runs each GET on a detached thread of its own and posts the result to the director, which calls
 * the answer on the engine's thread. A failure at any step becomes an ordinary response with an
 * error text, so the caller has one path to handle. The only state the requests share is the
 * atomic count of those in flight.
 */
#include "engine/platform/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <memory>
#include <system_error>
#include <thread>

#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr long kConnectSeconds = 10;
constexpr long kTotalSeconds = 60;
constexpr long kMaxRedirects = 5;
constexpr size_t kMaxBodySize = 16 << 20;
constexpr const char* kProtocols = "http,https";

std::atomic<int> inFlight = 0;

/// Taking fewer bytes than were offered ends the transfer with an error.
size_t appendToBody(char* bytes, size_t, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // The body never exceeds the limit, so the subtraction cannot wrap. Written this way, the
    // check also avoids adding two sizes.
    if (count > kMaxBodySize - body.size()) return 0;
    body.append(bytes, count);
    return count;
}

/// The hosts that the user exempts from the proxy, and this machine.
std::string hostsWithoutProxy() {
    const char* chosen = std::getenv("no_proxy");
    if (!chosen) chosen = std::getenv("NO_PROXY");
    const std::string hosts = chosen ? chosen : "";
    return hosts == "*" ? hosts : "localhost,127.0.0.0/8,::1," + hosts;
}

HttpResponse fetch(const std::string& url) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> owner(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = owner.get();
    if (!curl) return {0, "", "the HTTP library did not start", false};

    std::string body;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTotalSeconds);
    // Without this, curl may use signals for its time-outs, which does not work with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // curl copies the strings it is given, so this temporary may go at the end of the line.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    // An error status such as 404 does not end up here, since curl counts it as a completed
    // transfer. What arrived before a failure is discarded.
    if (const CURLcode result = curl_easy_perform(curl); result != CURLE_OK) return {0, "", curl_easy_strerror(result)};

    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response{static_cast<int>(status), std::move(body), ""};
    if (!response.succeeded()) response.error = "status " + std::to_string(status);
    return response;
}

/// Moves the answer along, so that whatever it holds is released on the engine's thread.
void finish(HttpClient::Answer& answer, HttpResponse response) {
    Director::instance().post([answer = std::move(answer), response = std::move(response)] { answer(response); });
    // Counted down after posting, so a count of 0 means that each answer is already with the
    // director.
    --inFlight;
}

}  // namespace

void HttpClient::get(const std::string& url, Answer answer) {
    // Being static, this runs once, before the first worker thread uses curl.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    // Shared with the thread's function, so that the answer is still at hand below if the thread
    // cannot be created.
    const auto shared = std::make_shared<Answer>(std::move(answer));
    // Raised before the thread exists, as a fast request could otherwise count down first.
    ++inFlight;
    try {
        std::thread([url, shared] { finish(*shared, fetch(url)); }).detach();
    } catch (const std::system_error& error) {
        finish(*shared, {0, "", error.what(), false});
    }
}

int HttpClient::requestsInFlight() {
    return inFlight;
}

}  // namespace engine
