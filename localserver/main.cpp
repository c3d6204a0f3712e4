// The stand-in for the game's servers, on loopback. It prints "ready" once it listens and ends on SIGTERM or SIGINT.

#include <charconv>
#include <csignal>
#include <cstdio>
#include <system_error>

#include "localserver/Services.h"
#include "localserver/core/Server.h"

using namespace localserver;

namespace {

// A caller can tell a busy port from other failures by the exit code.
enum ExitCode { kFailed = 1, kBadArguments = 2, kAddressInUse = 3 };

/// The longest that a signal waits to be noticed.
constexpr std::chrono::milliseconds kLongestTurn{200};

// The type that a signal handler may write; `volatile` makes the loop read it anew each turn.
volatile std::sig_atomic_t stopRequested = 0;

template <class Number>
bool parseNumber(std::string_view text, Number& number, int64_t least, int64_t most) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text has to be the number: "80x" stops at the x and is refused.
    return error == std::errc() && end == text.end() && number >= least && number <= most;
}

// A refused value may already be stored in the options, so they must not be used after a false
// result.
bool parseOption(std::string_view name, std::string_view value, Options& options) {
    if (name == "--address") return isLoopback(options.address = value);
    if (name == "--http-port") return parseNumber(value, options.httpPort, 1, UINT16_MAX);
    if (name == "--players") return parseNumber(value, options.players, 1, 4);
    if (name == "--seed") return parseNumber(value, options.seed, 0, UINT32_MAX);
    if (name == "--res") return !(options.resourceFolder = value).empty();
    return false;
}

void serve(const Options& options) {
    // Writing to a connection that the peer has closed then returns an error instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { stopRequested = 1; });
    Server server(options);
    addAllServices(server);
    std::puts("ready");
    // Output to a pipe is buffered, and whoever waits for the word would not see it yet.
    std::fflush(stdout);
    while (!stopRequested) server.turn(kLongestTurn);
}

}  // namespace

int main(int count, char** arguments) {
    Options options;
    // Set before the arguments are read, so that `--seed` replaces it.
    options.seed = std::random_device()();
    for (int i = 1; i < count; i += 2) {
        // Names and values come in pairs; a last name without a value is refused like a bad one.
        if (i + 1 < count && parseOption(arguments[i], arguments[i + 1], options)) continue;
        std::fprintf(
            stderr,
            "localserver: bad or missing value for %s\n"
            "usage: localserver [--address 127.x.y.z] [--http-port N] [--players 1-4] [--seed N] [--res DIR]\n",
            arguments[i]);
        return kBadArguments;
    }
    try {
        serve(options);
    } catch (const std::system_error& error) {
        std::fprintf(stderr, "localserver: %s\n", error.what());
        return error.code() == std::errc::address_in_use ? kAddressInUse : kFailed;
    }
}
