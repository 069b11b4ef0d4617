/*
 * Compares the questions asked before a purchase with their full wording, once for a single item
 * and once for a story with its cast.
 */
#include <gtest/gtest.h>

#include "app/dressup/shop/item_purchase.h"
#include "app/dressup/shop/story_shops.h"
#include "common/roster.h"

namespace app {
namespace {

TEST(PurchaseTexts, AnOfferLeavesOutThePricesThatItsShopCountsAsUnsold) {
    const std::string question = "「王冠」を\nダイヤとコインのどちらで\n購入しますか？\n\n";
    // A price is left out when its text equals unsold. With "0" a price of 0 loses its line; with
    // "" the same 0 is offered as 0枚 and only an empty price goes. The newline belongs to the
    // diamonds' line, so it stays when no coins follow.
    const struct {
        const char* coin;
        const char* dia;
        const char* unsold;
        std::string expected;
    } cases[] = {
        {"300", "15", "0", question + "ダイヤ: 15個\nコイン: 300枚"},
        {"0", "60", "0", question + "ダイヤ: 60個\n"},
        {"0", "0", "0", question},
        {"0", "60", "", question + "ダイヤ: 60個\nコイン: 0枚"},
        {"300", "", "", question + "コイン: 300枚"},
    };
    for (const auto& [coin, dia, unsold, expected] : cases) {
        EXPECT_EQ(purchase_texts::offer("王冠", coin, dia, unsold), expected) << coin << " " << dia;
    }
}

TEST(PurchaseTexts, AStoryNamesAtMostThreeOfItsCastAndStripsTheCurrencyWords) {
    // Names come from the roster, so the expected texts follow it; each code used here must exist
    // there.
    const auto name = [](const char* code) { return std::string(common::talentByCode(code)->name); };
    const std::string ending = "\nをダイヤとコインのどちらで購入しますか？\n\n";
    // Two letters come before the talent's code, and tr0102 is found just as ss0101 is. A fourth
    // member is not named but adds "/ほか". The currency word is removed as often as it occurs, so
    // ダイヤダイヤ50 becomes 50.
    const struct {
        std::vector<std::string> charas;
        const char* coinText;
        const char* diaText;
        std::string expected;
    } cases[] = {
        {{}, "コイン1000", "ダイヤ50", "登場タレント : " + ending + "ダイヤ : 50個\nコイン : 1000枚"},
        {{"ss0101"}, "1000", "50", "登場タレント : " + name("0101") + ending + "ダイヤ : 50個\nコイン : 1000枚"},
        {{"ss0101", "tr0102", "ss0103"},
         "コイン1000",
         "ダイヤダイヤ50",
         "登場タレント : " + name("0101") + "/" + name("0102") + "/" + name("0103") + ending +
             "ダイヤ : 50個\nコイン : 1000枚"},
        {{"ss0101", "ss0102", "ss0103", "ss0104"},
         "コイン1000",
         "ダイヤ50",
         "登場タレント : " + name("0101") + "/" + name("0102") + "/" + name("0103") + "/ほか" + ending +
             "ダイヤ : 50個\nコイン : 1000枚"},
    };
    for (const auto& [charas, coinText, diaText, expected] : cases) {
        EXPECT_EQ(GetTalentName::question(charas, coinText, diaText), expected) << charas.size();
    }
}

}  // namespace
}  // namespace app
