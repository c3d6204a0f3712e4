/*
 * Answers HTTP requests from a map of paths to contents held in memory. The constructor fills the
 * map, then binds the port and starts the listening thread. Worker threads look pages up while
 * other code may still publish, so both sides take the mutex and a lookup returns a copy. The
 * destructor must stop the listener before it joins the thread, or the join would wait forever.
 */
#include "localserver/hall/WebService.h"

#include <httplib.h>

#include <filesystem>
#include <fstream>

#include "account/records/AppSecretFile.h"
#include "localserver/hall/Portraits.h"

namespace localserver {
namespace {

constexpr size_t kWorkerThreads = 4;
constexpr size_t kMaxRequestBody = 4096;
constexpr size_t kSecretLength = 32;
constexpr int kNotFound = 404;

std::string headPath(int portrait) {
    return "/head/" + std::to_string(portrait) + ".png";
}

}  // namespace

WebService::WebService(Server& server) : options_(server.options()), http_(std::make_unique<httplib::Server>()) {
    publish(kAppSecretFilePath, "application/json",
            "{\"" + std::string(kWeChatAppId) + "\":\"" + randomSecret(kSecretLength) + "\"}");
    for (int portrait = 1; portrait <= kPortraitCount; ++portrait) {
        publishPicture(headPath(portrait), "server/head_" + std::to_string(portrait) + ".png");
    }
    // Comes last, so that the first request already finds the pages above.
    start();
}

WebService::~WebService() {
    http_->stop();
    thread_.join();
}

void WebService::publish(const std::string& path, std::string contentType, std::string body) {
    const std::lock_guard guard(mutex_);
    // Publishing a path again replaces its page.
    pages_[path] = {std::move(contentType), std::move(body)};
}

void WebService::publishPicture(const std::string& path, const std::string& resource) {
    std::ifstream file(options_.resourceFolder + "/" + resource, std::ios::binary);
    if (file) publish(path, "image/png", {std::istreambuf_iterator<char>(file), {}});
}

std::optional<WebService::Page> WebService::find(const std::string& path) {
    // A head image is looked up by the portrait chosen for its file name, so /head/57.png works
    // without a page of that name.
    const bool isHead = path.starts_with("/head/") && path.ends_with(".png");
    const std::lock_guard guard(mutex_);
    const auto found = pages_.find(isHead ? headPath(portraitFor(std::filesystem::path(path).stem())) : path);
    return found == pages_.end() ? std::nullopt : std::optional(found->second);
}

void WebService::start() {
    // httplib takes ownership of the pool.
    http_->new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
    http_->set_payload_max_length(kMaxRequestBody);
    // One request per connection, so an idle client does not hold on to one of the few workers.
    http_->set_keep_alive_max_count(1);
    // The default would let a second server share the port.
    http_->set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    // Not a route: routes are regular expressions, and a long path can overflow the matcher's stack.
    http_->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        if (const auto page = find(request.path)) {
            response.set_content(page->body, page->contentType);
        } else {
            response.status = kNotFound;
        }
        // Returned for missing pages too, which keeps httplib from going on to its own routing.
        return httplib::Server::HandlerResponse::Handled;
    });
    if (!http_->bind_to_port(options_.address, options_.httpPort)) {
        throw std::system_error(errno, std::generic_category(), options_.webUrl(""));
    }
    // Binding was done on the caller's thread so that its failure can be caught there; an
    // exception leaving this thread would end the process.
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    while (!http_->is_running()) std::this_thread::yield();  // Until then `stop` would do nothing.
}

}  // namespace localserver
