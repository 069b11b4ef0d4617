// Ways between screens that the feature journeys and the tours leave out: each is taken by its control, and the way
// back leads to where the user came from.

#include "tests/driver/journey.h"

namespace app {
namespace {

struct Ways : driver::Journey {
    void tapInTurn(std::initializer_list<std::string_view> targets) {
        for (const auto target : targets) tap(target);
    }
};

TEST_F(Ways, TheNoticeOfGiftsLeadsToTheGiftsAndBackHome) {
    launch("TopMenu");
    home();
    tap("@Buttons/Info");
    tap("ミッション");
    tap("ギフトを受け取ろう");
    untilScene("Gift");
    tap("@HeaderBackButton");
    untilScene("TopMenu");
}

TEST_F(Ways, TheFriendsOfThePuzzleHomeLeadBackToIt) {
    launch("GameHome");
    tapInTurn({"OK", "その他", "フレンドリスト"});
    untilScene("FriendList");
    tap("@HeaderBackButton");
    untilScene("GameHome");
}

TEST_F(Ways, DressingUpLeadsBackToTheRoom) {
    launch("Pirel");
    tapInTurn({"OK", "メニュー", "きせかえ"});
    untilScene("DollDressUp");
    tapInTurn({"OK", "@HeaderBackButton", "いいえ"});
    untilScene("Pirel");
}

TEST_F(Ways, TheRoomsShopIsTheItemShopWhoseBackIsTheMenuOfShops) {
    launch("Pirel");
    tapInTurn({"OK", "メニュー", "ショップ", "はい"});
    untilScene("ItemShop");
    tapInTurn({"OK", "@HeaderBackButton"});
    untilScene("Shop");
}

}  // namespace
}  // namespace app
