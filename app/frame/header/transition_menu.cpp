/*
 * Opens and closes a column of menu buttons and sends an event for the one that is pressed.
 * `buildTransitionMenu` fills `sprList` in the order of `kEntries`, and `start` makes one button
 * per picture, so `EventAdd` can pair button and entry by position. `PullDown` flips
 * `pullDownFlag` and starts a slide, whose end brings `endAnimFlag` to the same value. While the
 * two differ, further calls of `PullDown` do nothing.
 */
#include "app/frame/header/transition_menu.h"

#include "app/frame/components/tint.h"
#include "app/frame/kit/controls.h"
#include "app/frame/scene/scene_router.h"
#include "app/frame/sound/sound_manager.h"
#include "engine/assets/resources.h"
#include "engine/tween/tween.h"

namespace app {
namespace {

constexpr float kPitch = 100;
constexpr float kSlideTime = 0.3f;
constexpr float kButtonScale = 1.5f;

struct Entry {
    const char* name;
    const char* caption;
    void (TransitionMenu::*handler)();
};

/// In the order of `MENU_LIST_NAME`.
constexpr Entry kEntries[] = {
    {"home", "ホーム", &TransitionMenu::Home},     {"lucky", "占い", &TransitionMenu::Uranai},
    {"alarm", "アラーム", &TransitionMenu::Alarm}, {"calendar", "カレンダー", &TransitionMenu::Calender},
    {"room", "ルーム", &TransitionMenu::Room},     {"story", "ストーリー", &TransitionMenu::SS},
    {"shop", "ショップ", &TransitionMenu::Shop},   {"game", "パズル", &TransitionMenu::Game},
    {"camera", "カメラ", &TransitionMenu::Camera}, {"option", "設定", &TransitionMenu::Option2},
};

// `start` scales the button by 1.5, so its size is divided by that here and comes out as `kTouch`
// on the screen.
void buildButton(Object& button) {
    button.sizeDelta = Vec2(kit::kTouch / kButtonScale);
    kit::addShadow(button, kit::kPill);
    kit::addPicture(button);
    button.add<TouchArea>();
    button.add<Button>();

    // At its own size however the button is scaled, so that the text is sharp.
    const Place beside = at::anchored({0, 0.5f}, {-10, 0}, {}).pivoted({1, 0.5f});
    Object& caption = kit::card(button, "Caption", beside, kit::kWhite, kit::kPill);
    caption.sizeDelta = {210, 64};
    caption.localScale = Vec3(1 / kButtonScale);
    kit::label(caption, "Text", at::fill(), "", kit::kBody.bold());
}

}  // namespace

void TransitionMenu::start() {
    if (SceneRouter* router = SceneRouter::Instance()) router->AllForMenu(*this);
    panel->setActive(false);
    for (const Sprite& picture : sprList) {
        Object& button = obj.instantiate(menuObj.get());
        menuBar.emplace_back(button);
        button.get<Image>().sprite = picture;
        UIHue::addHomeColor(button);
        button.localScale = Vec3(kButtonScale);
        // The size is read after the button has been added, so the numbers run from 1, as
        // `EventAdd` expects.
        EventAdd(static_cast<int>(menuBar.size()), button);
        button.setActive(false);
    }
    pullDownFlag = endAnimFlag = false;
}

void TransitionMenu::EventAdd(int number, Object& button) {
    if (number < 1 || number > std::ssize(kEntries)) return;
    const Entry& entry = kEntries[number - 1];
    button.child("Caption/Text").get<Text>().text = entry.caption;
    button.get<Button>().onClick.add({this, entry.handler});
}

void TransitionMenu::PullDown() {
    if (pullDownFlag != endAnimFlag) return;
    pullDownFlag = !pullDownFlag;
    panel->setActive(pullDownFlag);
    slide(pullDownFlag ? kPitch : 0, {this, pullDownFlag ? &TransitionMenu::AnimEnd : &TransitionMenu::ObjActiveFalse});
}

// Sends button `i` to `-pitch * (i + 1)`: with a pitch of 100 the first stops at -100 and the
// tenth at -1000, and with 0 they all gather at the top. The moves take equal time and the last
// button alone carries `done`, so it runs once per slide.
void TransitionMenu::slide(float pitch, Callback<> done) {
    for (size_t i = 0; i < menuBar.size(); ++i) {
        menuBar[i]->setActive(true);
        tween::moveYTo(*menuBar[i], -pitch * (i + 1),
                       {.time = kSlideTime, .done = i + 1 == menuBar.size() ? done : nullptr});
    }
}

void TransitionMenu::AnimEnd() {
    endAnimFlag = true;
    logs::debug(" endAnimFlag = true;");
}

// The buttons are hidden here and not in `PullDown`, because they must stay visible while they
// slide back.
void TransitionMenu::ObjActiveFalse() {
    for (const auto& button : menuBar) {
        button->setLocalPosition(Vec3(0));
        button->setActive(false);
    }
    endAnimFlag = false;
}

void TransitionMenu::go(std::string_view eventName) {
    PullDown();
    SoundEffecter::MoveScene();
    DispatchEvent(eventName);
}

// `at` throws when there are no buttons, so this needs `start` to have filled `menuBar`.
void TransitionMenu::FadeIn() {
    tween::value(*menuBar.at(0), 0, 100, {this, &TransitionMenu::SetValue}, {.time = 0.8f, .ease = Ease::OutQuart});
}

TransitionMenu& buildTransitionMenu(Object& header) {
    Object& canvas = kit::canvas(header, "TransitionMenu", kit::kOrderMenu);
    auto& menu = canvas.add<TransitionMenu>();
    menu.obj = {"MenuButton", buildButton};
    for (const Entry& entry : kEntries)
        menu.sprList.push_back(resource<Sprite>(fmt::format("Menu/{}icon", entry.name)));

    menu.panel = kit::group(canvas, "Panel");
    kit::addScrim(*menu.panel);
    // A click beside the buttons lands on the panel and closes the column.
    menu.panel->add<EventTrigger>().on(PointerAction::Click, {&menu, &TransitionMenu::PullDown});
    menu.menuObj = kit::group(canvas, "Buttons", at::topRight({kit::kMargin + kit::kTouch / 2, 84}, {0, 0}));
    return menu;
}

}  // namespace app
