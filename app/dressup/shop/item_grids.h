#pragma once

#include "app/dressup/shop/item_purchase.h"
#include "app/dressup/shop/item_shop_event.h"
#include "app/frame/events/event_dispatcher.h"
#include "common/shop.h"
#include "engine/render/texture.h"

// The room item shop and the accessory shop: a list by tabs, a grid of icons for each tab, and the purchase of an
// item. The two differ only where their classes say so.
namespace app {

using common::shop::ShopItemData;
using ShopRoomListData = ShopItemData;
using ShopListData = ShopItemData;
using RoomShopList = common::shop::ShopItemList;
using ShopList = common::shop::ShopItemList;

/// The room shop's items by tab.
struct TidyRoomShopList {
    std::vector<ShopRoomListData> roomlist, posterlist, tapestrylist, tablelist, rightcornerlist;
};

/// The accessory shop's items by kind.
struct TidyShopList {
    std::vector<ShopListData> mascotlist, headlist, bodylist, handlist, facelist, backlist;
};

/// On an item's icon and on a mascot button: tells its grid that it was tapped.
class ShopIconTap : public EventDispatcher {
public:
    /// The tab.
    int IconKind = 0;
    /// The item's place in its tab's list.
    int MyNumber = 0;
    int ID = 0;
    bool selectedFlag = false;
    int num = 0;

    /// Raises the grid's event, while the shop that the icon belongs to is the one that is open.
    void SelectItem();
    void Active();
    void False();

protected:
    ShopIconTap(std::string_view event, ItemShopEvent::SceneType shop) : event_(event), shop_(shop) {}

private:
    std::string_view event_;
    ItemShopEvent::SceneType shop_;
};

class RoomShopIconTap : public ShopIconTap {
public:
    RoomShopIconTap() : ShopIconTap("buyRoom", ItemShopEvent::SceneType::ROOM) {}
};

class AccessoriesIconTap : public ShopIconTap {
public:
    AccessoriesIconTap() : ShopIconTap("buyAcc", ItemShopEvent::SceneType::ACCESSORIES) {}
    int num2 = 0, num3 = 0;

    /// A mascot button of tab 0: on to the mascots of group `num`.
    void BuyMascotSelected();
};

/// The grid of one tab: an icon for each item with its name, prices and owned mark, four to a row and scrolling on
/// downward, and the purchase of a tapped item.
class ShopItemGrid : public ItemPurchase {
public:
    /// Set in the view's template.
    Ref<Object> parentObj;
    Template iconObj;
    Sprite iconPossession;

    int iconMaxNum = 0;
    /// The tab.
    int viewKind = 0;
    Ref<Object> panel;
    /// The item whose picture is loading; -1 when idle.
    int selectedObjNum = -1;
    std::vector<Ref<Object>> iconList;
    std::vector<Sprite> sprList;
    /// The pictures are done.
    bool ok = false;
    int countMax = 0;
    Ref<Object> coinObj, diaObj;
    /// The icon being bought.
    Ref<ShopIconTap> accObj;

    /// A field of item `i` of the tab, or "null".
    std::string itemName(int i) const { return field(i, &ShopItemData::name); }
    std::string coinPrice(int i) const { return field(i, &ShopItemData::coin); }
    std::string diaPrice(int i) const { return field(i, &ShopItemData::dia); }
    std::string assetName(int i) const { return field(i, &ShopItemData::assetname); }
    /// The id of item `i` of the tab, or -1.
    int IDSearch(int i, int kind = 0) const;

    /// The template of an icon of this kind of grid.
    virtual Template iconTemplate() const = 0;

protected:
    /// The tab's list, or none.
    virtual const std::vector<ShopItemData>* tab() const = 0;
    virtual std::string tabName() const = 0;
    virtual ItemShopEvent::SceneType shop() const = 0;
    virtual std::string_view tapEvent() const = 0;
    /// The price text that leaves out its line from the offer.
    virtual std::string_view unsold() const = 0;
    /// The room shop leaves a price of "0" unwritten.
    virtual bool writesZeroPrices() const = 0;

