/*
 * Posts "present" requests and turns the replies into texts for the rows of the gift box.
 * `GetGiftServer` keeps the last reply in the static `giftList`, which `GiftSetting` reads through
 * `giftAt`, so a reply has to be in before rows are filled. Ids gather one by one through `ADD`
 * until `RECEIVE` or `DISABLE` sends them. The sums for the final message come from the rows' own
 * labels, not from `giftList`.
 */
#include "app/profile/gifts/gift_actions.h"

#include "app/frame/home/top_menu.h"
#include "app/frame/kit/surfaces.h"
#include "app/frame/state/status_keeper.h"
#include "platform/text.h"

namespace app {

// The pointer leads into `giftList` and goes stale once the next reply replaces it, so use it at
// once and don't keep it.
const GiftData* GetGiftServer::giftAt(int row, bool received) {
    const auto& gifts = received ? giftList.presentAlreadys : giftList.presents;
    return row >= 0 && row < std::ssize(gifts) ? &gifts[row] : nullptr;
}

void GetGiftServer::Set() {
    switch (giftProcessKind) {
        using enum GIFT_KIND;
        case LIST: return send("list", {});
        case RECEIVE:
            // Lowers the home menu's count ahead of the reply, and ahead of `takeSelection`, which
            // leaves the list empty. With 5 waiting and 2 picked, the count is 3 until `getJson`
            // sets it from the reply.
            TopMenu::iconOrderList.gift.update -= static_cast<int>(giftIDList->size());
            return send("receive", takeSelection());
        case DISABLE: return send("disable", takeSelection());
        case GIFT_COUNT: *giftCount = static_cast<int>(giftList.presents.size()); return;
        case ALREADYS_COUNT: *giftCount = static_cast<int>(giftList.presentAlreadys.size()); return;
        case ADD: return giftIDList->push_back(uiText->text);
    }
}

// Moves the ids out, so that the next selection doesn't carry them again. An empty selection is
// logged and still sent.
std::vector<std::string> GetGiftServer::takeSelection() {
    if (giftIDList->empty()) logs::error("何にも入ってない");
    return std::exchange(*giftIDList, {});
}

void GetGiftServer::send(std::string kind, std::vector<std::string> ids) {
    sendCodeRequestJson = {std::move(kind), std::move(ids)};
    post("present", sendCodeRequestJson);
}

void GetGiftServer::getJson(const std::string& text) {
    giftList = json::read<GiftList>(text);
    sendCodeRequestJson.presentIds.clear();

    // Puts the count right after a refusal, and when gifts have come since the home menu asked.
    const int waiting = TopMenu::iconOrderList.gift.update = static_cast<int>(giftList.presents.size());
    if (const auto icon = Object::find("Gift"); icon && icon->findChild("Mark/update")) kit::showBadge(*icon, waiting);

    // The envelope has brought the new number of credits, which only holds together with its time.
    if (const auto credits = json::read<GetStamina>(text); !credits.staminaTime.empty()) {
        StatusKeeper::StaminaTime = credits.staminaTime;
    }
}

void GiftSetting::onUpdate() {
    const GiftData* gift = GetGiftServer::giftAt(*i, *isAlreadysFlag == 1);
    if (gift && takeText(&owner())) uiText->text = textOf(*gift);
    finish();
}

std::string GiftSetting::textOf(const GiftData& gift) const {
    switch (settingText) {
        case SettingText::COMENT: return gift.itemComment;
        case SettingText::ID: return gift.presentId;
        case SettingText::ITEM_COUNT: return gift.itemCount;
        case SettingText::KIND: return gift.itemId;
        case SettingText::LIMIT_TIME: break;
    }
    return "受け取り期限 : " + gift.limitTime;
}

GiftKindNum::ITEM_KIND GiftKindNum::kindOf(std::string_view itemId) {
    using enum ITEM_KIND;
    if (itemId == "1") return COIN;
    if (itemId == "2") return DIA;
    if (itemId == "3") return CREDIT;
    const auto parts = text::split(itemId, '_');
    // Looks at the second part alone: "7_012" splits into "7" and "012", which makes it
    // `FURNITURE`, while an id such as "7" has no second part and ends as `NULL_`.
    const auto secondIs = [&](std::initializer_list<std::string_view> codes) {
        return parts.size() > 1 && std::ranges::count(codes, parts[1]) > 0;
    };
    if (secondIs({"001", "002", "003", "004", "005"})) return ACCESSORIES;
    if (secondIs({"010", "011", "012", "013", "014", "015"})) return FURNITURE;
    return secondIs({"000"}) ? MASCOT : NULL_;
}

void GiftKindNum::onEnter() {
    if (takeText(&owner())) *giftNumKind = static_cast<int>(kindOf(uiText->text));
    finish();
}

void GiftTextSetting::onEnter() {
    using enum GiftKindNum::ITEM_KIND;
    appendSum(COIN, "コイン");
    appendSum(DIA, "ダイヤ");
    appendSum(CREDIT, "クレジット");
    appendSum(ACCESSORIES, "アクセサリー");
    appendSum(FURNITURE, "家具");
    appendSum(MASCOT, "マスコット");
    *uiText += "\nを受け取りました";
    finish();
}

void GiftTextSetting::appendSum(ITEM_KIND kind, std::string_view name) {
    std::int64_t count = 0;
    bool flag = false;
    for (const auto& row : *giftObjList) {
        if (GiftKindNum::kindOf(row->child("Kind").get<Text>().text) != kind) continue;
        // Kept apart from the count, so that a kind whose amounts are 0 or can't be read still
        // gets its line. Coin rows of "100" and "50" give "コイン : 150".
        flag = true;
        count += text::parseInt(row->child("ItemNum").get<Text>().text).value_or(0);
    }
    if (flag) *uiText += fmt::format("{} : {}\n", name, count);
}

}  // namespace app
