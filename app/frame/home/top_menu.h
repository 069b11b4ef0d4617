#pragma once

#include "app/backend/api/records.h"
#include "app/frame/events/velmor_behaviour.h"
#include "app/frame/home/news_ticker.h"
#include "app/frame/sound/sound_manager.h"
#include "app/frame/state/save_load_manager.h"

namespace app {

inline constexpr int kFeatureCount = 9;

/// The saved slot of the feature with that index.
Saved<int>& savedSlot(int feature);

/// The reply of "home".
struct TopMenuList {
    std::string charaId;
    IconSettings info, web, gift, lucky, alarm, calender, room, story, shop, game, camera, option;
    std::vector<std::string> news;
    std::string error, message;
    RECORD(charaId, info, web, gift, lucky, alarm, calender, room, story, shop, game, camera, option, news, error,
           message)
};

/// The home menu. It builds the nine feature icons from the reply of "home", dresses itself in the favourite
/// talent's pictures, and is ready when the last of those is set.
class TopMenu : public VelmorBehaviour {
public:
    /// The features' indices.
    enum { _URANI, _ALARM, _CALENDER, _ROOM, _SS, _SHOP, _GAME, _CARACAMERA, _OPTION };

    /// The latest reply. It outlives the screen, for the gift box and the puzzle.
    static inline TopMenuList iconOrderList;

    /// Holds the feature icons; the same object as `_mainicon`.
    Ref<Object> iconParentObj;
    Template iconSample;
    Ref<Object> giftIcon;
    Ref<NewsScript> newsObj;
    /// The icons' pictures until, or unless, the talent's arrive.
    std::vector<Sprite> iconSpriteList;
    /// The circle that grows from a tapped icon.
    Ref<Object> _animation;
    Ref<Object> _homebg, _talenticon;
    /// Whose children take the feature pictures, in the features' order; the same object as `iconParentObj`, whose
    /// child order a drag changes once the screen is ready.
    Ref<Object> _mainicon;
    Clip bgm_TopMenu;

    /// Both in the order of the features.
    std::vector<Ref<Object>> iconList;
    std::vector<int> iconNumList;
    /// The feature whose picture is loaded next.
    int cnt = 0;

    void GiftCountIconSet();

    void Uranai() { open(_URANI); }
    void Alarm() { open(_ALARM); }
    void Calender() { open(_CALENDER); }
    void Room() { open(_ROOM); }
    void SS() { open(_SS); }
    void Shop() { open(_SHOP); }
    void Game() { open(_GAME); }
    void CharaCamera() { open(_CARACAMERA); }
    void Option() { open(_OPTION); }

    void Info();
    void Gift();
    void Web();

private:
    void start() override;
    void onDestroy() override;
    bool showTutorial();
    void LoginBonus();
    void Push_entry();

    void getJson(const std::string& reply);
    void CreateIcon(int index, int slot);
    std::string IconName(int number, Object& icon);
    void open(int index);
    void showWaitingRequests();

    void onBackdrop(const Sprite& picture);
    void loadTalent();
    void onTalent(const Sprite& picture);
    void loadNextIcon();
    void onIcon(const Sprite& picture);

    bool bonusShown_ = false;
};

/// Makes its object grow until it covers the screen.
class TopMenu_TransitionAnimation : public Component {
    void start() override;
    void setDiameter(float diameter) { object().sizeDelta = Vec2(diameter); }
};

void buildTopMenu(Object& root);

}  // namespace app
