#pragma once

#include <string>

/// Where the game's servers are. The launcher, or a test, fills it before the game starts.
struct LaunchSettings {
    static LaunchSettings& current();

    /// The login server's host; its port is fixed.
    std::string loginHost = "127.0.0.1";
    /// HOST or HOST:PORT of the game's web pages and files; empty for the login host.
    std::string webHost;

    /// The address of a path such as "/ShareMJ.html" on the web host.
    std::string webUrl(const std::string& path) const;
};
