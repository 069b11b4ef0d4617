/*
 * Checks which addresses the HTTP client and the opener refuse, and that a request to a server
 * that never answers still ends. SilentPort plays that server and also tells whether anyone
 * connected, which separates a request that was refused from one that was sent and failed.
 */
#include "platform/http.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <unistd.h>

#include <future>

#include "platform/opener.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

/// Lets clients connect and never answers.
struct SilentPort {
    SilentPort() {
        // The port is left at 0, so the system picks a free one and getsockname reads it back.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* any = reinterpret_cast<sockaddr*>(&address);
        EXPECT_TRUE(bind(handle, any, size) == 0 && listen(handle, 4) == 0 && getsockname(handle, any, &size) == 0);
        port = ntohs(address.sin_port);
    }
    ~SilentPort() { close(handle); }

    bool calledWithin(std::chrono::milliseconds time) const {
        // A listening socket becomes readable when a connection waits to be accepted. The system
        // completes the connection by itself, so no accept is needed.
        pollfd watched{handle, POLLIN};
        return poll(&watched, 1, static_cast<int>(time.count())) > 0;
    }

    int handle = socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
};

TEST(Http, PlainHttpGoesOnlyToLoopback) {
    for (auto here : {"http://localhost:1/", "http://127.0.0.2/", "http://[::1]:1/"}) {
        EXPECT_TRUE(http::isLoopback(here)) << here;
    }
    // The first and third hosts only begin like a loopback one. In the second the part before @ is
    // a user name, and the host is far.example.
    for (auto there : {"http://127.0.0.1.example/", "http://127.0.0.1@far.example/", "http://localhost.example/", ""}) {
        EXPECT_FALSE(http::isLoopback(there)) << there;
    }
    // This address leads to the port but is not a loopback one.
    SilentPort silent;
    EXPECT_TRUE(http::send({.url = fmt::format("http://0.0.0.0:{}/", silent.port), .timeout = 1s}).networkError());
    // A time-out would be a network error too, so this shows that nothing was sent at all.
    EXPECT_FALSE(silent.calledWithin(0ms));
    EXPECT_TRUE(http::send({.url = "file://localhost/etc/passwd"}).networkError());
}

TEST(Http, ASilentServerEndsInATimeOutOrAnAbort) {
    SilentPort first;
    EXPECT_TRUE(http::send({.url = fmt::format("http://127.0.0.1:{}/", first.port), .timeout = 30ms}).networkError());

    SilentPort second;
    auto waiting = std::async(std::launch::async, http::send,
                              http::Request{.url = fmt::format("http://127.0.0.1:{}/", second.port)});
    // Waits until the request has connected, so the abort meets it under way and not before it
    // began.
    EXPECT_TRUE(second.calledWithin(10s));
    http::setAborted(true);
    EXPECT_EQ(waiting.wait_for(10s), std::future_status::ready);
    EXPECT_TRUE(waiting.get().networkError());
    // The abort is a switch that stays on, so it is turned off for later requests.
    http::setAborted(false);
}

TEST(Opener, OpensOnlyWebPagesAndMail) {
    std::vector<std::string> opened;
    opener::setHandler([&](const std::string& address) { opened.push_back(address); });
    for (auto address : {"file:///etc/passwd", "--help", "/bin/sh", "https://a.example/", "mailto:a@b"})
        opener::open(address);
    // The handler refers to the local vector and must go before it does.
    opener::setHandler({});
    EXPECT_THAT(opened, testing::ElementsAre("https://a.example/", "mailto:a@b"));
}

}  // namespace
}  // namespace platform
