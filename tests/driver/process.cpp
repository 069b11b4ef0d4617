#include "tests/driver/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ostream>

#include <csignal>
#include <thread>

#include "platform/files.h"
#include "platform/text.h"

namespace driver {

std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
    return out << fmt::format("status {}\n{}\n{}", outcome.status, fmt::join(outcome.lines, "\n"), outcome.log);
}

namespace {

/// Its input, output and log are the files "in", "out" and "log" of `folder`.
pid_t start(const std::string& name, std::vector<std::string> arguments, std::string_view input,
            const support::TempFolder& folder) {
    const auto in = folder.path() / "in", out = folder.path() / "out", log = folder.path() / "log";
    platform::files::write(in, input);

    arguments.insert(arguments.begin(), std::filesystem::canonical("/proc/self/exe").parent_path() / "../bin" / name);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT, 0600);
    pid_t child = 0;
    const int failure = posix_spawn(&child, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (failure) throw std::system_error(failure, std::generic_category(), "cannot start " + arguments[0]);

    return child;
}

int waitFor(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string written(const support::TempFolder& folder, const char* file) {
    return platform::files::read(folder.path() / file).value_or("");
}

}  // namespace

Outcome runProgram(const std::string& name, std::vector<std::string> arguments, std::string_view input) {
    const support::TempFolder folder;
    const int status = waitFor(start(name, std::move(arguments), input, folder));
    return {status, platform::text::lines(written(folder, "out")), written(folder, "log")};
}

ServerProcess::ServerProcess()
    : process_(start("pelloran-server", {"--port", "0", "--data", folder_.path() / "data"}, {}, folder_)) {
    constexpr std::string_view kReady = "listening on ";
    while (!written(folder_, "out").ends_with('\n')) {
        if (waitpid(process_, nullptr, WNOHANG) != 0) throw std::runtime_error(written(folder_, "log"));
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    url_ = platform::text::trim(written(folder_, "out").substr(kReady.size()));
}

ServerProcess::~ServerProcess() {
    kill(process_, SIGTERM);
    waitFor(process_);
}

}  // namespace driver