    void IconCreate();
    void SprLoad(int count);
    /// Opens the offer for the icon that raised the tap event.
    void Buy(Object& icon);

    void bought() override;
    void toDiamondShop() override;

private:
    std::string field(int i, std::string ShopItemData::*member) const;
    void loadNext();
    void IconSprSetting();
};

class RoomItemIconCreate : public ShopItemGrid {
public:
    void SetRoomMaxNum(int count, int kind);
    void RoomIconCreate() { IconCreate(); }
    std::string RoomSetItemName(int i, int = 0) const { return itemName(i); }
    std::string RoomSetItemCoinPrice(int i, int = 0) const { return coinPrice(i); }
    std::string RoomSetItemDiaPrice(int i, int = 0) const { return diaPrice(i); }
    std::string RoomSetItemAssetName(int i, int = 0) const { return assetName(i); }
    void BuyRoom(Object& eventObject) { Buy(eventObject); }
    using ShopItemGrid::SprLoad;

private:
    const std::vector<ShopItemData>* tab() const override;
    std::string tabName() const override;
    ItemShopEvent::SceneType shop() const override { return ItemShopEvent::SceneType::ROOM; }
    std::string_view tapEvent() const override { return "buyRoom"; }
    std::string_view unsold() const override { return "0"; }
    bool writesZeroPrices() const override { return false; }
    Rules rules() const override { return {.closeOfferFirst = true}; }

public:
    Template iconTemplate() const override;
};

class ACCItemIconCreate : public ShopItemGrid {
public:
    void SetAccessoriestMaxNum(int count, int kind);
    void AccIconCreate() { IconCreate(); }
    std::string AccSetItemName(int i) const { return itemName(i); }
    std::string AccSetItemCoinPrice(int i) const { return coinPrice(i); }
    std::string AccSetItemDiaPrice(int i) const { return diaPrice(i); }
    std::string AccSetItemAssetName(int i) const { return assetName(i); }
    void BuyAcc(Object& eventObject) { Buy(eventObject); }
    using ShopItemGrid::SprLoad;

private:
    const std::vector<ShopItemData>* tab() const override;
    std::string tabName() const override;
    ItemShopEvent::SceneType shop() const override { return ItemShopEvent::SceneType::ACCESSORIES; }
    std::string_view tapEvent() const override { return "buyAcc"; }
    std::string_view unsold() const override { return ""; }
    bool writesZeroPrices() const override { return true; }
    Rules rules() const override { return {.guard = true}; }

public:
    Template iconTemplate() const override;
};

/// A tab button of either shop, with the view that it shows.
class ShopTouchIconProcess : public EventDispatcher {
public:
    Template viewMateriar;
    Ref<Object> viewObj;
    Ref<RoomItemIconCreate> viewRoomScript;
    Ref<ACCItemIconCreate> viewScript;
    /// The pictures of this tab have been asked for.
    bool ok = false;
    std::string bodyPath = "ViewObj/BodyView";
    int itemCount = 0;

    void ButtonPush() { DispatchEvent("active"); }
    void CreateRoomView(int i, std::string_view path);
    void CreateAccView(int i, std::string_view path);
    void ViewSetting(int i, std::string_view path);
    void SetAccViewPage(int i, Object& view);
    void SetRoomViewPage(int i, Object& view);
    void SetAccessoriesViewPage(int i, Object& view);
    void RoomCreateItemIcon() { viewRoomScript->RoomIconCreate(); }
    void AccCreateItemIcon() { viewScript->AccIconCreate(); }
    void SpriteRoomSet(int kind);
    void SpriteSet(int kind);
    void Crea();
    void SetActiveView(bool shown) { viewObj->setActive(shown); }

