#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/temp_folder.h"

namespace driver {

/// How a program ended and what it wrote.
struct Outcome {
    /// Its exit status, or 128 plus the signal that ended it.
    int status = 0;
    /// Its standard output by lines: from the driver, one reply to each command.
    std::vector<std::string> lines;
    std::string log;

    explicit operator bool() const { return status == 0; }
    friend std::ostream& operator<<(std::ostream& out, const Outcome& outcome);
};

/// Runs one of the programs in the build's `bin` folder to its end, with `input` as its standard input.
Outcome runProgram(const std::string& name, std::vector<std::string> arguments, std::string_view input = {});

/// A program that runs in a folder of its own for as long as this object lives, from the moment it has written its
/// first line. `name` is one of the build's programs, or a path.
class BackgroundProcess {
public:
    BackgroundProcess(const std::string& name, std::vector<std::string> arguments);
    BackgroundProcess(const BackgroundProcess&) = delete;
    ~BackgroundProcess();

    const std::string& firstLine() const { return firstLine_; }

private:
    support::TempFolder folder_;
    int process_;
    std::string firstLine_;
};

/// `pelloran-server` on a free port and a folder of its own, listening for as long as this object lives.
class ServerProcess {
public:
    ServerProcess();

    const std::string& url() const { return url_; }

private:
    support::TempFolder data_;
    BackgroundProcess process_;
    std::string url_;
};

}  // namespace driver
