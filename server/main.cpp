#include <CLI/CLI.hpp>
#include <csignal>

#include "platform/log.h"
#include "server/cloud/push.h"
#include "server/core/backend.h"
#include "server/server.h"

namespace {

struct Arguments {
    std::string data;
    std::string config;
    std::optional<int> port;
    std::string topic;
    std::string title;
    std::string body;
};

server::Options optionsFrom(const Arguments& arguments) {
    platform::folders::setRoot(arguments.data);
    auto settings = platform::Settings::load(arguments.config);
    settings.applyLogLevel();
    return {.settings = settings,
            .host = settings.text("server.host"),
            .port = arguments.port.value_or(settings.integer("server.port")),
            .insideApp = false};
}

void serveUntilStopped(const server::Options& options) {
    // Blocked before the server's threads exist, so that only this one receives them.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    server::Server running(options);
    fmt::print("listening on {}\n", running.url());
    std::fflush(stdout);
    int received = 0;
    sigwait(&stops, &received);
}

void push(const server::Options& options, const Arguments& message) {
    server::Backend(options).transact([&](server::Context& context) {
        int reached = server::cloud::publish(context, message.topic, message.title, message.body);
        fmt::print("queued for {} subscribers\n", reached);
    });
}

}  // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    CLI::App command("The server of Pelloran World.");
    command.add_option("--data", arguments.data, "Keep everything under this folder")->type_name("DIR");
    command.add_option("--config", arguments.config, "The settings file")->type_name("FILE");
    command.add_option("--port", arguments.port, "Listen on this port; 0 takes a free one")->check(CLI::Range(65535));
    CLI::App& pushing = *command.add_subcommand("push", "Send a message to a topic's subscribers and exit");
    pushing.add_option("topic", arguments.topic)->required();
    pushing.add_option("title", arguments.title)->required();
    pushing.add_option("body", arguments.body);
    pushing.fallthrough();
    CLI11_PARSE(command, argc, argv);

    try {
        server::Options options = optionsFrom(arguments);
        if (pushing) {
            push(options, arguments);
        } else {
            serveUntilStopped(options);
        }
    } catch (const std::exception& error) {
        platform::logs::error("{}", error.what());
        return 1;
    }
}
