// From every screen that has the pull-down menu, to every screen that the menu offers, and from the home menu by its
// icons, with every one-time tutorial still to come: a tutorial that the next screen spends must reach the user. The
// next screen starts beside the one it replaces, so whatever the old one does as it goes lands on the new one.

#include <set>

#include "app/frame/dialog/dialog_content.h"
#include "app/frame/dialog/pop_up_manager.h"
#include "app/frame/header/transition_menu.h"
#include "app/frame/scene/scene_controller.h"
#include "app/frame/scene/scene_router.h"
#include "app/frame/state/save_load_manager.h"
#include "tests/driver/journey.h"
#include "tests/driver/sight.h"

namespace app {
namespace {

struct Page {
    const char* name;
    Saved<int> SaveLoadManager::*flag;
};

/// Every page that a screen shows once, by its saved flag.
constexpr Page kPages[] = {
    {"H0", &SaveLoadManager::Tutorial_h0},     {"H1", &SaveLoadManager::Tutorial_h1},
    {"H2", &SaveLoadManager::Tutorial_h2},     {"H3", &SaveLoadManager::Tutorial_h3},
    {"H31", &SaveLoadManager::Tutorial_h311},  {"H312", &SaveLoadManager::Tutorial_h312},
    {"H313", &SaveLoadManager::Tutorial_h313}, {"H314", &SaveLoadManager::Tutorial_h314},
    {"H315", &SaveLoadManager::Tutorial_h315}, {"H316", &SaveLoadManager::Tutorial_h316},
    {"H4", &SaveLoadManager::Tutorial_h4},     {"H42", &SaveLoadManager::Tutorial_h42},
    {"H5", &SaveLoadManager::Tutorial_h5},     {"H61", &SaveLoadManager::Tutorial_h61},
    {"H62", &SaveLoadManager::Tutorial_h62},
};

/// What the menu's buttons lead to, in their order.
constexpr const char* kOffered[] = {"TopMenu",  "Uranai", "Alarm",    "Calendar",    "Pirel",
                                    "BaseList", "Shop",   "GameHome", "CharaCamera", "Option"};

/// The home menu's icons for the same screens.
constexpr const char* kIcons[] = {"",      "lucky", "alarm", "calender", "room",
                                  "story", "shop",  "game",  "camera",   "option"};

/// The home menu, and the screens with the menu in their header.
constexpr const char* kWithTheMenu[] = {
    "TopMenu", "Uranai",   "Alarm",         "Calendar",         "BaseList",
    "Shop",    "GameHome", "Option",        "SSList",           "EventList",
    "SSMenu",  "ItemShop", "ItemShopEvent", "ShopMascotPick",   "FriendList",
    "Gift",    "CD",       "MusicList",     "OptionTalentPick", "OptionMascotPick",
};

/// The fortune shows its page only after the curtain of a first visit.
constexpr float kLatestPage = 14;
constexpr float kEarlyPage = 2;

void setEveryFlag(int value) {
    auto& saved = SaveLoadManager::Instance();
    for (const Page& page : kPages) saved.*page.flag = value;
}

struct MenuHandOver : driver::Journey, testing::WithParamInterface<const char*> {
    /// Pages spent since the menu was tapped, and those that the user could see on a settled screen.
    std::set<std::string> spent, seen;

    void watch() {
        auto& saved = SaveLoadManager::Instance();
        for (const Page& page : kPages) {
            if (saved.*page.flag == 0) spent.insert(page.name);
        }
        const Ref<Object>& dialog = PopUpManager::Instance().TutorialObj;
        if (!dialog || !dialog->activeInHierarchy() || dialog->doomed()) return;
        if (!SceneController::Instance().settled()) return;
        if (const auto* content = dialog->tryGetInChildren<TutorialContent>()) seen.insert(content->Tut_name);
    }

    /// As a user would, and then by force: what the last screen left open must not decide the next hop.
    void closeDialogs() {
        auto& dialogs = PopUpManager::Instance();
        for (int tries = 0; dialogs.showing() && tries < 4; ++tries) {
            wait(0.6f);
            for (const char* button : {"OK", "@Close", "閉じる"}) {
                if (!driver::sight::reachable(button)) continue;
                tap(button);
                break;
            }
        }
        if (dialogs.showing()) dialogs.PopUpClose();
        wait(0.6f);
    }

    void open(const std::string& scene) {
        SceneRouter::Instance()->ReturnTo(scene);
        untilScene(scene);
        wait(1);
        closeDialogs();
    }

    /// What leads to `index` of `kOffered`: the home menu's icon, or the menu's button, pulled down.
    driver::Point wayTo(const std::string& from, size_t index) {
        if (from == "TopMenu") return app().pointOf(std::string("@Icons/") + kIcons[index]);
        if (!canTap("@HeaderMenuButton")) throw driver::Error(from + " shows no menu");
        tap("@HeaderMenuButton");
        wait(0.6f);
        auto* menu = SceneController::Instance().SecenRootObj->tryGetInChildren<TransitionMenu>();
        if (!menu || menu->menuBar.size() != std::size(kOffered)) throw driver::Error("The menu has other buttons");
        return driver::Point::fromScreen(menu->menuBar[index]->worldRect().centre());
    }
};

TEST_P(MenuHandOver, ShowsTheNextScreensTutorialThatItSpends) {
    const std::string from = GetParam();
    launch();
    home();

    std::vector<std::string> unseen;
    int shown = 0;
    for (size_t index = 0; index < std::size(kOffered); ++index) {
        const std::string to = kOffered[index];
        if (to == from) continue;
        setEveryFlag(0);
        open(from);
        const driver::Point button = wayTo(from, index);

        setEveryFlag(1);
        spent.clear();
        seen.clear();
        app().wrapSteps([this](auto step) {
            step();
            watch();
        });
        tap(button);
        untilScene(to);
        const float patience = to == "Uranai" ? kLatestPage : kEarlyPage;
        for (float waited = 0; waited < patience; waited += 0.25f) {
            if (!spent.empty() && std::ranges::includes(seen, spent)) break;
            wait(0.25f);
        }
        app().wrapSteps({});

        for (const std::string& page : spent) {
            if (!seen.contains(page)) unseen.push_back(fmt::format("{} to {}: {}", from, to, page));
        }
        shown += static_cast<int>(seen.size());
        closeDialogs();
    }
    EXPECT_THAT(unseen, testing::IsEmpty()) << "tutorials spent without being shown";
    // From any screen, the menu reaches the home menu and the room, which both have a page.
    EXPECT_GE(shown, 2);
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuHandOver, testing::ValuesIn(kWithTheMenu),
                         [](const auto& screen) { return std::string(screen.param); });

}  // namespace
}  // namespace app
