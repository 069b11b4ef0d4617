// What an item grid does on the dress-up screen.

#include "app/dressup/doll/doll.h"
#include "app/dressup/doll/doll_dress_up.h"
#include "app/dressup/items/item_icon_create.h"

namespace app {

const OwnedList& ItemIconCreate::partList() const { return DollDressUp::items.*fieldsOf(viewKind).owned; }

// A reference into DollDressUp::items, so assigning to it changes the very record that BackScene
// reads when it saves.
std::string& ItemIconCreate::wornName() const { return DollDressUp::currentDoll().*fieldsOf(viewKind).worn; }

Doll& ItemIconCreate::doll() const { return Doll::at(object(), DollDressUp::dollDressCharaNum); }

Ref<Object>& ItemIconCreate::wornModel() { return DollDressUp::dollDressCharaNum == 0 ? partsObj : partsObj2; }

std::string ItemIconCreate::DollSetItemAssetName(int index, bool entry) {
    std::string name = owned::nameAt(partList(), index);
    // With entry set, the name is also written down as worn, but only if it is an item; otherwise
    // the doll's record stays as it was.
    if (entry && owned::isItem(name)) wornName() = name;
    return name;
}

int ItemIconCreate::GetEquipdNum() const { return owned::indexOf(partList(), wornName()); }

void ItemIconCreate::DollDressUpSetUp(int index, Object& icon) {
    SetIconReName(index, icon);
    icon.get<IconTap>().iconKind = viewKind;
    listenTo(icon, IconTap::kDressUpEvents, &ItemIconCreate::DressUpEquip, &ItemIconCreate::DressUpUnpack);
}

void ItemIconCreate::SetIconReName(int index, Object& icon) {
    // An icon whose entry is no item keeps the name it had.
    if (const std::string name = DollSetItemAssetName(index); owned::isItem(name)) icon.name = name;
}

// Swaps the model of this kind on the current doll. The old one may still be a child when the new
// one is added, which is why partsOf skips doomed children. A null bundle leaves the doll without
// a model of this kind.
void ItemIconCreate::wear(const std::shared_ptr<Bundle>& bundle) {
    if (wornModel()) wornModel()->destroy();
    wornModel() = doll().putOn(bundle, viewKind);
}

void ItemIconCreate::Init() {
    // While a load is under way flag is true and a further call does nothing. It is set before the
    // load, as finish clears it and might otherwise be overtaken.
    if (flag) return;
    selectedObjNum = GetEquipdNum();
    flag = true;
    const auto finish = [this](const std::shared_ptr<Bundle>& bundle) {
        wear(bundle);
        flag = false;
        ok = true;
        // Index 0 counts as no selection. A worn name at index 4 marks icon 4, while one at 0 ends
        // as -1 without a mark.
        if (selectedObjNum == 0) selectedObjNum = -1;
        if (selectedObjNum > 0) iconOf(selectedObjNum).Active();
    };
    owned::load(DollSetItemAssetName(selectedObjNum), {this, finish});
}

void ItemIconCreate::DressUpEquip(const Object& icon) {
    select(icon);
    const auto finish = [this](const std::shared_ptr<Bundle>& bundle) {
        letTapsThrough();
        wear(bundle);
    };
    // The worn name is recorded here, before the model has arrived, so a save during the load
    // already has the new item.
    owned::load(DollSetItemAssetName(selectedObjNum, true), {this, finish});
}

void ItemIconCreate::DressUpUnpack() {
    letTapsThrough();
    selectedObjNum = -1;
    wornName() = owned::kNull;
    // Without a bundle this just removes the model that is on the doll.
    wear(nullptr);
}

void ItemIconCreate::ClienUp() {
    // The marks are cleared on all icons first, because DressUpUnpack forgets the selection but
    // leaves the icons as they are.
    for (const Ref<Object>& icon : iconList) icon->get<IconTap>().False();
    DressUpUnpack();
}

}  // namespace app
