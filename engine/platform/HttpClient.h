#pragma once

#include <functional>
#include <string>

namespace engine {

struct HttpResponse {
    int status = 0;  ///< 0 when no whole answer came.
    std::string body;
    std::string error;      ///< "" on success.
    bool attempted = true;  ///< False when the request could not even be started.

    bool succeeded() const { return status >= 200 && status < 300; }
};

/// HTTP and HTTPS only, with time-outs and a limit on the answer's size.
class HttpClient {
public:
    using Answer = std::function<void(const HttpResponse&)>;

    /// Returns at once. `answer` is called exactly once, later, on the engine's thread.
    static void get(const std::string& url, Answer answer);
    /// Requests whose answer has not been posted to the engine's thread yet.
    static int requestsInFlight();
};

}  // namespace engine
