/*
 * Builds the tabbed canvases of the room and accessory shops and fills them from the server's item
 * list. ShopProcess asks for the list, sorts it onto one shelf per tab and has each tab button
 * create its view. Its update() then creates the grids' icons in one pass, loads their pictures
 * tab by tab and reveals the first tab. A tap on an icon goes as an event to its grid, which
 * composes the offer and later marks the icon as owned. The tab number links these parts: it
 * indexes the captions, the shelves, the buttons and the grids' `viewKind`.
 */
#include "app/dressup/shop/item_grids.h"

#include "app/backend/api/api.h"
#include "app/backend/api/api_connect_manager.h"
#include "app/dressup/items/owned_items.h"
#include "app/dressup/shop/item_shop.h"
#include "app/frame/kit/kit.h"
#include "common/roster.h"
#include "engine/assets/resources.h"
#include "platform/text.h"

namespace app {
namespace {

// The pitches include the gaps: an icon 164 wide every 180 leaves 16 between columns, and one 192
// high every 200 leaves 8 between rows. The four columns are centred at -270, -90, 90 and 270 from
// the middle.
constexpr int kColumns = 4;
constexpr Vec2 kIconSize{164, 192};
constexpr float kRowPitch = 200;
constexpr float kColumnPitch = 180;
constexpr float kTabsHeight = 112;
constexpr float kFootHeight = 130;
constexpr std::string_view kIconEnding = "_icon";
constexpr Color kTabIdle = kit::kWhite;
const Place kSinglePrice = at::top(148, 32, 66, 30);

// The face of a tab button. Captions and shelves are matched by position alone, so entry i of both
// tables must mean the same tab.
struct TabLook {
    const char* caption;
    const char* symbol;
};

constexpr TabLook kRoomTabs[] = {{"かべがみ", "wallpaper"},
                                 {"ポスター", "image"},
                                 {"タペストリー", "flag"},
                                 {"テーブル", "table_restaurant"},
                                 {"コーナー", "chair"}};
constexpr TabLook kAccessoryTabs[] = {{"マスコット", "pets"}, {"ぼうし", "face_retouching_natural"},
                                      {"かお", "visibility"}, {"ふく", "checkroom"},
                                      {"せなか", "backpack"}, {"て", "back_hand"}};

// A category word of the server's list with the member vector that collects its items. The pointer
// to member lets sortInto() and tabOf() serve both shops' records.
template <class Tidy>
using Shelf = std::pair<std::string_view, std::vector<ShopItemData> Tidy::*>;

// Each word is the category to match, the name of the tab button and its view, and the tab name
// that Buy() passes on.
constexpr Shelf<TidyRoomShopList> kRoomShelves[] = {{"room", &TidyRoomShopList::roomlist},
                                                    {"poster", &TidyRoomShopList::posterlist},
                                                    {"tapestry", &TidyRoomShopList::tapestrylist},
                                                    {"ontable", &TidyRoomShopList::tablelist},
                                                    {"rightcorner", &TidyRoomShopList::rightcornerlist}};
/// In the order of the tabs, which is not that of the record's fields.
constexpr Shelf<TidyShopList> kAccessoryShelves[] = {
    {"bodytype", &TidyShopList::mascotlist}, {"head", &TidyShopList::headlist}, {"face", &TidyShopList::facelist},
    {"body", &TidyShopList::bodylist},       {"back", &TidyShopList::backlist}, {"arm", &TidyShopList::handlist}};

template <class Tidy, size_t N>
void sortInto(Tidy& tidy, const std::vector<ShopItemData>& items, const Shelf<Tidy> (&shelves)[N]) {
    // An item whose category no shelf names is left out. The others are appended in the server's
    // order to what the record already holds, so sorting a list twice into one record would double
    // it.
    for (const ShopItemData& item : items) {
        const auto shelf = std::ranges::find(shelves, item.category, &Shelf<Tidy>::first);
        if (shelf != std::end(shelves)) (tidy.*shelf->second).push_back(item);
    }
}

template <class Tidy, size_t N>
const std::vector<ShopItemData>* tabOf(const Tidy* tidy, int i, const Shelf<Tidy> (&shelves)[N]) {
    // Null means that there is no record yet or no such tab; an empty vector means a tab without
    // items.
    if (!tidy || i < 0 || i >= static_cast<int>(N)) return nullptr;
    return &(tidy->*shelves[i].second);
}

void setTabLook(ShopProcess& shop, ShopTouchIconProcess& tab, bool shown) {
    kit::setShade(tab.object().get<Image>(), shown ? shop.blueImage : shop.grayImage);
    const Color ink = shown ? kit::kWhite : kit::kSecondary;
    kit::setColor(tab.object().child("Icon").get<Text>(), ink);
    kit::setColor(tab.object().child("Caption").get<Text>(), ink);
}

/// The row of tab buttons "TouchIconMateriar1" and on, "ViewBox" for the views and "Panel" over them.
void buildTabs(Object& canvas, ShopProcess& shop, std::span<const TabLook> looks) {
    at::fill().applyTo(canvas);
    shop.blueImage = kit::kAccentShade;
    shop.grayImage = {kTabIdle, kTabIdle};
    Object& frame = kit::group(canvas, "Frame");
    Object& tabs =
        kit::row(frame, "Tabs", at::top(8, kTabsHeight - 16, kit::kMargin), {.spacing = 10, .shareEqually = true});
    shop.touchIconParent = tabs;
    for (size_t i = 0; i < looks.size(); ++i) {
        // Numbered from 1, as createTabs() looks them up. It then renames them, so these names
        // last only until the list comes.
        Object& tab = kit::card(tabs, fmt::format("TouchIconMateriar{}", i + 1), at::inRow(), kTabIdle, 24);
        kit::icon(tab, "Icon", at::top(10, 44), looks[i].symbol, kit::kSecondary);
        kit::label(tab, "Caption", at::bottom(8, 30, 2), looks[i].caption, kit::kBody.sized(20).bold());
        auto& process = tab.add<ShopTouchIconProcess>();
        kit::addButton(tab, {&process, &ShopTouchIconProcess::ButtonPush});
    }
    kit::group(frame, "ViewBox", at::fill(0, kTabsHeight, 0, kFootHeight));
    // Over the tabs and views, to keep taps from them.
    kit::panel(frame, "Panel", at::fill(), kit::kWhite.withAlpha(0)).setActive(false);
    kit::button(canvas, "Back", at::bottomCentre(26, {300, kit::kTouch}), "もどる", {}, kit::Style::Secondary,
                "arrow_back")
        .object()
        .add<ShopEventBack>();
}

/// An item's card: "Icon", "Name", the prices "PriceCoin" and "PriceDia", and "Mark", the tap target that shows the
/// owned mark.
template <class Tap>
void buildIcon(Object& icon) {
    at::topCentre(0, kIconSize).applyTo(icon);
    kit::addCard(icon);
    kit::panel(icon, "Well", at::top(10, 104, 24), kit::kAccentSoft.withAlpha(0.5f), 26);
    kit::picture(icon, "Icon", at::top(14, 96, 30), "Shop/no_picture");
    kit::label(icon, "Name", at::top(116, 30, 4), "", kit::kBody.sized(22).bold());
    for (const auto& [name, picture] : {std::pair{"PriceCoin", "Kit/coin"}, std::pair{"PriceDia", "Kit/dia"}}) {
        Text& price = kit::label(icon, name, kSinglePrice, "0", kit::kBody.sized(22).bold().left());
        // Beside the number, so that it comes and goes with it.
        kit::picture(price.object(), "Kind", at::midLeft(-29, {26, 26}), picture);
    }
    // The mark covers the whole card and carries the button, while the tap component sits on the
    // icon itself, where the grid looks for it. Turning off this one button therefore stops taps
    // on an owned item.
    Image& mark = kit::addPicture(icon.addChild("Mark"));
    at::fill().applyTo(mark.object());
    kit::addButton(mark.object(), {&icon.add<Tap>(), &Tap::SelectItem});
}

/// Puts the prices that the icon shows side by side, or the one of them in the middle.
void arrangePrices(Object& icon) {
    Object& coin = icon.child("PriceCoin");
    Object& dia = icon.child("PriceDia");
    // A lone price keeps the template's place, so only a pair is moved. This has to run after the
    // prices have been shown or hidden.
    if (coin.active() && dia.active()) {
        at::top(148, 32, 30, 72).applyTo(coin);
        at::top(148, 32, 120, 2).applyTo(dia);
    }
}

}  // namespace

// ---- Icons

void ShopIconTap::SelectItem() {
    if (ItemShop::itemShopType == shop_) DispatchEvent(event_);
}

void ShopIconTap::Active() {
    object().get<Image>().color = Color(155 / 255.f, 1, 255 / 155.f, 1);
    selectedFlag = true;
}

void ShopIconTap::False() {
    object().get<Image>().color = Color::white();
    selectedFlag = false;
}

void AccessoriesIconTap::BuyMascotSelected() {
    if (num < 0 || num > 5) return;
    if (ItemShopEvent* shops = ItemShopEvent::find()) shops->BuyMascotSelected(num);
}

// ---- Grids

std::string ShopItemGrid::field(int i, std::string ShopItemData::*member) const {
    const auto* items = tab();
    if (!items || i < 0 || i >= std::ssize(*items)) return owned::kNull;
    const std::string& value = (*items)[i].*member;
    // An empty text becomes `kNull`, but an empty price is returned as it is; comparing the member
    // pointers tells the two apart.
    return value.empty() && member != &ShopItemData::coin && member != &ShopItemData::dia ? owned::kNull : value;
}

int ShopItemGrid::IDSearch(int i, int) const {
    const auto* items = tab();
    if (!items || i < 0 || i >= std::ssize(*items)) return -1;
    return (*items)[i].id;
}

// Needs `iconMaxNum` and `viewKind` set from the same tab: at() throws if the count exceeds the
// list, and a null list goes untouched only because its count is 0. Icons are appended in row
// order, so an index into `iconList` is also a row of the tab, which bought() relies on.
void ShopItemGrid::IconCreate() {
    coinObj = Object::find("Coin");
    diaObj = Object::find("Dia");
    // The view sits in "ViewBox" and that in the frame, so "Panel" is found two parents up.
    panel = object().parent()->parent()->child("Panel");
    panel->setActive(false);
    selectedObjNum = -1;
    const auto* items = tab();
    for (int i = 0; i < iconMaxNum; ++i) {
        const ShopItemData& item = items->at(i);
        Object& icon = iconObj.instantiate(parentObj.get());
        Object& mark = icon.child("Mark");
        if (item.possession) {
            mark.get<Image>().sprite = iconPossession;
            mark.get<Button>().interactable = false;
        }
        if (ItemShop::itemShopType == shop()) {
            icon.child("Name").get<Text>().text = itemName(i);
            for (const auto& [child, price] :
                 {std::pair{"PriceCoin", coinPrice(i)}, std::pair{"PriceDia", diaPrice(i)}}) {
                Text& text = icon.child(child).get<Text>();
                // With a coin price of "300" and a diamond price of "0", the coin text becomes 300
                // and shows, while the diamond text is hidden unless writesZeroPrices() holds.
                if (price != "0" || writesZeroPrices()) text.text = price;
                // The room shop keeps its template's "0", which shows nothing.
                icon.child(child).setActive(text.text != "0" || writesZeroPrices());
            }
            arrangePrices(icon);
            // IconSprSetting() finds the icon by this name once the pictures are loaded.
            icon.name = assetName(i);
            auto& tap = icon.get<ShopIconTap>();
            tap.IconKind = viewKind;
            tap.MyNumber = i;
            tap.AddEventListener(tapEvent(), {this, [this](Object& tapped, const std::string&) { Buy(tapped); }});
        }
        // Four a row, and on downward: the content scrolls.
        at::topCentre(20 + kRowPitch * (i / kColumns), kIconSize)
            .movedBy({kColumnPitch * (i % kColumns) - 1.5f * kColumnPitch, 0})
            .applyTo(icon);
        iconList.push_back(icon);
    }
    // Rounds up: 9 items give (9 + 3) / 4 = 3 rows and a height of 40 + 600 = 640. The third row
    // starts at 20 + 400 = 420 and ends at 612.
    const int rows = (iconMaxNum + kColumns - 1) / kColumns;
    parentObj->sizeDelta.y = 40 + kRowPitch * rows;
}

// A count equal to the last one is taken as already loaded, so only `ok` is set. Otherwise
// `selectedObjNum` becomes the loading cursor, starting at -1 because loadNext() advances it
// before use.
void ShopItemGrid::SprLoad(int count) {
    if (ItemShop::itemShopType != shop()) return;
    if (count == countMax) {
        ok = true;
        return;
    }
    countMax = count;
    selectedObjNum = -1;
    loadNext();
}

// Loads one picture at a time, each answer calling this again for the next row. With a count of 2
// the cursor goes from -1 to 0, 1 and 2, where the run ends, the pictures are placed and the
// cursor returns to -1. A count of 0 ends on the first call.
void ShopItemGrid::loadNext() {
    if (++selectedObjNum >= countMax) {
        ok = true;
        IconSprSetting();
        selectedObjNum = -1;
        return;
    }
    const std::string name = assetName(selectedObjNum);
    const auto take = [this, name](const std::shared_ptr<Bundle>& bundle) {
        const Sprite sprite = bundle ? bundle->load<Sprite>(name + std::string(kIconEnding)) : Sprite{};
        // Rows without a picture add nothing, so positions in `sprList` are not row numbers and
        // the pictures have to be matched by name.
        if (sprite) sprList.push_back(sprite);
        loadNext();
    };
    // A "null" item and a missing bundle answer with none, and the item keeps the template's picture.
    owned::load(name, {this, take});
}

void ShopItemGrid::IconSprSetting() {
    for (const Sprite& sprite : sprList) {
        // A sprite "a_b_c_icon" splits into four parts, and the first three give the icon's name
        // "a_b_c". Sprites with fewer parts are passed over.
        const auto parts = text::split(sprite.name(), '_');
        if (parts.size() < 4) continue;
        const std::string item = parts[0] + "_" + parts[1] + "_" + parts[2];
        const auto icon = std::ranges::find(iconList, item, [](const Ref<Object>& one) { return one->name; });
        if (icon != iconList.end()) (*icon)->child("Icon").get<Image>().sprite = sprite;
    }
}

void ShopItemGrid::Buy(Object& icon) {
    if (waiting()) return;
    auto& tap = icon.get<ShopIconTap>();
    const std::string text =
        purchase_texts::offer(icon.child("Name").get<Text>().text, icon.child("PriceCoin").get<Text>().text,
                              icon.child("PriceDia").get<Text>().text, unsold());
    // Kept so that bought() can find the icon that was on offer.
    accObj = tap;
    offer(text, tabName(), IDSearch(tap.MyNumber));
}

// Gives the icon the same look and disabled button that IconCreate() gives to items owned from the
// start, so the list need not be loaded again.
void ShopItemGrid::bought() {
    Object& mark = iconList.at(accObj->MyNumber)->child("Mark");
    mark.get<Button>().interactable = false;
    mark.get<Image>().sprite = iconPossession;
}

void ShopItemGrid::toDiamondShop() {
    if (ItemShopEvent* shops = ItemShopEvent::find()) shops->GoingBuyDia();
}

void RoomItemIconCreate::SetRoomMaxNum(int count, int kind) {
    iconMaxNum = count;
    viewKind = kind;
}

const std::vector<ShopItemData>* RoomItemIconCreate::tab() const { return RoomShopProcess::tab(viewKind); }

std::string RoomItemIconCreate::tabName() const {
    return viewKind >= 0 && viewKind < std::ssize(kRoomShelves) ? std::string(kRoomShelves[viewKind].first) : "";
}

Template RoomItemIconCreate::iconTemplate() const { return {"Icon", buildIcon<RoomShopIconTap>}; }

void ACCItemIconCreate::SetAccessoriestMaxNum(int count, int kind) {
    iconMaxNum = count;
    viewKind = kind;
}

const std::vector<ShopItemData>* ACCItemIconCreate::tab() const {
    // Tab 0 holds the mascots, which have buttons of their own instead of a grid.
    return viewKind == 0 ? nullptr : AccessoriesProcess::tab(viewKind);
}

std::string ACCItemIconCreate::tabName() const {
    return viewKind >= 0 && viewKind < std::ssize(kAccessoryShelves) ? std::string(kAccessoryShelves[viewKind].first)
                                                                     : "";
}

Template ACCItemIconCreate::iconTemplate() const { return {"Icon", buildIcon<AccessoriesIconTap>}; }

// ---- Tab buttons

Object& ShopTouchIconProcess::makeView(std::string_view path, std::string name) {
    viewMateriar = templates::get(path);
    Object& view = viewMateriar.instantiate(&object().parent()->parent()->child("ViewBox"));
    view.name = std::move(name);
    viewObj = view;
    return view;
}

void ShopTouchIconProcess::CreateRoomView(int i, std::string_view path) {
    Object& view = makeView(path, std::string(kRoomShelves[i].first));
    viewRoomScript = view.get<RoomItemIconCreate>();
    SetRoomViewPage(i, view);
}

void ShopTouchIconProcess::CreateAccView(int i, std::string_view path) {
    // The mascot tab uses `bodyPath` instead of `path` and sets no `viewScript`, so it has no grid
    // to count or load for.
    if (i == 0) {
        makeView(bodyPath, std::string(kAccessoryShelves[0].first));
        return;
    }
    ViewSetting(i, path);
    SetAccViewPage(i, *viewObj);
}

void ShopTouchIconProcess::ViewSetting(int i, std::string_view path) {
    Object& view = makeView(path, std::string(kAccessoryShelves[i].first));
    viewScript = view.get<ACCItemIconCreate>();
}

void ShopTouchIconProcess::SetAccViewPage(int i, Object& view) {
    if (ItemShop::itemShopType == ItemShopEvent::SceneType::ACCESSORIES) return SetAccessoriesViewPage(i, view);
    if (ItemShop::itemShopType == ItemShopEvent::SceneType::ROOM) SetRoomViewPage(i, view);
}

void ShopTouchIconProcess::SetRoomViewPage(int i, Object& view) {
    if (ItemShop::itemShopType != ItemShopEvent::SceneType::ROOM) return;
    const auto* items = RoomShopProcess::tab(i);
    view.get<RoomItemIconCreate>().SetRoomMaxNum(items ? std::ssize(*items) : 0, i);
}

void ShopTouchIconProcess::SetAccessoriesViewPage(int i, Object& view) {
    const auto* items = AccessoriesProcess::tab(i);
    if (auto* grid = view.tryGet<ACCItemIconCreate>()) grid->SetAccessoriestMaxNum(items ? std::ssize(*items) : 0, i);
}

// `ok` on the tab says that its pictures have been asked for; `ok` on the grid says that the
// loading has finished. ShopProcess::update() waits for both before it moves on.
void ShopTouchIconProcess::SpriteRoomSet(int kind) {
    ok = true;
    const auto* items = RoomShopProcess::tab(kind);
    viewRoomScript->SprLoad(items ? std::ssize(*items) : 0);
}

void ShopTouchIconProcess::SpriteSet(int kind) {
    ok = true;
    const auto* items = AccessoriesProcess::tab(kind);
    viewScript->SprLoad(items ? std::ssize(*items) : 0);
}

void ShopTouchIconProcess::Crea() {
    ok = false;
    if (viewScript) viewScript->ok = false;
}

ShopItemGrid* ShopTouchIconProcess::grid() const {
    if (viewRoomScript) return viewRoomScript.get();
    if (viewScript) return viewScript.get();
    return nullptr;
}

// ---- The canvases

void ShopProcess::start() {
    resetList();
    api::post(listRequest(), {this, &ShopProcess::getJson});
    // -1 means that no icons have been made yet. `iconSetEndFlag` acts as a pause: while true it
    // keeps update() idle, getJson() clears it once the tabs exist, and reveal() sets it again
    // when the work is done.
    loadDoneCount = -1;
    iconSetEndFlag = true;
    APIConnectManager::Instance().LoadingAnimeStart();
}

void ShopProcess::getJson(const std::string& json) {
    // Sorting comes first because the views created below take their item counts from the shelves.
    sortList(json);
    iconSetEndFlag = false;
    logs::debug("The shop's list has come");
    createTabs();
}

void ShopProcess::createTabs() {
    for (int i = 0; i < tabCount(); ++i) {
        Object& button = touchIconParent->child(fmt::format("TouchIconMateriar{}", i + 1));
        button.name = tabName(i);
        auto& tab = button.get<ShopTouchIconProcess>();
        createView(tab, i);
        tab.AddEventListener("active", {this, [this](Object& sender, const std::string&) { Active(sender); }});
        setTabLook(*this, tab, i == 0);
        // Every view stays on while its icons and pictures are made; reveal() then hides all but
        // the first, whose button is already drawn as chosen.
        tab.SetActiveView(true);
        touchIconList.emplace_back(tab);
    }
}

// Advances the loading by one step per frame. The first pass after the list has come creates the
// icons of all the grids. After that a tab takes one pass to ask for its pictures and a later one
// to see that they are done. With five tabs and a firstGrid() of 0, `loadDoneCount` runs from 0 to
// 5, and at 5 the shop is revealed.
void ShopProcess::update() {
    if (iconSetEndFlag) return;
    if (!createEndFlag && loadDoneCount == -1) {
        for (int i = firstGrid(); i < tabCount(); ++i) createIcons(*touchIconList[i]);
        createEndFlag = true;
        loadDoneCount = firstGrid();
    }
    if (createEndFlag && loadDoneCount < tabCount()) {
        const int t = loadDoneCount;
        ShopTouchIconProcess& tab = *touchIconList[t];
        if (!tab.ok) {
            loadPictures(tab, t);
        } else if (tab.grid()->ok) {
            tab.ok = false;
            tab.grid()->ok = false;
            loadDoneCount = t + 1;
        }
    }
    if (loadDoneCount == tabCount()) reveal();
}

void ShopProcess::reveal() {
    for (int i = 1; i < tabCount(); ++i) touchIconList[i]->SetActiveView(false);
    if (ItemShopEvent* shops = ItemShopEvent::find()) shops->FadeIn();
    iconSetEndFlag = true;
    APIConnectManager::Instance().LoadingAnimeEnd();
}

void ShopProcess::Active(Object& eventObject) {
    for (const Ref<ShopTouchIconProcess>& tab : touchIconList) {
        const bool shown = &tab->object() == &eventObject;
        tab->SetActiveView(shown);
        setTabLook(*this, *tab, shown);
    }
}

const std::vector<ShopRoomListData>* RoomShopProcess::tab(int i) {
    return tabOf(overallShopData ? &*overallShopData : nullptr, i, kRoomShelves);
}

void RoomShopProcess::sortList(const std::string& json) {
    // An unreadable reply counts as an empty list, so the tabs are still built, only without
    // items. `overallShopData` must already hold a record, as the next step dereferences it
    // unasked.
    shopList = json::tryRead<RoomShopList>(json).value_or(RoomShopList{});
    sortInto(*overallShopData, shopList.shoplist, kRoomShelves);
}

std::string RoomShopProcess::tabName(int i) const { return std::string(kRoomShelves[i].first); }

const std::vector<ShopListData>* AccessoriesProcess::tab(int i) {
    return tabOf(&overallShopData, i, kAccessoryShelves);
}

void AccessoriesProcess::sortList(const std::string& json) {
    shopList = json::tryRead<ShopList>(json).value_or(ShopList{});
    sortInto(overallShopData, shopList.shoplist, kAccessoryShelves);
}

std::string AccessoriesProcess::tabName(int i) const { return std::string(kAccessoryShelves[i].first); }

// ---- Templates

namespace {

// Makes only the scroll area and the grid's links; IconCreate() adds the icons later, when the
// count is known. The grid type decides through iconTemplate() which tap component its icons
// carry.
template <class Grid>
void buildGridView(Object& view) {
    at::fill().applyTo(view);
    Object& content = kit::scrollArea(view, "Scroll", at::fill());
    auto& grid = view.add<Grid>();
    grid.parentObj = content;
    grid.iconObj = grid.iconTemplate();
    grid.iconPossession = resource<Sprite>("Shop/owned");
}

/// The six mascot buttons of the accessory shop's first tab, in the order of `ItemShopEvent::BuyMascotSelected`.
void buildBodyView(Object& view) {
    at::fill().applyTo(view);
    Object& grid = kit::grid(view, "Groups", at::top(20, 0, kit::kMargin), 3, {216, 270}, Vec2(18));
    // The position in `kAllSpecies` becomes the button's `num`.
    // AccessoriesIconTap::BuyMascotSelected() accepts only 0 to 5, so a seventh species would get
    // a button that does nothing.
    for (int n = 0; n < std::ssize(common::kAllSpecies); ++n) {
        const common::Species species = common::kAllSpecies[n];
        Object& card = kit::card(grid, std::string(common::speciesWord(species)), at::centre({0, 0}));
        // The first owner's code picks the picture, so each species needs at least one owner.
        const std::string_view code = common::mascotOwners(species).front()->code;
        kit::picture(card, "Icon", at::top(22, 160), fmt::format("Mascot_Icons/ss{}", code));
        kit::label(card, "Name", at::bottom(48, 40, 8), std::string(common::speciesDisplayName(species)),
                   kit::kHeading.sized(28));
        kit::label(card, "Hint", at::bottom(16, 30, 8), "マスコットを見る", kit::kSmall.sized(22));
        auto& tap = card.add<AccessoriesIconTap>();
        tap.num = n;
        kit::addButton(card, {&tap, &AccessoriesIconTap::BuyMascotSelected}, kit::Click::MoveScene);
    }
}

}  // namespace

void buildRoomCanvas(Object& canvas) {
    // Added first, because buildTabs() stores the shades and the button row in it.
    auto& shop = canvas.add<RoomShopProcess>();
    buildTabs(canvas, shop, kRoomTabs);
}

void buildAccessoriesCanvas(Object& canvas) {
    auto& shop = canvas.add<AccessoriesProcess>();
    buildTabs(canvas, shop, kAccessoryTabs);
}

// Tabs look their views up by name in makeView(), so this has to run before a shop receives its
// list.
void registerShopViews() {
    templates::define("ViewObj/ViewRoom2", buildGridView<RoomItemIconCreate>);
    templates::define("ViewObj/ViewAccessories2", buildGridView<ACCItemIconCreate>);
    templates::define("ViewObj/BodyView", buildBodyView);
}

}  // namespace app
