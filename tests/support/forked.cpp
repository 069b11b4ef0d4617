/*
 * Runs a function in a forked child, which sends its text back through a pipe and its success as
 * the exit status.
 */
#include "tests/support/forked.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>
#include <utility>

#include "platform/text.h"

namespace support {

Forked::Forked(const std::function<std::string()>& work) {
    int ends[2];
    // Text still in the stdio buffers would be copied into the child and could be printed twice.
    std::fflush(nullptr);
    if (pipe(ends) != 0 || (process_ = fork()) < 0) throw std::system_error(errno, std::generic_category(), "fork");
    close(ends[process_ ? 1 : 0]);
    pipe_ = ends[0];
    if (process_) return;

    Result result;
    try {
        result = {true, work()};
    } catch (const std::exception& error) {
        result.text = error.what();
    }
    const bool handedBack = write(ends[1], result.text.data(), result.text.size()) == std::ssize(result.text);
    // Not `exit`: the static objects, such as the temporary folders, are the parent's.
    _exit(result.succeeded && handedBack ? 0 : 1);
}

Forked::Result Forked::wait() {
    Result result;
    char buffer[4096];
    // Reading comes before `waitpid`: a child with more text than the pipe holds blocks until
    // someone reads.
    for (ssize_t count; (count = read(pipe_, buffer, sizeof buffer)) > 0;) result.text.append(buffer, count);
    close(pipe_);
    int status = 0;
    // The zero makes a later `kill`, as from the destructor, do nothing.
    waitpid(std::exchange(process_, 0), &status, 0);
    result.succeeded = status == 0;
    if (WIFSIGNALED(status)) result.text += "ended by signal " + std::to_string(WTERMSIG(status));
    return result;
}

void Forked::kill() {
    if (!process_) return;
    ::kill(process_, SIGKILL);
    wait();
}

int rounds(int usual) {
    const char* asked = std::getenv("PELLORAN_ROUNDS");
    // Unset or unreadable values give `usual`.
    return asked ? platform::text::parseInt(asked).value_or(usual) : usual;
}

}  // namespace support
