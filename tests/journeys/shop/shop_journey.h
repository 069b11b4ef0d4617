#pragma once

#include <atomic>

#include "app/backend/api/api_connect_manager.h"
#include "app/dressup/shop/item_shop.h"
#include "app/frame/state/status_keeper.h"
#include "platform/http.h"
#include "server/core/belongings.h"
#include "server/core/wallet.h"
#include "server/server.h"
#include "tests/driver/journey.h"

namespace app {

/// Buys in the real shops against the real server, by taps. `cut` can make a request fail on the way there or on the
/// way back.
struct ShopJourney : driver::Journey {
    enum class Cut { None, BeforeServer, AfterServer };

    ShopJourney() {
        http::setInterceptor([this](const http::Request& request, http::Transport network) {
            for (auto& [ending, count] : counts) {
                if (request.url.ends_with(ending)) ++count;
            }
            const auto found = cuts.find(request.url.substr(request.url.rfind('/') + 1));
            const Cut cut = found == cuts.end() ? Cut::None : found->second;
            if (cut == Cut::BeforeServer) return http::Response::failed();
            http::Response response = network(request);
            return cut == Cut::AfterServer ? http::Response::failed() : response;
        });
    }
    ~ShopJourney() override {
        quit();
        http::setInterceptor({});
    }

    /// Signs in and sets the wallet, as the server keeps it.
    void arrive(int coins, int diamonds, const std::string& scene = "ItemShop") {
        launch(scene);
        setWallet(coins, diamonds);
        if (canTap("OK")) tap("OK");
    }

    void setWallet(int coins, int diamonds) {
        app().server().transact([&](server::Context& context) {
            context.db.run("UPDATE users SET coin = ?, dia = ? WHERE id = ?", coins, diamonds, user());
        });
    }

    std::pair<int, int> wallet() {
        std::pair<int, int> held;
        app().server().transact([&](server::Context& context) {
            held = {server::wallet::balance(context, user(), server::Currency::Coin),
                    server::wallet::balance(context, user(), server::Currency::Dia)};
        });
        return held;
    }

    bool owns(int item) {
        bool owned = false;
        app().server().transact(
            [&](server::Context& context) { owned = server::belongings::owns(context, user(), item); });
        return owned;
    }

    /// From the menu of shops, until `shown` is on the screen.
    void openShop(std::string_view button, std::string_view shown) {
        tap(button);
        untilScene("ItemShopEvent");
        untilText(shown);
        until([] { return !APIConnectManager::Instance().loadingGurdAnime->activeInHierarchy(); });
    }

    static std::string counter(const char* path) { return Object::find(path)->get<Text>().text; }
    static int user() { return std::stoi(StatusKeeper::UserID); }

    /// Requests that end in these, counted.
    std::map<std::string, std::atomic<int>> counts;
    /// Requests by their last part, such as "purchase", and how they fail.
    std::map<std::string, Cut> cuts;
};

}  // namespace app
