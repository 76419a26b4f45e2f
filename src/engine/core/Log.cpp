/*
 * Sends log lines to one stderr logger shared by the whole program, and counts the exceptions
 * reported through `escaped`.
 */
#include "engine/core/Log.h"

#include <atomic>

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace rz::log {
namespace {

std::atomic<int> escapedExceptions = 0;

spdlog::level::level_enum toSpdlog(Level level) {
    constexpr spdlog::level::level_enum levels[]{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                 spdlog::level::err};
    // The array has to keep the order of `Level`, whose value is the index: `Warning` is 2 and
    // gives `warn`.
    return levels[int(level)];
}

spdlog::logger& logger() {
    // Built on first use, so that a line logged while other statics are still being constructed
    // finds it ready.
    static spdlog::logger logger = [] {
        spdlog::logger made("radezir", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made.set_pattern("[%l] %v");
        return made;
    }();
    return logger;
}

}  // namespace

void setLevel(Level least) { logger().set_level(toSpdlog(least)); }

void write(Level level, std::string_view line) { logger().log(toSpdlog(level), line); }

void escaped(const std::exception& exception) {
    ++escapedExceptions;
    error("exception: {}", exception.what());
}

int escapedCount() { return escapedExceptions; }

}  // namespace rz::log
