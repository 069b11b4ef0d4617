// Whatever comes from the server may be cut short or changed: the outcome may be an error, but never a crash. These
// say most under the sanitizers. PELLORAN_ROUNDS says how many variations are tried.

#include <random>

#include "app/backend/api/crypt.h"
#include "app/backend/bundles/bundle_cache.h"
#include "app/prelude.h"
#include "engine/assets/bundle.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/http.h"
#include "platform/json.h"
#include "platform/picture.h"
#include "tests/journeys/sweeps/sweep_test_base.h"

namespace app {
namespace {

using Dice = std::mt19937;

/// Headers are where parsers go wrong, so half the changes fall near an end.
std::string damaged(std::string bytes, Dice& dice) {
    if (bytes.empty()) return bytes;
    if (dice() % 4 == 0) return bytes.substr(0, dice() % bytes.size());
    for (int changes = 1 + dice() % 6; changes > 0; --changes) {
        const size_t place = dice() % (dice() % 2 ? bytes.size() : std::min<size_t>(bytes.size(), 400));
        constexpr std::string_view kTelling{
            "\0\xff\x7f"
            "09-,\n\"",
            9};
        bytes[dice() % 4 ? place : bytes.size() - 1 - place] = dice() % 2 ? kTelling[dice() % kTelling.size()] : dice();
    }
    return bytes;
}

/// Still JSON, but with fields gone or holding what no server of ours would send.
void distort(json::Value& value, Dice& dice) {
    constexpr const char* kOddities[] = {"-1",       "0",           "2147483647", "99", "1e30", "\"\"",
                                         "\"null\"", "\"../../x\"", "[]",         "{}", "null"};
    for (size_t i = 0; i < value.items.size(); ++i) {
        if (dice() % 8 == 0) {
            value.items[i] = *json::Value::parse(kOddities[dice() % std::size(kOddities)]);
        } else {
            distort(value.items[i], dice);
        }
    }
}

std::string built(const std::string& path) { return files::read(folders::content() / path).value(); }

TEST(Damaged, BundlesAndPicturesAreRefusedOrDecoded) {
    logs::setLevel(logs::Level::Error);
    Dice dice(1);
    const std::string zip = built("storage/android/prask_talent_icon.bundle");
    const std::string pictures[] = {built("resources/Kit/coin.png"), built("resources/Kit/page.jpg")};
    int refused = 0;
    for (int round = 0; round < support::rounds(40); ++round) {
        const auto bundle = Bundle::open(damaged(zip, dice));
        refused += !bundle || !bundle->load<Sprite>("tr0801");
        for (const std::string& picture : pictures) refused += !decodePicture(damaged(picture, dice));
    }
    EXPECT_GT(refused, 0);
}

using DamagedReplies = driver::TourSweep;

TEST_P(DamagedReplies, NeitherCrashTheAppNorKeepTheUserFromHome) {
    for (int round = 0; round < support::rounds(1); ++round) {
        const auto result = onACopy([&](driver::Driver& app) {
            Dice dice(round);
            int stepsLeft = -1;
            http::setInterceptor([&](const http::Request& request, http::Transport network) {
                http::Response response = network(request);
                const bool isRequest = request.url.find("/api/") != std::string::npos;
                // The bundles are too many, and have a test of their own.
                if (stepsLeft >= 0 || request.url.ends_with(".bundle") ||
                    request.url.find("/push/") != std::string::npos || dice() % 3) {
                    return response;
                }
                const std::string plain = Crypt::Decrypt(response.body).value_or("");
                if (auto reply = json::Value::parse(plain.substr(0, plain.rfind('}') + 1)); isRequest && reply) {
                    distort(*reply, dice);
                    response.body = Crypt::Encrypt(reply->dump());
                } else {
                    response.body = damaged(response.body, dice);
                }
                stepsLeft = 4 * Time::kStepsPerSecond;
                return response;
            });
            playUntil(app, [&] { return stepsLeft > 0 ? --stepsLeft == 0 : stepsLeft == 0; });
            http::setInterceptor({});
            goHome(app);
            return faults::last();
        });
        EXPECT_TRUE(result.succeeded && result.text.empty()) << "round " << round << ": " << result.text;
    }
}

FOR_EVERY_TOUR(DamagedReplies);

}  // namespace
}  // namespace app
