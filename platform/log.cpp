/*
 * Sends lines through one shared logger to standard error and on to a listener, if one is set. One
 * mutex guards both, so lines from several threads reach them whole and in the same order.
 */
#include "platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>

namespace platform::logs {
namespace {

struct Log {
    Log() { logger.set_pattern("%H:%M:%S.%e %L %v"); }

    std::mutex mutex;
    spdlog::logger logger{"pelloran", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::function<void(Level, std::string_view)> listener;
};

// Never destroyed: workers and static objects may still write while the program ends.
Log& theLog() {
    static Log& instance = *new Log;
    return instance;
}

spdlog::level::level_enum toSpdlog(Level level) {
    // Indexed by the value of `Level`, so the order must match: `Warning` is 2 and gives `warn`.
    constexpr std::array levels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return levels[static_cast<size_t>(level)];
}

}  // namespace

void setLevel(Level level) { theLog().logger.set_level(toSpdlog(level)); }

void setListener(std::function<void(Level, std::string_view)> listener) {
    std::scoped_lock lock(theLog().mutex);
    theLog().listener = std::move(listener);
}

void write(Level level, std::string_view line) {
    Log& log = theLog();
    // The `_st` sink has no lock of its own. The listener runs under this one too, so it must not
    // log.
    std::scoped_lock lock(log.mutex);
    log.logger.log(toSpdlog(level), spdlog::string_view_t(line.data(), line.size()));
    if (log.listener) log.listener(level, line);
}

void writeFormatted(Level level, fmt::string_view format, fmt::format_args arguments) {
    write(level, fmt::vformat(format, arguments));
}

}  // namespace platform::logs
