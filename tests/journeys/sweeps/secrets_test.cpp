/*
 * Plays each tour while listening to the network and the log, and fails if a secret that was sent
 * or received also stands in the log. An interceptor passes both bodies of each exchange to one
 * collector, while a log listener appends to one string. The two are compared only after the tour,
 * so a secret that was logged before it was heard is found too.
 */
#include <set>

#include "app/backend/api/crypt.h"
#include "platform/http.h"
#include "platform/json.h"
#include "tests/journeys/sweeps/sweep_test_base.h"

namespace app {
namespace {

using namespace platform;

/// Gathers the secrets that pass over the network, in either direction.
struct Eavesdropper {
    void hear(const json::Value& value) {
        static const std::set<std::string> kSecretKeys{"key",     "iv",           "idToken",   "refreshToken",
                                                       "token",   "messageToken", "password",  "Receipt",
                                                       "receipt", "encKey",       "changeCode"};
        for (size_t i = 0; i < value.items.size(); ++i) {
            const bool named = i < value.keys.size() && kSecretKeys.contains(value.keys[i]);
            // The size of the literal counts its closing null, so a text needs at least six
            // characters to be gathered; "none" and other short values would match harmless log
            // text.
            if (named && value.items[i].text.size() > std::size("none")) secrets.insert(value.items[i].text);
            hear(value.items[i]);
        }
    }

    void hear(const std::string& body) {
        const std::string plain = Crypt::Decrypt(body).value_or(body);
        // Whatever follows the last brace is cut off before parsing. Without a brace, npos + 1 is
        // 0 and the text is empty.
        if (const auto value = json::Value::parse(plain.substr(0, plain.rfind('}') + 1))) hear(*value);
    }

    std::set<std::string> secrets;
};

using TheLog = driver::TourSweep;

TEST_P(TheLog, HoldsNoKeyTokenReceiptOrCode) {
    const auto result = onACopy([&](driver::Driver& app) {
        std::string log;
        Eavesdropper network;
        logs::setListener([&](logs::Level, std::string_view line) { log.append(line).append("\n"); });
        http::setInterceptor([&](const http::Request& request, http::Transport send) {
            const http::Response response = send(request);
            network.hear(request.body);
            network.hear(response.body);
            // Read again after each exchange, so that a key or vector that changes during the tour
            // is gathered beside the earlier one.
            network.secrets.insert({Crypt::KEY(), Crypt::IV()});
            if (!request.bearer.empty()) network.secrets.insert(request.bearer);
            return response;
        });
        GetParam().play(app);
        http::setInterceptor({});
        logs::setListener({});

        // With either side empty the search below would pass without having compared anything.
        if (network.secrets.empty() || log.empty()) throw driver::Error("nothing was heard");
        for (const std::string& secret : network.secrets) {
            if (const size_t at = log.find(secret); at != log.npos) {
                // Quotes up to 60 characters before the match and stops there, so the report does
                // not repeat the secret it found. A match at 25 quotes the first 25 characters.
                throw driver::Error("a secret follows: " +
                                    log.substr(at - std::min<size_t>(at, 60), std::min<size_t>(at, 60)));
            }
        }
        return std::string();
    });
    EXPECT_TRUE(result.succeeded) << result.text;
}

FOR_EVERY_TOUR(TheLog);

}  // namespace
}  // namespace app
