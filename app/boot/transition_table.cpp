/*
 * Holds the graph of screens as plain data: a row gives a scene, the name of its set-up step and
 * the scene that each of its events leads to. `findScreen` picks a row by scene name, while
 * `menuTransitions` is a separate list that belongs to no row. The tables are constant and are
 * built on the first call, so a pointer from `findScreen` stays good while the program runs, and
 * callbacks may hold on to it.
 */
#include "app/boot/transition_table.h"

#include <algorithm>

#include "app/frame/events/velmor_event.h"

namespace app {
namespace {

using E = VelmorEvent;

// These two name the fourth column of a row. Columns are matched by position, so a row that gives
// a root class has to spell out `kReturn` first, although that is the default.
constexpr bool kNoReturn = false;
constexpr bool kReturn = true;

}  // namespace

const std::vector<ScreenRow>& transitionTable() {
    // "BaseList" and "SSMenu" share this list. It is declared before the table, whose initialiser
    // copies it into both rows.
    static const std::vector<Transition> storyMenu{{E::SS_MENU, "TopMenu"},
                                                   {E::STORY_SS_MENU, "SSList"},
                                                   {E::STORY_EVENT_MENU, "EventList"},
                                                   {E::ADV, "Adv"},
                                                   {E::SS, "SS"}};
    // The same event can lead to different scenes, depending on the row. TOP_MENU leads from
    // "Title" and "FirstLogin" to "Loading", whose LOAD_COMP then leads to "TopMenu"; in the other
    // rows that have it, TOP_MENU goes to "TopMenu" directly. A user who starts at "Title" and
    // already has a profile would thus pass "Title", "Loading", "TopMenu". The rows marked
    // `kNoReturn` are those that `Controller::ReturnTo` replaces with the title. A root class is
    // given where the scene's root carries a component not named like the scene, such as the
    // `SampleScreen` that several developer scenes share.
    static const std::vector<ScreenRow> table{
        {"Logo", "onLogo", {{E::TITLE, "Title"}}, kNoReturn},
        {"Title", "onTitle", {{E::FIRST_LOGIN, "FirstLogin"}, {E::TOP_MENU, "Loading"}}},
        {"FirstLogin",
         "FirstLoginSet",
         {{E::TOP_MENU, "Loading"},
          {E::FIRST_LOGIN_TALENT_LIST, "StartTalentPick"},
          {E::FIRST_LOGIN_MASCOT_LIST, "StartMascotPick"}},
         kNoReturn},
        {"StartTalentPick", "FirstLoginTalentList", {{E::FIRST_LOGIN, "FirstLogin"}}, kNoReturn},
        {"StartMascotPick", "FirstLoginMascotList", {{E::FIRST_LOGIN, "FirstLogin"}}, kNoReturn},
        {"Loading", "LoadingSet", {{E::LOAD_COMP, "TopMenu"}}, kNoReturn},
        {"TopMenu",
         "TopMenuSet",
         {{E::ROOM, "Pirel"},
          {E::SS_MENU, "BaseList"},
          {E::GAME_HOME, "GameHome"},
          {E::URANAI, "Uranai"},
          {E::CD, "Shop"},
          {E::GIFT, "Gift"},
          {E::FRIEND_LIST, "FriendList"},
          {E::CHARACAMERA, "CharaCamera"},
          {E::OPTION, "Option"},
          {E::CALENDER, "Calendar"},
          {E::ALARM, "Alarm"}}},
        {"Alarm", "AlarmSet", {{E::TOP_MENU, "TopMenu"}}},
        {"Calendar", "CalendarSet", {{E::TOP_MENU, "TopMenu"}}},
        {"Pirel",
         "PirelSet",
         {{E::ARCAMERA_USAGI, "ARCamera"},
          {E::ITEM_SHOP, "ItemShop"},
          {E::TOP_MENU, "TopMenu"},
          {E::DOLL_DRESS_UP, "DollDressUp"},
          {E::ROOM_DRESS_UP, "RoomDressUp"}}},
        {"ARCamera",
         "ARCameraSet",
         {{E::ARCAMERA_USAGI_END, "Pirel"}, {E::TOP_MENU, "TopMenu"}, {E::CHARACAMERA, "CharaCamera"}}},
        {"CharaCamera",
         "CharaCameraSet",
         {{E::TOP_MENU, "TopMenu"}, {E::ARCAMERA_USAGI, "ARCamera"}, {E::CHARACAMERA_PICK, "CameraTalentPick"}}},
        {"CameraTalentPick", "CameraTalentPick", {{E::CHARACAMERA, "CharaCamera"}}},
        {"BaseList", "SSMenuSet", storyMenu},
        {"SSList", "StorySSMenu", {{E::SS_MENU, "BaseList"}, {E::SS, "SS"}, {E::ITEM_SHOP_EVENT, "ItemShopEvent"}}},
        {"EventList",
         "StoryEventMenu",
         {{E::SS_MENU, "BaseList"}, {E::ADV, "Adv"}, {E::ITEM_SHOP_EVENT, "ItemShopEvent"}}},
        {"SS", "SSSet", {{E::TOP_MENU, "TopMenu"}, {E::STORY_SS_MENU, "SSList"}}},
        {"Adv", "AdvSet", {{E::ADV_END, "SSMenu"}, {E::STORY_EVENT_MENU, "EventList"}}},
        // The story hub's step, which looks for the hub's class, and so gives the older menu nothing.
        {"SSMenu", "SSMenuSet", storyMenu, kReturn, "BaseList"},
        {"GameHome",
         "GameHomeSet",
         {{E::GAME, "Game"}, {E::TOP_MENU, "TopMenu"}, {E::GIFT, "Gift"}, {E::FRIEND_LIST, "FriendList"}}},
        {"Game", "GameSet", {{E::GAME_END, "GameHome"}}, kNoReturn},
        {"Uranai", "UranaiSet", {{E::URANAI_END, "TopMenu"}}},
        {"Shop", "ShopSet", {{E::ITEM_SHOP, "ItemShop"}, {E::CD_SHOP, "CD"}, {E::SHOP_END, "TopMenu"}}},
        {"ItemShop", "ItemSet", {{E::ITEM_SHOP_EVENT, "ItemShopEvent"}, {E::CD, "Shop"}}},
        {"ItemShopEvent", "ItemShopEventSet", {{E::ITEM_SHOP, "ItemShop"}, {E::SHOP_MASCOT_PICK, "ShopMascotPick"}}},
        {"ShopMascotPick", "ShopMascotPick", {{E::ITEM_SHOP_EVENT, "ItemShopEvent"}}},
        {"FriendList", "FriendListSet", {{E::TOP_MENU, "TopMenu"}, {E::GAME_HOME, "GameHome"}}},
        {"CD", "CD", {{E::CD_END, "Shop"}, {E::MUSIC_LIST, "MusicList"}}},
        {"Gift", "GiftSet", {{E::TOP_MENU, "TopMenu"}, {E::GAME_HOME, "GameHome"}}},
        {"MusicList", "MusicListSet", {{E::MUSICLIST_END, "CD"}}},
        {"Option",
         "OptionSet",
         {{E::TOP_MENU, "TopMenu"},
          {E::OPTIN_TALENT_LIST, "OptionTalentPick"},
          {E::OPTIN_MASCOT_LIST, "OptionMascotPick"},
          {E::ITEM_SHOP_EVENT, "ItemShopEvent"}}},
        {"OptionTalentPick", "OptionTalentListSet", {{E::TOP_MENU, "TopMenu"}, {E::OPTION, "Option"}}},
        {"OptionMascotPick", "OptionMascotListSet", {{E::TOP_MENU, "TopMenu"}, {E::OPTION, "Option"}}},
        {"DollDressUp", "DollDressUpSet", {{E::ROOM, "Pirel"}}},
        {"RoomDressUp", "RoomDressUpSet", {{E::ROOM, "Pirel"}}},
        // The developer scenes, which only `--scene` opens: no row leads to them.
        {"RequestSamples", "DevTestSet", {{E::TOP_MENU, "TopMenu"}}, kReturn, "SampleScreen"},
        {"FriendSerch", "DevTestSet", {{E::TOP_MENU, "TopMenu"}}},
        {"SignInSamples", "DevTestSet", {{E::TOP_MENU, "TopMenu"}}, kReturn, "SampleScreen"},
        {"LoaderSamples", "DevTestSet", {{E::TOP_MENU, "TopMenu"}}},
        {"RigTools", "DevTestSet", {{E::TOP_MENU, "TopMenu"}}, kReturn, "SampleScreen"},
        {"DebugTools", "DevTestSet", {{E::TOP_MENU, "TopMenu"}}, kReturn, "SampleScreen"},
        {"Top", "DevTestSet", {{E::TOP_MENU, "TopMenu"}}},
        {"RoomCamera", "DevTestSet", {{E::TOP_MENU, "TopMenu"}}},
        {"TalentPick", "DevTestSet", {{E::FIRST_LOGIN, "FirstLogin"}}},
    };
    return table;
}

const std::vector<Transition>& menuTransitions() {
    // The same targets as in the "TopMenu" row, but without GIFT and with TOP_MENU added, since
    // the menu can be pulled down away from the top menu. `Controller` registers this list on a
    // component in addition to the transitions of the screen's row, so a change to one list does
    // not reach the other.
    static const std::vector<Transition> transitions{
        {E::ROOM, "Pirel"},    {E::SS_MENU, "BaseList"},        {E::GAME_HOME, "GameHome"}, {E::URANAI, "Uranai"},
        {E::CD, "Shop"},       {E::FRIEND_LIST, "FriendList"},  {E::TOP_MENU, "TopMenu"},   {E::CALENDER, "Calendar"},
        {E::OPTION, "Option"}, {E::CHARACAMERA, "CharaCamera"}, {E::ALARM, "Alarm"},
    };
    return transitions;
}

const ScreenRow* findScreen(std::string_view scene) {
    // Compares whole names, case included, and stops at the first match: a second row for the same
    // scene would never be found.
    const auto found = std::ranges::find(transitionTable(), scene, &ScreenRow::scene);
    return found != transitionTable().end() ? &*found : nullptr;
}

}  // namespace app
