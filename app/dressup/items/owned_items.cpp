/*
 * Looks up owned equipment by position or by asset name, with an empty name and `kNull` both
 * standing for no item.
 */
#include "app/dressup/items/owned_items.h"

#include "platform/text.h"

namespace app::owned {

std::string nameAt(const OwnedList& list, int index) {
    return index >= 0 && index < std::ssize(list) && isItem(list[index].assetname) ? list[index].assetname : kNull;
}

int indexOf(const OwnedList& list, std::string_view assetName) {
    const auto found = std::ranges::find(list, assetName, &Equipment::assetname);
    return isItem(assetName) && found != list.end() ? static_cast<int>(found - list.begin()) : -1;
}

int idOf(const Equipment& element) {
    constexpr std::string_view kWord = "id";
    std::string digits = element.id;
    // Cuts out each "id", so "id12" and "12" both give 12; text that is then no number gives
    // `kNoItem`.
    for (size_t at; (at = digits.find(kWord)) != std::string::npos;) digits.erase(at, kWord.size());
    return text::parseInt(digits).value_or(common::kNoItem);
}

void load(const std::string& assetName, BundleCallback done) {
    if (!isItem(assetName)) return done(nullptr);
    AssetBundleLoadManager::Instance().Loading(assetName, std::move(done));
}

}  // namespace app::owned
