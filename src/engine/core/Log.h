#pragma once

#include <exception>
#include <stdexcept>
#include <string_view>

#include <fmt/core.h>

namespace rz {

namespace log {

enum class Level { Debug, Info, Warning, Error };

void setLevel(Level least);
void write(Level level, std::string_view line);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs an exception that ended a routine or a handler, and counts it.
void escaped(const std::exception& exception);
int escapedCount();

}  // namespace log

/// Throws a `std::runtime_error` with the formatted text.
template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

/// Runs game code on the engine's behalf: an exception ends that call and the game goes on.
template <class Call>
void guarded(Call&& call) {
    try {
        call();
    } catch (const std::exception& exception) {
        log::escaped(exception);
    }
}

}  // namespace rz
