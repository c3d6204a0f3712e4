/*
 * Forwards typed GET requests to the two-argument overload; any other type does nothing.
 */
#include "net/HttpUtils.h"

bool HttpUtils::init() {
    return true;
}

void HttpUtils::requestHttp(const std::string& url, const char* /*data*/, HttpRequestType type,
                            const std::string& tag) {
    if (type == HttpRequestType::Get) requestHttp(url, tag);
}