    /// The grid of its view; none for the mascot buttons.
    ShopItemGrid* grid() const;

private:
    Object& makeView(std::string_view path, std::string name);
};

/// The canvas of either shop: asks for the list, sorts it into tabs, builds a grid a frame, loads the pictures one tab
/// after another and then shows the shop, behind the loading guard until then.
class ShopProcess : public Component {
public:
    Ref<Object> touchIconParent;
    /// The shown tab's colours, and the others'.
    Gradient blueImage, grayImage;
    std::vector<Ref<ShopTouchIconProcess>> touchIconList;
    /// The tab whose pictures are loading; -1 until the grids are built.
    int loadDoneCount = -1;
    bool createEndFlag = false;
    /// Nothing to do each frame: before the reply, and once the shop shows.
    bool iconSetEndFlag = true;

    /// Shows the tab whose button raised "active".
    void Active(Object& eventObject);
    void getJson(const std::string& json);

protected:
    virtual std::string_view listRequest() const = 0;
    virtual void resetList() = 0;
    virtual void sortList(const std::string& json) = 0;
    virtual int tabCount() const = 0;
    /// The first tab with a grid.
    virtual int firstGrid() const = 0;
    virtual std::string tabName(int i) const = 0;
    virtual void createView(ShopTouchIconProcess& tab, int i) = 0;
    virtual void createIcons(ShopTouchIconProcess& tab) = 0;
    virtual void loadPictures(ShopTouchIconProcess& tab, int i) = 0;

private:
    void start() override;
    void update() override;
    void createTabs();
    void reveal();
};

class RoomShopProcess : public ShopProcess {
public:
    enum class RoomTouchIconName { room, poster, tapestry, ontable, rightcorner };

    /// None while no room shop is open.
    static inline std::optional<TidyRoomShopList> overallShopData;
    RoomShopList shopList;
    Ref<Object>& RoomTouchIconParent = touchIconParent;

    static const std::vector<ShopRoomListData>* tab(int i);

private:
    std::string_view listRequest() const override { return "shoplistroom"; }
    void resetList() override {
        overallShopData.emplace();
        mine_ = ++opened_;
    }
    void sortList(const std::string& json) override;
    int tabCount() const override { return 5; }
    int firstGrid() const override { return 0; }
    std::string tabName(int i) const override;
    void createView(ShopTouchIconProcess& tab, int i) override { tab.CreateRoomView(i, "ViewObj/ViewRoom2"); }
    void createIcons(ShopTouchIconProcess& tab) override { tab.RoomCreateItemIcon(); }
    void loadPictures(ShopTouchIconProcess& tab, int i) override { tab.SpriteRoomSet(i); }
    void onDestroy() override {
        // The next screen starts beside this one, and a room shop of its own may hold the list by now.
        if (mine_ == opened_) overallShopData.reset();
    }

    /// Counts the room shops that have started; `mine_` is this one's place among them.
    static inline int opened_ = 0;
    int mine_ = 0;
};

class AccessoriesProcess : public ShopProcess {
public:
    enum class ACCTouchIconName { bodytype, head, face, body, back, arm };

    /// Outlives the shop: the mascot shop reads which mascots the user owns from it.
    static inline TidyShopList overallShopData;
    static inline bool deleteFlag = false;
    ShopList shopList;
    Ref<Object>& AccTouchIconParent = touchIconParent;

    static const std::vector<ShopListData>* tab(int i);

private:
    std::string_view listRequest() const override { return "shoplistmascot"; }
    void resetList() override { overallShopData = {}; }
    void sortList(const std::string& json) override;
    int tabCount() const override { return 6; }
    int firstGrid() const override { return 1; }
    std::string tabName(int i) const override;
    void createView(ShopTouchIconProcess& tab, int i) override { tab.CreateAccView(i, "ViewObj/ViewAccessories2"); }
    void createIcons(ShopTouchIconProcess& tab) override { tab.AccCreateItemIcon(); }
    void loadPictures(ShopTouchIconProcess& tab, int i) override { tab.SpriteSet(i); }
    void onDestroy() override { deleteFlag = false; }
};

/// The two canvases and the templates of their views.
void buildRoomCanvas(Object& canvas);
void buildAccessoriesCanvas(Object& canvas);
void registerShopViews();

}  // namespace app
