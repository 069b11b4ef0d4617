#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

/// Plain text lines on standard error. Safe on any thread.
///
/// Request bodies, replies, keys, tokens, receipts and transfer codes never go here.
namespace platform::logs {

enum class Level { Debug, Info, Warning, Error };

/// Lines below `level` are dropped. The default is `Info`.
void setLevel(Level level);

/// Hands every line, whatever its level, to `listener` as well. An empty one ends that.
void setListener(std::function<void(Level, std::string_view)> listener);

void write(Level level, std::string_view line);
void writeFormatted(Level level, fmt::string_view format, fmt::format_args arguments);

/// The running commentary of screens and services: events raised, steps taken.
template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    writeFormatted(Level::Debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    writeFormatted(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) {
    writeFormatted(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    writeFormatted(Level::Error, format, fmt::make_format_args(args...));
}

}  // namespace platform::logs
