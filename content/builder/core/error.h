#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace content {

/// Ends the build with a message for whoever wrote the faulty content.
template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `work`, and puts `place` (a file, a line) in front of the message of any failure.
template <class Work>
auto within(std::string_view place, Work&& work) {
    try {
        return work();
    } catch (const std::exception& failure) {
        fail("{}: {}", place, failure.what());
    }
}

}  // namespace content
