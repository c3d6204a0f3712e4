#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace localserver {

using Duration = std::chrono::microseconds;

struct Options {
    std::string address = "127.0.0.1";
    int httpPort = 9080;
    /// How many people a room waits for before computer players take the other chairs.
    int players = 1;
    /// The same seed gives the same shuffles. Passwords do not depend on it.
    uint32_t seed = 1;
    std::string resourceFolder = "res";

    /// Waits that only pace the game for the eye take no time.
    bool noPauses = false;
    /// Time since 1970. A test puts its stepped clock here.
    std::function<Duration()> now = [] {
        return std::chrono::duration_cast<Duration>(std::chrono::system_clock::now().time_since_epoch());
    };

    /// The address of a path on the server's own web host.
    std::string webUrl(const std::string& path) const {
        return "http://" + address + ":" + std::to_string(httpPort) + path;
    }
};

}  // namespace localserver
