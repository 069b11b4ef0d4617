// Looking up owned items by position, name and id, as the grids, the closet and the saves do.

#include "app/dressup/doll/doll_dress_up.h"
#include "app/dressup/items/item_icon_create.h"
#include "tests/support/touch_test_base.h"

namespace app {
namespace {

constexpr std::string_view kBeret = "0000_001_000003", kRibbon = "0000_001_000005", kCrown = "0000_001_000002";

// Fills the static list of heads with the shapes a lookup must cope with: a first element that
// stands for no item, a beret owned twice under 1003 and 1099, an id with letters before its
// number, one with leading zeros, and an element without an asset name.
struct OwnedItems : support::WorldTest {
    OwnedItems() {
        DollDressUp::items.heads = {{"1", "なし", "null"},
                                    {"1003", "", std::string(kBeret)},
                                    {"id12", "", std::string(kRibbon)},
                                    {"0007", "", std::string(kCrown)},
                                    {"1099", "", std::string(kBeret)},
                                    {"9", "", ""}};
        DollDressUp::items.charas = {{.head = "null"}};
        grid.viewKind = PartKind::Head;
    }
    // The list is static, so it would otherwise carry over into the next test.
    ~OwnedItems() override { DollDressUp::items = {}; }

    // Returns a reference, so a test can put an item on as well as read what is worn.
    static std::string& head() { return DollDressUp::items.charas[0].head; }

    ItemIconCreate& grid = engine::Object::create("View").add<ItemIconCreate>();
};

TEST_F(OwnedItems, APositionGivesAnItemOnlyWhereThereIsOne) {
    // The list has six elements, so -1 and 6 lie outside it, while 5 lies inside but has an empty
    // name; all three give the text null, like the first element.
    for (const auto& [index, name] : std::initializer_list<std::pair<int, std::string_view>>{
             {-1, "null"}, {0, "null"}, {1, kBeret}, {2, kRibbon}, {5, "null"}, {6, "null"}}) {
        EXPECT_EQ(grid.DollSetItemAssetName(index), name) << index;
        EXPECT_EQ(grid.ClosetSetItemAssetName(index), name) << index;
        EXPECT_EQ(grid.ClosetSetItemIDa(index), name) << index;
    }
    // Passing true also puts on the item found, as the later call shows by writing the ribbon of
    // position 2 to the head.
    grid.DollSetItemAssetName(0, true);
    EXPECT_EQ(head(), "null") << "no item is written";
    grid.DollSetItemAssetName(2, true);
    EXPECT_EQ(head(), kRibbon);
}

TEST_F(OwnedItems, TheWornItemIsFoundByItsFirstElement) {
    // The two lookups differ when nothing is found: GetEquipdNum gives -1, but ClosetSetItemNum
    // falls back to 1, the first real item. The beret stands at positions 1 and 4, and the lower
    // one counts.
    for (const auto& [worn, index, number] : std::initializer_list<std::tuple<std::string_view, int, int>>{
             {"null", -1, 1}, {"0000_001_999999", -1, 1}, {kBeret, 1, 1}, {kRibbon, 2, 2}, {kCrown, 3, 3}}) {
        head() = worn;
        EXPECT_EQ(grid.GetEquipdNum(), index) << worn;
        EXPECT_EQ(grid.ClosetSetItemNum(worn), number) << worn;
    }
}

TEST_F(OwnedItems, AnIdIsMatchedAsItsDecimalTextAndReadWithoutTheLettersId) {
    EXPECT_EQ(grid.ClosetSetItemID(1003), kBeret);
    EXPECT_EQ(grid.ClosetSetItemID(1099), kBeret);
    EXPECT_EQ(grid.ClosetSetItemID(7), "null") << "\"0007\" is not written as 7";
    EXPECT_EQ(grid.ClosetSetItemID(1), "null") << "the first element is no item";
    EXPECT_EQ(grid.ClosetSetItemID(4242), "null");

    const OwnedList& heads = DollDressUp::items.heads;
    // This direction reads the id as a number, so "id12" gives 12 and "0007" gives 7. The two
    // directions are not inverse: the crown gives 7, but 7 does not find the crown.
    EXPECT_EQ(owned::idOf(heads, kRibbon), 12);
    EXPECT_EQ(owned::idOf(heads, kCrown), 7);
    EXPECT_EQ(owned::idOf(heads, kBeret), 1003) << "the first of two";
    EXPECT_EQ(owned::idOf(heads, "null"), 1);
    EXPECT_EQ(owned::idOf(heads, "0000_001_999999"), common::kNoItem);
    // An id without a number gives the same answer as an unknown name.
    EXPECT_EQ(owned::idOf(Equipment{.id = "abc"}), common::kNoItem);
}

struct ItemPages : support::TouchTest {
    // The request is static and has to be in place before gridOf builds a view.
    ItemPages() { Pirel::menuKindRequest = DressUpSceneType::DressUp; }
    ~ItemPages() override { DollDressUp::items = {}; }

    /// A grid of a list of `count` elements, the first of them no item.
    ItemIconCreate& gridOf(int count) {
        OwnedList& heads = DollDressUp::items.heads;
        heads = {{"1", "", "null"}};
        // The number in the name is the element's index, so an icon's name tells which element it
        // was made from.
        for (int i = 1; i < count; ++i) heads.push_back({std::to_string(i), "", fmt::format("0000_001_{:06}", i)});
        DollDressUp::items.charas = {{.head = "null"}};

        engine::Object& sheet = canvas.addChild("Menu");
        sheet.addChild("Panel");
        const engine::Template view{"View", buildItemView};
        auto& grid = view.instantiate(&sheet.addChild("ViewBox")).get<ItemIconCreate>();
        // The count and the kind must be set before IconCreate, which lays out icons and pages by
        // them.
        grid.SetEquipmentMaxNum(count, PartKind::Head);
        grid.IconCreate();
        return grid;
    }
};

TEST_F(ItemPages, IconsFillThePagesFromTheTopLeftWithNoEmptyPageAfterThem) {
    // The first element gets no icon, so the pages are (count - 1) / 16 rounded up, but at least
    // one: 17 gives 16 icons on one page, 18 gives 17 on two.
    const struct { int count, pages; } cases[] = {{1, 1}, {2, 1}, {17, 1}, {18, 2}, {33, 2}, {34, 3}};
    for (const auto [count, pages] : cases) {
        SCOPED_TRACE(count);
        ItemIconCreate& grid = gridOf(count);
        EXPECT_EQ(std::ssize(grid.iconParentList), pages);
        // MaxPage is the index of the last page, not the number of pages.
        EXPECT_EQ(grid.object().get<PagedScrollView>().MaxPage, pages - 1);
        ASSERT_EQ(std::ssize(grid.iconList), count - 1);
        for (int position = 0; position < count - 1; ++position) {
            const engine::Object& icon = *grid.iconList[position];
            EXPECT_EQ(icon.name, fmt::format("0000_001_{:06}", position + 1));
            EXPECT_EQ(icon.parent()->name, fmt::format("Page_{}", position / 16));
            // A page has four rows of four. Position 21 is slot 5 of Page_1, in the second row and
            // column, at x = 180 - 270 = -90 and y = 54 - 200 = -146.
            const int slot = position % 16;
            EXPECT_EQ(icon.localPosition(), engine::Vec3(180 * (slot % 4) - 270, 54 - 200 * (slot / 4), 0));
        }
    }
}

}  // namespace
}  // namespace app
