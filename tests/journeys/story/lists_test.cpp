/*
 * Checks the lists from which stories are opened: what a locked story offers, odd casts, the older
 * menu and scripts that can't be played. Each test moves between the hub, a list and a story by
 * taps and then looks at where the user ends up. Odd entries are given to a list builder of the
 * test's own; broken scripts are served in place of the real ones.
 */
#include "app/dressup/shop/item_shop.h"
#include "app/story/lists/list_builder.h"
#include "engine/ui/image.h"
#include "tests/journeys/story/story_journey.h"

namespace app {
namespace {

using Lists = StoryJourney;

TEST_F(Lists, ALockedStoryOnlyOffersItsShop) {
    using enum ItemShopEvent::SceneType;
    launchHub();
    // Both kinds of story go through the same steps. In the second round the shop type is still SS
    // from the first, so it differs from EVENT until the user agrees.
    for (const auto& [choice, list, title, shop] : {std::tuple{"@Menu/Chat", "SSList", "午前０時", SS},
                                                    std::tuple{"@Menu/Adventure", "EventList", "流れ星", EVENT}}) {
        tap(choice);
        untilScene(list);
        tap(title);
        untilText("所持していません");
        tap("いいえ");
        wait(3);
        EXPECT_EQ(scene(), list);
        EXPECT_NE(ItemShop::itemShopType, shop);

        // The same story is tapped again, now to agree; only this answer may choose the shop.
        tap(title);
        tap("はい");
        EXPECT_EQ(ItemShop::itemShopType, shop);
        home();
        tap("@Icons/story");
        untilScene("BaseList");
    }
}

TEST_F(Lists, StoriesWithNoCastTooLargeACastOrStrangersStillListAndOpen) {
    launch("EventList");
    Object& controller = *Object::find("MainController");
    // The parts borrowed below belong to the shipped builder, so it has to finish its own list
    // first.
    until([&] { return controller.get<BaseList_LoadObjects>()._initEndflag; });
    auto& shipped = controller.get<BaseList_LoadObjects>();
    // A second builder on the same object adds its buttons to the list; it needs the template and
    // the icons, which would otherwise be set by the scene.
    auto& builder = controller.add<BaseList_LoadObjects>();
    builder._listbutton = shipped._listbutton;
    builder.Listicon = shipped.Listicon;
    builder._scene = "ADV";
    // One story without a cast, one with nine members and one whose members are an empty name and
    // an unknown one.
    builder._storyLists.sslist = {{{.title = "無人", .file = "encore"}, 1},
                                  {{.title = "満員", .charas = std::vector<std::string>(9, "tr0101")}, 1},
                                  {{.title = "他人", .charas = {"", "tr9999"}}, 1}};
    until([&] { return builder._initEndflag; });

    // The last icon of the large cast and the icon of the unknown member must still show a
    // picture.
    EXPECT_TRUE(builder.ButtonList[1]->child("Icons").children().back()->get<Image>().sprite);
    EXPECT_TRUE(builder.ButtonList[2]->child("Icons").child(1).get<Image>().sprite);
    // Even the button without a cast keeps the usual gap of 15 to the next one.
    EXPECT_NEAR(builder.ButtonList[0]->worldRect().min.y - builder.ButtonList[1]->worldRect().max.y, 15, 0.01);
    // Scrolls down to the added buttons before one of them is tapped.
    drag({375, 1200}, {375, 300});
    tap("無人");
    untilScene("Adv");
}

TEST_F(Lists, TheOlderMenuGetsNoneOfTheHubsWaysOutAndLeavesByThePullDownMenu) {
    launch("SSMenu");
    BaseList_LoadDataName::Instance().setString("encore");
    for (const char* way : {"@Menu/Chat", "@Menu/Adventure", "@HeaderBackButton"}) {
        SCOPED_TRACE(way);
        tap(way);
        // Time enough for a change of scene to show, if the tap had started one.
        wait(3);
        EXPECT_EQ(scene(), "SSMenu");
    }
    tap("@HeaderMenuButton");
    tap("ホーム");
    untilScene("TopMenu");
}

TEST_F(Lists, AStoryThatCannotBeReadLeadsBackToItsList) {
    struct Broken {
        const char* list;
        std::string script;
        int status = 200;
    };
    // Keep the cases of one list together, with SSList first: the loop can change from SSList to
    // EventList, but has no way back.
    const Broken cases[] = {
        {"SSList", "", 404},
        {"SSList", "", 500},
        {"SSList", ""},
        {"SSList", "\n題,blue\n\n"},
        {"SSList", "\n\n\nA,Left,,soon,0,a\nA,Left,,nan,0,a\nA,Left\n"},
        {"SSList", "\n\n\nA,Left,,1,no_such_picture,\nA,Left,,1,cake,"},
        {"SSList", "\n\n\nA,Left,,1,../android/assetbundle,"},
        {"SSList", "\xff\xfe\x01"},
        {"EventList", "", 404},
        {"EventList", "", 500},
        {"EventList", ""},
        {"EventList", "a\nb\nbg_hill,too,few\n\xff\xfe"},
    };
    launch("SSList");
    for (const Broken& broken : cases) {
        SCOPED_TRACE(broken.script);
        // Runs once, at the first EventList case. It goes back to the hub, closes the tutorial
        // there and opens the other list.
        if (scene() != broken.list) {
            tap("@HeaderBackButton");
            tap("OK");
            tap("@Menu/Adventure");
            untilScene(broken.list);
        }
        openScript(broken.script, broken.status);
        untilText("ファイルの読み込みに失敗しました");
        tap("OK");
        // The failed story must lead back to the list it came from, where the next case taps
        // again.
        untilScene(broken.list);
    }
}

}  // namespace
}  // namespace app
