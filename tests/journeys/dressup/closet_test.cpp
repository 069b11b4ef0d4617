// Outfits kept in the closet and put on again.

#include "tests/journeys/dressup/dress_up_journey.h"

namespace app {
namespace {

using Closet = DressUpJourney;

TEST_F(Closet, AnOutfitIsStoredFromTheDressUpScreenAndPutOnInTheCloset) {
    arriveHome();
    open("きせかえ", "DollDressUp");
    tap("あたま");
    tapItem(kRibbon);
    tap("からだ");
    tapItem(kShirt);
    tap("@Favorite");
    untilText("お気に入りに登録しますか？");
    tap("はい");
    wait(1);
    // Answering no drops what the doll wears, while the outfit registered just before stays in its
    // slot.
    leave(false);
    EXPECT_EQ(dolls().at(0).head, common::kNoItem) << "storing an outfit is not saving the doll";

    open("クローゼット", "DollDressUp");
    EXPECT_TRUE(canTap("@Outfit1"));
    EXPECT_FALSE(canTap("@Outfit2")) << "an empty slot";
    const Object& doll = *Object::find("CharacterObj0");
    EXPECT_EQ(doll.childCount(), 0) << "the closet shows only what it puts on";

    tap("@Outfit1");
    // Three children are the mascot's body, the ribbon and the shirt; they may arrive over several
    // frames, so the count is awaited before the names are checked.
    until([&] { return doll.childCount() == 3 && !canTap("@Outfit2"); });
    EXPECT_TRUE(doll.findChild(model(kRibbon)) && doll.findChild(model(kShirt)));
    // A slot works as a switch: the second tap takes the outfit off again, and the third puts it
    // back so that leaving has something to save.
    tap("@Outfit1");
    until([&] { return doll.childCount() == 0; });
    tap("@Outfit1");
    until([&] { return doll.childCount() == 3; });

    leave(true);
    const server::rooms::Doll stored = dolls().at(0);
    EXPECT_EQ(stored.head, kRibbon);
    EXPECT_EQ(stored.body, kShirt);
    EXPECT_EQ(stored.bodytype, firstMascot());
    EXPECT_EQ(worn(room().CharaData_Head, 0), model(kRibbon));
    EXPECT_EQ(worn(room().CharaData_Body, 0), model(kShirt));
}

TEST_F(Closet, AFullClosetSaysSoAndTheExpansionOnlyAsks) {
    arriveHome();
    onServer([](server::Context& context, int user) {
        for (int slot = 1; slot <= 16; ++slot) {
            // Slots 1 to 16 are all taken before the screen opens, so the next registration finds
            // no free one.
            context.db.run("INSERT INTO outfits VALUES (?, ?, ?, ?, 1, 1, 1, 1)", user, slot, firstMascot(), kBeret);
        }
    });
    open("きせかえ", "DollDressUp");
    tap("@Favorite");
    tap("はい");
    untilText("クローゼットがいっぱいです。");
    tap("OK");
    leave(false);

    open("クローゼット", "DollDressUp");
    EXPECT_TRUE(canTap("@Outfit16"));
    tap("@Expansion");
    untilText("４つ拡張しますか？");
    // A copy, taken before the answer, to compare with the live balance after a second in which a
    // charge could have arrived.
    const int coins = StatusKeeper::Coin;
    tap("はい");
    wait(1);
    EXPECT_EQ(StatusKeeper::Coin, coins);
    EXPECT_FALSE(sees("拡張しますか"));
}

}  // namespace
}  // namespace app
