#pragma once

#include "app/backend/api/crypt.h"
#include "app/dressup/items/icon_tap.h"
#include "app/frame/state/status_keeper.h"
#include "app/room/scene/object_controller.h"
#include "platform/http.h"
#include "server/core/belongings.h"
#include "server/core/rooms.h"
#include "server/core/users.h"
#include "server/core/wallet.h"
#include "server/server.h"
#include "tests/driver/journey.h"

namespace app {

/// A registered user at the home menu, who reaches the dress-up, closet, form and decoration screens through the
/// room's menu.
struct DressUpJourney : driver::Journey {
    // Items that every new user owns.
    static constexpr int kBeret = 1003, kRibbon = 1005, kGlasses = 2001, kShirt = 3001, kRucksack = 4004, kMike = 5001;

    ~DressUpJourney() override { http::setInterceptor({}); }

    void arriveHome() {
        launch("TopMenu");
        home();
    }

    static int user() { return std::stoi(StatusKeeper::UserID); }
    static int firstMascot() { return std::stoi(StatusKeeper::MascotId); }

    void onServer(const std::function<void(server::Context&, int user)>& change) {
        app().server().transact([&](server::Context& context) { change(context, user()); });
    }
    std::vector<server::rooms::Doll> dolls() {
        std::vector<server::rooms::Doll> found;
        onServer([&](server::Context& context, int user) { found = server::rooms::dolls(context, user); });
        return found;
    }
    server::rooms::Decoration decoration() {
        server::rooms::Decoration found;
        onServer([&](server::Context& context, int user) { found = server::rooms::decoration(context, user); });
        return found;
    }
    std::string profileMascot() {
        std::string found;
        onServer([&](server::Context& context, int user) { found = server::users::profile(context, user).mascotId; });
        return found;
    }
    void grantMascot(int number) {
        onServer([&](server::Context& context, int user) { server::belongings::grant(context, user, number); });
    }
    void earn(int coins) {
        onServer([&](server::Context& context, int user) {
            server::wallet::earn(context, user, server::Currency::Coin, coins);
        });
    }

    void enterRoom() {
        tap("@Icons/room");
        untilScene("Pirel");
        wait(0.5f);
        if (canTap("OK")) tap("OK");
    }

    /// From the home menu or the room, by the room's menu; the screen's tutorial is closed.
    void open(std::string_view caption, std::string_view scene) {
        if (this->scene() != "Pirel") enterRoom();
        tap("メニュー");
        wait(1.2f);
        tap(caption);
        untilScene(scene);
        wait(0.5f);
        if (canTap("OK")) tap("OK");
        wait(0.5f);
    }

    /// Leaves by the back button and answers the question.
    void leave(bool save) {
        tap("@HeaderBackButton");
        tap(save ? "はい" : "いいえ");
        untilScene("Pirel");
        wait(0.5f);
    }

    /// Taps the icon of an item on the grid that is shown.
    void tapItem(int id) { tap("@Page_0/" + common::assetNameOf(id)); }

    /// Whether the icon of that item is marked, on whichever grid of the screen.
    bool marked(int id) {
        const Ref<Object> icon = Object::find(scene())->findDescendant(common::assetNameOf(id));
        return icon && icon->get<IconTap>().selectedFlag;
    }

    static ObjectController& room() { return Object::find("ObjectController")->get<ObjectController>(); }
    /// The name of the model that the room has made for a doll's part, or "".
    static std::string worn(const MascotBuilder::List& parts, int doll) {
        const Ref<Object>& part = parts.at(doll);
        return part ? part->name : "";
    }
    static std::string model(int id) { return common::assetNameOf(id) + "(Clone)"; }

    /// Counts the requests of that name that are sent from now on, and answers the first `refusals` of them with a
    /// refusal in place of the server.
    int& count(std::string name, int refusals = 0) {
        auto counted = std::make_shared<int>(0);
        counts_.push_back(counted);
        http::setInterceptor([counted, refusals, name](const http::Request& request, http::Transport network) {
            if (!request.url.ends_with("/api/" + name)) return network(request);
            if (++*counted > refusals) return network(request);
            return http::Response{.status = 200, .body = Crypt::Encrypt(R"({"error":9,"message":"だめでした"})")};
        });
        return *counted;
    }

private:
    std::vector<std::shared_ptr<int>> counts_;
};

}  // namespace app
