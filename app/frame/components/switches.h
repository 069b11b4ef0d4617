#pragma once

#include "app/prelude.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"

// Small components whose operations are bound to a screen's controls.
namespace app {

class DestroyObject : public Component {
public:
    void DestroyObj() { object().destroy(); }
};

/// One of two tabs: lights itself and greys the other.
class GrayOutButton : public Component {
public:
    Ref<Object> anotherTab;

    void Button();
};

/// Shows `_on` and `_off` by turns, beginning with `_on`.
class UIImageChange : public Component {
public:
    Sprite _on, _off;
    bool flg = true;

    void changeImage();
};

/// Swaps a screen's upright controls for its sideways ones, or the other way round.
class MenuBoardController : public Component {
public:
    Ref<Object> _hideUI, _showUI, _hideMenuBoard, _showTalent, _hideTalent, _popupwindowtate, _popupwindowyoko;

    void TateyokoChange();
};

/// Shows and hides a group of menu buttons.
class MenuButtonController : public Component {
public:
    Ref<Object> _menubutton;
    /// The group is shown.
    bool flag = false;

    void PushMenuButton();
    void HideMenuButton();

private:
    void start() override { flag = false; }
};

/// Sizes a strip by the number of its children when it starts.
class ChildCount : public Component {
    void start() override { object().sizeDelta = {750 + 100 * object().childCount(), 195}; }
};

/// Moves the focus down a form on a key, and from its end back to `firstSelected`.
class InputNavigator : public Component {
public:
    std::vector<Key> NavigationKeys{Key::Tab};
    Ref<Selectable> firstSelected;

private:
    void update() override;
};

}  // namespace app
