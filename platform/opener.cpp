#include "platform/opener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "platform/log.h"

namespace platform::opener {
namespace {

std::function<void(const std::string&)> replacement;

bool isOpenable(const std::string& address) {
    return address.starts_with("https://") || address.starts_with("http://") || address.starts_with("mailto:");
}

bool openOnDesktop(std::string address) {
    char program[] = "xdg-open";
    char* arguments[] = {program, address.data(), nullptr};
    // A browser outlives us and must not keep our sockets and files open.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    int error = posix_spawnp(&child, program, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        logs::warn("Cannot run {}: {}", program, std::generic_category().message(error));
        return false;
    }
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace

bool open(const std::string& address) {
    if (!isOpenable(address)) {
        logs::warn("Refused to open an address that is neither a web page nor a mail");
        return false;
    }
    if (!replacement) return openOnDesktop(address);
    replacement(address);
    return true;
}

void setHandler(std::function<void(const std::string&)> handler) { replacement = std::move(handler); }

}  // namespace platform::opener
