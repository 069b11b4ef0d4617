// Decorating the room.

#include "app/dressup/decoration/room_dress_up.h"
#include "tests/journeys/dressup/dress_up_journey.h"

namespace app {
namespace {

// Runs the same steps over the five kinds of decoration, with the table below giving each one's
// tab, place in the scene and two items.
struct Decoration : DressUpJourney {
    struct Slot {
        const char* tab;
        /// Of the model's anchor, under "Room Item"; none for the wallpaper.
        const char* anchor;
        // The item that the room holds at the start, and another from the same tab to change to.
        int first, second;
    };
    // The order matters: a slot's index is also that of its camera in cameraList, stored() returns
    // its values in the same order, and the tests use index 0 as the wallpaper and 1 as the
    // poster.
    static constexpr Slot kSlots[] = {{"かべがみ", nullptr, 10001, 10002},
                                      {"ポスター", "WallLeft", 11001, 11004},
                                      {"タペストリー", "WallRight", 12001, 12003},
                                      {"テーブル", "OnTabel", 13001, 13003},
                                      {"コーナー", "RightCorner", 14001, 14002}};

    static std::array<int, 5> stored(const server::rooms::Decoration& decoration) {
        return {decoration.room, decoration.poster, decoration.tapestry, decoration.ontable, decoration.rightcorner};
    }

    /// What the scene shows in a slot: the wallpaper's texture, or the names of what is under the anchor.
    static std::string shown(const Slot& slot) {
        if (!slot.anchor) {
            const Object& surface = Object::find("Room")->child(0).child(0);
            return surface.get<MeshRenderer>().materials.at(0).mainTexture->name();
        }
        std::string names;
        // An empty anchor gives "", which is how the tests recognise an emptied slot. Two models
        // at once would give both names joined.
        for (const Object* held : Object::find("Room Item")->child(slot.anchor).children()) names += held->name;
        return names;
    }
    // Compares the beginning only, so whatever follows the asset's name in the scene does not
    // matter.
    static bool shows(const Slot& slot, int id) { return shown(slot).starts_with(common::assetNameOf(id)); }

    static const RoomDressUp& screen() { return Object::find("RoomDressUp")->get<RoomDressUp>(); }
};

TEST_F(Decoration, EverySlotIsChangedAndEmptiedAndTheRoomShowsIt) {
    arriveHome();
    open("もようがえ", "RoomDressUp");
    until([&] { return canTap("@Page_0/" + common::assetNameOf(10002)); });
    for (int index = 0; index < std::ssize(kSlots); ++index) {
        const Slot& slot = kSlots[index];
        SCOPED_TRACE(slot.tab);
        tap(slot.tab);
        // Exactly one camera may be on, the one with the tab's index.
        for (int camera = 0; camera < std::ssize(kSlots); ++camera) {
            EXPECT_EQ(screen().cameraList.at(camera)->enabled(), camera == index);
        }
        EXPECT_TRUE(shows(slot, slot.first)) << shown(slot);
        if (index > 0) {
            EXPECT_TRUE(marked(slot.first)) << "what the room holds is marked";
        }
        tapItem(slot.second);
        // The new model must show and @Panel must no longer take taps before the loop goes on to
        // the next tab.
        until([&] { return shows(slot, slot.second) && !canTap("@Panel"); });
        EXPECT_TRUE(marked(slot.second));
        EXPECT_FALSE(marked(slot.first));
    }
    leave(true);
    EXPECT_THAT(stored(decoration()), testing::ElementsAre(10002, 11004, 12003, 13003, 14002));
    for (const Slot& slot : kSlots) EXPECT_TRUE(shows(slot, slot.second)) << slot.tab << ": " << shown(slot);

    open("もようがえ", "RoomDressUp");
    for (const Slot& slot : kSlots) {
        SCOPED_TRACE(slot.tab);
        tap(slot.tab);
        // This item is already in place, so tapping it takes it away.
        tapItem(slot.second);
        until([&] { return !shows(slot, slot.second); });
        // Both sides are true for an anchored slot, which is now empty, and both false for the
        // wallpaper, which has no anchor and still shows a texture.
        EXPECT_EQ(shown(slot).empty(), slot.anchor != nullptr) << "the wallpaper returns to the room's own";
    }
    leave(true);
    // Emptied slots are stored as 1, while the wallpaper goes back to 10001.
    EXPECT_THAT(stored(decoration()), testing::ElementsAre(10001, 1, 1, 1, 1));
    for (const Slot& slot : kSlots) EXPECT_EQ(shown(slot).empty(), slot.anchor != nullptr) << slot.tab;
    EXPECT_TRUE(shows(kSlots[0], 10001));
}

TEST_F(Decoration, AnsweringNoKeepsTheOldDecoration) {
    arriveHome();
    // A reference to the running count, taken before the screen opens so that no save is missed.
    const int& saves = count("roomobjchange");
    open("もようがえ", "RoomDressUp");
    tap("ポスター");
    // The poster that the room already holds, so the tap removes it from the scene until the
    // answer no brings it back.
    tapItem(11001);
    until([] { return Object::find("Room Item/WallLeft")->childCount() == 0; });
    leave(false);
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(decoration().poster, 11001);
    EXPECT_TRUE(shows(kSlots[1], 11001));
}

}  // namespace
}  // namespace app
