#pragma once

#include <functional>
#include <string>

/// The log. Any thread may write to it.
namespace engine::log {

enum class Level {
    Debug,    ///< On the terminal only when MJ_DEBUG is set.
    Error,    ///< Always on the terminal.
    Missing,  ///< A resource or layout node that the build should have supplied. Fails a test.
};

[[gnu::format(printf, 2, 3)]] void debug(const char* tag, const char* pattern, ...);
[[gnu::format(printf, 1, 2)]] void error(const char* pattern, ...);
void missing(const char* kind, const std::string& name);

/// Hears every line, whatever its level, on the thread that wrote it. It must not log.
using Observer = std::function<void(Level, const std::string& line)>;
void setObserver(Observer observer);

}  // namespace engine::log
