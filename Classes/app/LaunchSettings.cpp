/*
 * Shares one set of server hosts and builds web addresses, using the login host when no web host
 * is set.
 */
#include "app/LaunchSettings.h"

LaunchSettings& LaunchSettings::current() {
    static auto* instance = new LaunchSettings;
    return *instance;
}

std::string LaunchSettings::webUrl(const std::string& path) const {
    return "http://" + (webHost.empty() ? loginHost : webHost) + path;
}
