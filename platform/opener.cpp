#include "platform/opener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <string_view>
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
    // Closes from descriptor 3 upwards in the child; 0, 1 and 2 stay open for it.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    int error = posix_spawnp(&child, program, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // `posix_spawnp` returns the error number itself, so `errno` is not consulted.
    if (error != 0) {
        logs::warn("Cannot run {}: {}", program, std::generic_category().message(error));
        return false;
    }
    // Reaps the child so that it does not stay a zombie, without holding up the caller. Its exit
    // status is dropped: true means that the program started, not that it opened the address.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

/// A path as the part of a "file://" address that follows the host.
std::string encodedPath(const std::string& path) {
    std::string encoded;
    for (const char c : path) {
        // `isalnum` is undefined for negative values, which a plain `char` may hold. Working by
        // bytes, "/a b" becomes "/a%20b", and a UTF-8 "é" becomes "%C3%A9".
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || std::string_view("/-._~").find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            encoded += fmt::format("%{:02X}", byte);
        }
    }
    return encoded;
}

bool hand(const std::string& address) {
    if (!replacement) return openOnDesktop(address);
    replacement(address);
    return true;
}

}  // namespace

bool open(const std::string& address) {
    if (!isOpenable(address)) {
        logs::warn("Refused to open an address that is neither a web page nor a mail");
        return false;
    }
    return hand(address);
}

bool openFile(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(file, error);
    if (error || !std::filesystem::is_regular_file(absolute, error)) {
        logs::warn("Refused to open {}, which is no file", file.filename().string());
        return false;
    }
    return hand("file://" + encodedPath(absolute.string()));
}

void setHandler(std::function<void(const std::string&)> handler) { replacement = std::move(handler); }

}  // namespace platform::opener
