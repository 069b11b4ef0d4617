/*
 * Starts a program with its input and output on pipes, hands it `input` and keeps the first line
 * it writes. The destructor asks it to end and then reaps it, so no zombie remains.
 */
#include "tests/support/daemon.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace support {

Daemon::Daemon(std::vector<std::string> words, std::string_view input, bool answers) {
    int in[2], out[2];
    if (words.empty() || pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("no pipe");
    process_ = fork();
    if (process_ < 0) throw std::runtime_error("no fork");
    if (process_ == 0) {
        // A killed test has no time to end it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
        // The copies on 0 and 1 stay open. A leftover `in[1]` would keep the program from ever
        // seeing the end of its input.
        for (int end : {in[0], in[1], out[0], out[1]}) close(end);
        std::vector<char*> argv;
        for (auto& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    // A program that failed to start would otherwise take the test with it.
    std::signal(SIGPIPE, SIG_IGN);
    const bool given = write(in[1], input.data(), input.size()) == std::ssize(input);
    close(in[1]);
    // Also stops when the output closes, as after a failed `execvp`, which leaves the line empty.
    for (char c; answers && read(out[0], &c, 1) == 1 && c != '\n';) firstLine_ += c;
    close(out[0]);
    if (!given || (answers && firstLine_.empty())) throw std::runtime_error(words[0] + " did not start");
}

Daemon::~Daemon() {
    kill(process_, SIGTERM);
    waitpid(process_, nullptr, 0);
}

}  // namespace support
