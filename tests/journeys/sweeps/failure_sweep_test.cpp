// Plays each tour again and again, with one network exchange failing each time. PELLORAN_ROUNDS=1000 fails every
// exchange in every way; otherwise a sample is taken.

#include "app/backend/api/crypt.h"
#include "app/frame/dialog/pop_up_manager.h"
#include "app/frame/state/status_keeper.h"
#include "platform/http.h"
#include "server/core/call.h"
#include "server/server.h"
#include "tests/journeys/sweeps/sweep_test_base.h"

namespace app {
namespace {

using driver::Driver;
using driver::Error;

// The sweep counts through `kWayNames` and casts the index to `Way`, so the two lists must keep
// the same order and length.
enum class Way { NoConnection, Http500, Error100, EnvelopeError, Garbled, LostReply };
constexpr const char* kWayNames[] = {"no connection",     "HTTP 500",        "error100",
                                     "an envelope error", "a garbled reply", "a lost reply"};

bool has(std::string_view url, std::string_view part) { return url.find(part) != url.npos; }

// Stands in for the network once `playFailing` has chosen an address. Only a lost reply passes the
// request on: the server does the work and the app hears of a failure, whereas without a
// connection the server never learns of the request. Both leave the switch for the same failed
// response.
http::Response fail(Way way, const http::Request& request, http::Transport network) {
    switch (way) {
        case Way::NoConnection: break;
        case Way::Http500: return {.status = 500};
        case Way::Error100: return {.status = 200, .body = "error100"};
        case Way::EnvelopeError:
            return {.status = 200, .body = Crypt::Encrypt(R"({"error":9,"message":"だめでした"})")};
        case Way::Garbled: return {.status = 200, .body = "}\xff{\"QUJD"};
        case Way::LostReply: network(request); break;
    }
    return http::Response::failed();
}

/// What the user has, as the server holds it.
std::string holdings(Driver& app) {
    std::string held;
    app.server().transact([&](server::Context& context) {
        // In SQL one NULL makes a whole `||` chain NULL, so the profile stays blank until name,
        // character and mascot are all set. Without a user who has a `cloud_uid` there is no row,
        // and the text is empty.
        held = context.db
                   .one<std::string>(R"(
            SELECT coin || ' coins, ' || dia || ' diamonds, items ' ||
                   coalesce((SELECT group_concat(item_id) FROM belongings WHERE user_id = users.id), '') ||
                   ', profile ' || coalesce(name || chara_id || mascot_id, '')
            FROM users WHERE cloud_uid IS NOT NULL)")
                   .value_or("");
    });
    return held;
}

/// How a tour goes when nothing fails.
struct CleanRun {
    std::vector<std::string> urls;
    std::vector<std::string> holdings;
    RECORD(urls, holdings)
};

class FailureSweep : public driver::TourSweep {
protected:
    std::string playClean(Driver& app) {
        // The list starts with what the user has before the tour, so `back()` is valid at the
        // first exchange, and a failure before any change still finds its match.
        CleanRun run{{}, {holdings(app)}};
        http::setInterceptor([&](const http::Request& request, http::Transport network) {
            const http::Response response = network(request);
            // Only the length of the server's address is cut off. The place in this list is what
            // counts later, as `exchange`; the path serves to sort and to report.
            run.urls.push_back(request.url.substr(app.server().url().size()));
            if (const std::string held = holdings(app); held != run.holdings.back()) run.holdings.push_back(held);
            return response;
        });
        GetParam().play(app);
        http::setInterceptor({});
        return json::write(run);
    }

    std::string playFailing(Driver& app, const CleanRun& clean, size_t exchange, Way way) {
        // From then on that address keeps failing, so that the app's own second try does not hide it.
        std::string broken;
        // Counts requests in the order in which `playClean` listed them. Until the chosen one
        // comes, `broken` is empty and equals no address; from that request on, it is compared
        // with each.
        size_t count = 0;
        http::setInterceptor([&](const http::Request& request, http::Transport network) {
            if (count++ == exchange) broken = request.url;
            return request.url == broken ? fail(way, request, network) : network(request);
        });
        playUntil(app, [&] { return !broken.empty(); });
        if (broken.empty()) throw Error("the tour did not get that far this time");

        // Downloads, pages and push topics are skipped or tried again later; everything else the user is waiting for.
        if (has(broken, "/api/") || has(broken, "/auth/") || has(broken, "/db/") || has(broken, "/store/")) {
            const auto& dialogs = PopUpManager::Instance();
            app.until([&] { return dialogs.AlertObj || dialogs.ErrorObj; }, "a dialog about the failure");
        } else {
            app.wait(3);
        }
        // The network works again before the way home, so what is tested is recovery from the
        // failure and not life without a server.
        http::setInterceptor({});
        goHome(app);

        if (faults::count() > 0) throw Error(faults::last());
        const std::string held = holdings(app);
        // Any state that the clean run passed through will do. A purchase that never reached the
        // server leaves the state before it, one whose reply was lost the state after it, and both
        // are in the list.
        if (std::ranges::count(clean.holdings, held) == 0) throw Error("the user is left with " + held);
        // Relies on `holdings` beginning with the balances in just this wording: 120 coins and 5
        // diamonds must give "120 coins, 5 diamonds" on both sides.
        if (!held.starts_with(fmt::format("{} coins, {} diamonds", StatusKeeper::Coin, StatusKeeper::Dia))) {
            throw Error("the app shows other balances than " + held);
        }
        return {};
    }
};

TEST_P(FailureSweep, TheUserIsToldGetsHomeAndLosesNothing) {
    const auto cleanRun = onACopy([&](Driver& app) { return playClean(app); });
    ASSERT_TRUE(cleanRun.succeeded) << cleanRun.text;
    const auto clean = json::read<CleanRun>(cleanRun.text);

    int runs = 0;
    for (size_t way = 0; way < std::size(kWayNames); ++way) {
        const int wanted = support::rounds(1);
        std::vector<size_t> exchanges;
        for (size_t i = 0; i < clean.urls.size(); ++i) {
            const bool isRequest = has(clean.urls[i], "/api/");
            // These two ways are answers in the form of the API, so they are tried on its requests
            // alone. The other ways also take downloads and pages, but only when more than one
            // round is wanted.
            const bool onlyForRequests = Way(way) == Way::Error100 || Way(way) == Way::EnvelopeError;
            if (isRequest || (!onlyForRequests && wanted > 1)) exchanges.push_back(i);
        }
        // A sample takes other exchanges for each way.
        std::rotate(exchanges.begin(), exchanges.begin() + way * exchanges.size() / std::size(kWayNames),
                    exchanges.end());
        // The rotation has put this way's share in front. Of 12 exchanges, way 2 starts at 2 * 12
        // / 6 = 4, and with one wanted only that one is left.
        exchanges.resize(std::min<size_t>(exchanges.size(), wanted));

        for (const size_t exchange : exchanges) {
            const auto result = onACopy([&](Driver& app) { return playFailing(app, clean, exchange, Way(way)); });
            EXPECT_TRUE(result.succeeded) << clean.urls[exchange] << " (exchange " << exchange << ") with "
                                          << kWayNames[way] << ": " << result.text;
            ++runs;
        }
    }
    fmt::print("{}: {} exchanges, {} runs\n", GetParam().name, clean.urls.size(), runs);
}

FOR_EVERY_TOUR(FailureSweep);

}  // namespace
}  // namespace app
