// How many "home" requests the server answers to eight clients, with few users and with many.

#include <atomic>
#include <thread>

#include "platform/log.h"
#include "server/core/features.h"
#include "tests/bench/table.h"
#include "tests/support/test_server.h"

namespace bench {
namespace {

constexpr int kClients = 8;
constexpr int kFewUsers = 100;
constexpr int kManyUsers = 100'000;
constexpr std::chrono::seconds kDuration(3);
constexpr int kRuns = 3;

/// A server whose users have been welcomed like real ones, so that every table that "home" reads is full.
class Crowd {
public:
    // The first eight users register through the test client and later send the requests. The
    // others are created directly, in a single transaction, with the registration hooks run for
    // each. Counting on from kClients keeps the total exact: 100 users are 8 clients and 92
    // others.
    explicit Crowd(int users) {
        for (int i = 0; i < kClients; ++i) clients_.push_back(support::TestUser::registered(server_));
        server_.transact([&](server::Context& context) {
            for (int i = kClients; i < users; ++i) {
                const server::UserId user = server::users::create(context);
                server::users::saveProfile(context, user, {.charaId = "0101", .mascotId = "2", .userName = "ファン"});
                server::Call call{context, user};
                for (const auto& hook : context.features.onRegistration) hook(call);
            }
        });
    }

    // Each client has its own thread and sends its next request once the last is answered. The
    // clock is read only before a request, so one begun just before the end still counts. Failed
    // requests add 0.
    double requestsPerSecond() {
        std::atomic<int> answered = 0;
        const auto end = Clock::now() + kDuration;
        std::vector<std::jthread> threads;
        for (support::TestUser& client : clients_) {
            threads.emplace_back([&] {
                while (Clock::now() < end) answered += client.post("home").ok();
            });
        }
        // Destroying a jthread joins it, so the total is read only after the last client has
        // stopped.
        threads.clear();
        return double(answered) / kDuration.count();
    }

private:
    support::TestServer server_;
    // Declared after the server, so the clients are destroyed before it.
    std::vector<support::TestUser> clients_;
};

}  // namespace
}  // namespace bench

int main() {
    using namespace bench;
    platform::logs::setLevel(platform::logs::Level::Error);
    Crowd few(kFewUsers), many(kManyUsers);
    std::vector<double> withFew, withMany;
    // The two crowds take turns, so a slow spell of the machine is less likely to fall on one
    // alone. The median of three runs is the middle one, which drops a single outlier.
    for (int run = 0; run < kRuns; ++run) {
        withFew.push_back(few.requestsPerSecond());
        withMany.push_back(many.requestsPerSecond());
    }
    const double rate = quantile(withFew, 0.5), crowded = quantile(withMany, 0.5);
    printRow("server, 8 clients, 100 users", fmt::format("{:.0f} requests/s", rate), "2,000 requests/s", rate >= 2000);
    // This target is relative to the rate just measured: if few users reach 2,500 requests/s, many
    // must reach 2,000.
    printRow("the same with 100,000 users", fmt::format("{:.0f} requests/s: {:.2f} x", crowded, crowded / rate),
             "0.8 x", crowded >= 0.8 * rate);
}
