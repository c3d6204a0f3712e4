/*
 * Formats each message on the calling thread, then passes it through one mutex to the observer and
 * the terminal. The variadic functions finish their formatting before the lock is taken, so only
 * delivery is serialised.
 */
#include "engine/platform/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "engine/platform/Format.h"

namespace engine::log {
namespace {

struct Output {
    std::mutex mutex;
    Observer observer;
    // Read when the first line is logged or the observer is set; later changes to the environment
    // have no effect.
    const bool verbose = std::getenv("MJ_DEBUG") != nullptr;
};

// Never destroyed: detached threads log until the process ends.
Output& output() {
    static auto* instance = new Output;
    return *instance;
}

void write(Level level, const std::string& line) {
    const std::lock_guard lock(output().mutex);
    // Runs with the mutex held, so an observer that logged would wait on itself.
    if (output().observer) output().observer(level, line);
    if (level != Level::Debug || output().verbose) std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace

void debug(const char* tag, const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    write(Level::Debug, std::string(tag) + ": " + formatList(pattern, arguments));
    va_end(arguments);
}

void error(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    write(Level::Error, formatList(pattern, arguments));
    va_end(arguments);
}

void missing(const char* kind, const std::string& name) {
    write(Level::Missing, format("missing %s: %s", kind, name.c_str()));
}

void setObserver(Observer observer) {
    // Waits for a line being delivered, so the old observer hears nothing once this returns.
    const std::lock_guard lock(output().mutex);
    output().observer = std::move(observer);
}

}  // namespace engine::log
