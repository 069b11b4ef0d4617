#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace support {

/// A program that runs beside the test, such as a display or a session bus, until this object goes. It also ends
/// when the test is killed. Make one only while this process has no other threads.
class Daemon {
public:
    /// Gives the program `input` and, if `answers`, waits for the first line that it writes.
    explicit Daemon(std::vector<std::string> words, std::string_view input = {}, bool answers = true);
    Daemon(const Daemon&) = delete;
    ~Daemon();

    const std::string& firstLine() const { return firstLine_; }

private:
    int process_ = 0;
    std::string firstLine_;
};

}  // namespace support
