/*
 * Starts programs with their standard streams tied to files in a temporary folder and reads the
 * results back from there. A program is either run to its end or kept in the background, where its
 * first full line of output is the sign that it is ready. ServerProcess learns from that line
 * where its server listens.
 */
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

    // Found from the running executable, so the working directory does not matter.
    const auto bin = std::filesystem::canonical("/proc/self/exe").parent_path() / "../bin";
    arguments.insert(arguments.begin(), name.find('/') == std::string::npos ? (bin / name).string() : name);
    std::vector<char*> argv;
    // These pointers lead into the strings of `arguments`, which must not change until the program
    // has been spawned.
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
    // posix_spawn returns the error number instead of setting errno.
    if (failure) throw std::system_error(failure, std::generic_category(), "cannot start " + arguments[0]);

    return child;
}

int waitFor(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
    // A program ended by SIGKILL, signal 9, gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string written(const support::TempFolder& folder, const char* file) {
    // A file that cannot be read counts as empty.
    return platform::files::read(folder.path() / file).value_or("");
}

}  // namespace

Outcome runProgram(const std::string& name, std::vector<std::string> arguments, std::string_view input) {
    const support::TempFolder folder;
    const int status = waitFor(start(name, std::move(arguments), input, folder));
    return {status, platform::text::lines(written(folder, "out")), written(folder, "log")};
}

// start() uses folder_ while process_ is being initialised, so folder_ has to be declared before
// it.
BackgroundProcess::BackgroundProcess(const std::string& name, std::vector<std::string> arguments)
    : process_(start(name, std::move(arguments), {}, folder_)) {
    // Waits for the line break and not just for some output, so that half a line is never taken
    // for the first one.
    while (written(folder_, "out").find('\n') == std::string::npos) {
        // Anything but 0 means that the program is no longer running. The throw leaves the
        // constructor, so the destructor does not signal a process that has already been waited
        // for.
        if (waitpid(process_, nullptr, WNOHANG) != 0) throw std::runtime_error(name + ": " + written(folder_, "log"));
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    firstLine_ = platform::text::trim(platform::text::lines(written(folder_, "out")).front());
}

BackgroundProcess::~BackgroundProcess() {
    kill(process_, SIGTERM);
    // Waits before the members are destroyed, so the program has ended when its folder goes.
    waitFor(process_);
}

// Port 0 lets the system pick a free port, which is why the address has to come from the first
// line.
ServerProcess::ServerProcess() : process_("pelloran-server", {"--port", "0", "--data", data_.path() / "data"}) {
    constexpr std::string_view kReady = "listening on ";
    // The prefix is cut off by its length, 13 characters, without being compared.
    url_ = process_.firstLine().substr(kReady.size());
}

}  // namespace driver
