/*
 * Gives the scene and interface events one shared spelling, so that the code raising an event and
 * the code listening for it use the same text. `EventDispatcher` compares whole strings, and
 * `VelmorBehaviour` uses them as map keys. The values therefore have to stay distinct: two
 * constants with the same text would trigger each other's listeners.
 */
#pragma once

#include <string_view>

namespace app {

/// The names of the scene and interface events. They are compared exactly; the transition table says where each leads.
struct VelmorEvent {
    static constexpr std::string_view SCENE_MOVE_END = "scene_move_end";
    // Raised by a screen on itself once its content is built; the ways out are registered only
    // after that.
    static constexpr std::string_view SCENE_READY = "scene_ready";
    static constexpr std::string_view SS_MENU_END = "ss_menu_end";
    static constexpr std::string_view ADV_END = "adv_end";
    static constexpr std::string_view ROOM_END = "room_end";
    static constexpr std::string_view ROOM = "room";
    // The spelling of the value is part of the key, so a literal used elsewhere has to repeat it
    // letter for letter.
    static constexpr std::string_view TRANING = "traning";
    static constexpr std::string_view SS_MENU = "ss_menu";
    static constexpr std::string_view ADV = "adv";
    static constexpr std::string_view GAME_END = "game_end";
    // Not a prefix match: raising "game" does not reach listeners of "game_home" or "game_end".
    static constexpr std::string_view GAME = "game";
    static constexpr std::string_view GAME_HOME_END = "game_home_end";
    static constexpr std::string_view GAME_HOME = "game_home";
    static constexpr std::string_view URANAI_END = "uranai_end";
    static constexpr std::string_view URANAI = "uranai";
    static constexpr std::string_view FRIEND_LIST_END = "friend_list_end";
    static constexpr std::string_view FRIEND_LIST = "friend_list";
    // This value and the next two contain capitals, unlike the others here. Since case counts,
    // "alarm" would find no listener.
    static constexpr std::string_view ALARM = "Alarm";
    static constexpr std::string_view CHARACAMERA = "Chara_Camera";
    static constexpr std::string_view OPTION = "Option";
    static constexpr std::string_view CHARACAMERA_PICK = "characamera_pick";
    static constexpr std::string_view CD = "cd";
    static constexpr std::string_view CD_END = "cd_end";
    static constexpr std::string_view ITEM_SHOP = "item_shop";
    static constexpr std::string_view ITEM_SHOP_EVENT = "item_shop_event";
    static constexpr std::string_view CD_SHOP = "cd_shop";
    static constexpr std::string_view SHOP_END = "shop_end";
    static constexpr std::string_view ITEM_END = "item_end";
    static constexpr std::string_view GIFT = "gift";
    static constexpr std::string_view GIFT_END = "gift_end";
    static constexpr std::string_view ARCAMERA_USAGI = "arcamera_usagi";
    static constexpr std::string_view ARCAMERA_USAGI_END = "arcamera_usagi_end";
    static constexpr std::string_view TITLE = "title";
    static constexpr std::string_view TITLE_END = "title_end";
    static constexpr std::string_view TOP_MENU = "top_menu";
    static constexpr std::string_view LOGO = "logo";
    static constexpr std::string_view FIRST_LOGIN = "first_login";
    static constexpr std::string_view FIRST_LOGIN_TALENT_LIST = "first_login_talent_list";
    // The value begins with "option" although the constant's name does not; the value is what gets
    // compared.
    static constexpr std::string_view OPTIN_TALENT_LIST = "option_talent_list";
    static constexpr std::string_view OPTIN_MASCOT_LIST = "option_mascot_list";
    static constexpr std::string_view FIRST_LOGIN_MASCOT_LIST = "first_login_mascot_list";
    static constexpr std::string_view TOP_MENU_END = "top_menu_end";
    // Written without the underscore of "music_list", so an end event's name cannot be built by
    // adding "_end" to the start event's. Use the constants.
    static constexpr std::string_view MUSICLIST_END = "musiclist_end";
    static constexpr std::string_view MUSIC_LIST = "music_list";
    // Has no matching start event here; the same goes for "emotion_end" and "upload_end".
    static constexpr std::string_view FADE_END = "fade_end";
    static constexpr std::string_view EMOTION_END = "emotion_end";
    static constexpr std::string_view SS = "ss";
    static constexpr std::string_view SS_END = "ss_end";
    static constexpr std::string_view LOGIN_COMP = "login_comp";
    static constexpr std::string_view LOAD_COMP = "load_comp";
    static constexpr std::string_view BUTTON_CLICK = "button_click";
    static constexpr std::string_view STORY_EVENT_MENU = "story_event_menu";
    static constexpr std::string_view STORY_SS_MENU = "story_ss_menu";
    static constexpr std::string_view ROOM_DRESS_UP = "room_dress_up";
    static constexpr std::string_view DOLL_DRESS_UP = "doll_dress_up";
    static constexpr std::string_view CALENDER = "calender";
    static constexpr std::string_view UPLOAD_END = "upload_end";
    static constexpr std::string_view SHOP_MASCOT_PICK = "shop_mascot_pick";
};

}  // namespace app
