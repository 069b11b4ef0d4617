#pragma once

#include <functional>
#include <string>

namespace support {

/// A copy of this process at work, for tests that run the app many times: it can be launched only once in a process.
/// Make one only while this process has no other threads.
class Forked {
public:
    /// `work` gives a text to hand back. What it throws is handed back too, as a failure.
    explicit Forked(const std::function<std::string()>& work);
    Forked(const Forked&) = delete;
    ~Forked() { kill(); }

    struct Result {
        bool succeeded = false;
        std::string text;
    };

    /// Waits for its end.
    Result wait();

    /// Ends it at once, as a power cut would.
    void kill();

private:
    int process_ = 0;
    int pipe_ = -1;
};

/// How many rounds a long test plays: `usual`, or what the environment variable PELLORAN_ROUNDS says.
int rounds(int usual);

}  // namespace support
