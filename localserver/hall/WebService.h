#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "localserver/core/Server.h"

namespace httplib {
class Server;
}

namespace localserver {

/// The game's web host: the secret file, the head images and whatever other services publish. It answers on threads
/// of its own, which touch nothing but the published files.
class WebService {
public:
    /// Throws std::system_error when the port is taken.
    explicit WebService(Server& server);
    ~WebService();

    void publish(const std::string& path, std::string contentType, std::string body);
    /// A PNG file of the resource folder. When it is missing, so is the page.
    void publishPicture(const std::string& path, const std::string& resource);

private:
    struct Page {
        std::string contentType;
        std::string body;
    };

    std::optional<Page> find(const std::string& path);
    void start();

    const Options& options_;
    std::mutex mutex_;
    std::map<std::string, Page> pages_;
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
};

}  // namespace localserver
