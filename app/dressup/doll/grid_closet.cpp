// What an item grid does in the closet, where each icon is an outfit.

#include "app/dressup/doll/closet.h"
#include "app/dressup/doll/doll.h"
#include "app/dressup/doll/doll_dress_up.h"
#include "app/dressup/items/item_icon_create.h"
#include "engine/ui/ui.h"

namespace app {
namespace {

constexpr float kNumberSize = 90;

// Slots count from 1 and the list from 0: slot 1 is entry 0. A slot of 0 or past the end makes
// at() throw.
const BookMark& outfitIn(int slot) { return ClosetProcess::bookMarkJson.bookMarks.at(slot - 1); }

}  // namespace

// Gives an asset name for an id, looked up in the list of the current viewKind. Ids are stored as
// text, so 12 is compared as "12"; an id that is not owned gives kNull.
std::string ItemIconCreate::ClosetSetItemID(int id) const {
    const auto found = std::ranges::find_if(partList(), [text = std::to_string(id)](const Equipment& element) {
        return owned::isItem(element.assetname) && element.id == text;
    });
    return found != partList().end() ? found->assetname : owned::kNull;
}

int ItemIconCreate::ClosetSetItemNum(std::string_view assetName) const {
    const int index = owned::indexOf(partList(), assetName);
    // A name that is not in the list gives 1 and not -1.
    return index >= 0 ? index : 1;
}

std::vector<Ref<Object>>& ItemIconCreate::outfitModels() {
    // Each doll has a list of its own, so undressing one leaves the other's models alone.
    return DollDressUp::dollDressCharaNum == 0 ? favoriteObjList : favoriteObjList2;
}

void ItemIconCreate::ClosetSetUp(int index, Object& icon) {
    icon.name = fmt::format("Outfit{}", index);
    auto& number = icon.child("Text").get<Text>();
    number.text = std::to_string(index);
    number.style.size = kNumberSize;
    listenTo(icon, IconTap::kClosetEvents, &ItemIconCreate::ClosetEquip, &ItemIconCreate::ClosetUnpack);
}

void ItemIconCreate::ClosetGleOut() {
    // The list needs at least iconMaxNum - 1 entries: with an iconMaxNum of 11, slots 1 to 10 are
    // read.
    for (int slot = 1; slot < iconMaxNum; ++slot) {
        auto& button = iconOf(slot).object().get<Button>();
        button.interactable = !outfitIn(slot).empty();
        button.disabledTint = Color::white().withAlpha(0.25f);
    }
}

void ItemIconCreate::ClosetEquip(const Object& icon) {
    // The old mark goes first, because ClosetUnpack sets selectedObjNum to -1 and the old icon
    // could not be found after that.
    if (selectedObjNum > 0 && &iconOf(selectedObjNum).object() != &icon) iconOf(selectedObjNum).False();
    // Whatever is selected: that may have been the other doll's doing.
    ClosetUnpack();
    select(icon);
    favoriteLoading = true;
}

void ItemIconCreate::ClosetUnpack() {
    selectedObjNum = -1;
    // The list is emptied before the models are destroyed, so it keeps no reference to one that is
    // going.
    for (const Ref<Object>& model : std::exchange(outfitModels(), {})) model->destroy();
    letTapsThrough();
}

void ItemIconCreate::beginOutfitStage() {
    makingNow = true;
    // Set before the names are looked up, since fieldsOf, partList and wornName all go by
    // viewKind.
    viewKind = PartKind{lodingCount};
    const int id = outfitIn(selectedObjNum).*fieldsOf(viewKind).id;
    // A part without an id is left bare, unless it is the body. For slot 3 with no head item,
    // stage 1 takes the name of entry 0 and loads kNull.
    const bool bare = viewKind != PartKind::Mascot && id == common::kNoItem;
    wornName() = bare ? ClosetSetItemAssetName(0) : ClosetSetItemID(id);
    lodingObjNum = ClosetSetItemNum(wornName());
    owned::load(bare ? owned::kNull : wornName(), {this, &ItemIconCreate::endOutfitStage});
}

void ItemIconCreate::endOutfitStage(const std::shared_ptr<Bundle>& bundle) {
    if (owned::isItem(ClosetSetItemIDa(lodingObjNum))) {
        // The doll is looked up again when the load ends, so the current doll must stay the same
        // from the start of a stage to here.
        if (const Ref<Object> model = doll().putOn(bundle, viewKind)) outfitModels().push_back(wornModel() = model);
    }
    makingNow = false;
    // Stages run from 0 to kPartKinds - 1. After the last one the count returns to 0, ready for
    // the next outfit.
    if (++lodingCount < kPartKinds) return;
    lodingCount = 0;
    favoriteLoading = false;
    panel->setActive(false);
}

}  // namespace app
