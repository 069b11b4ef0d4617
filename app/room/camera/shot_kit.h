#pragma once

#include "app/prelude.h"
#include "engine/ui/selectable.h"

// What the two camera scenes show after a shot.
namespace app::shotKit {

/// A group as large as the screen held sideways, turned so that it reads when the phone is.
Object& sideways(Object& parent, std::string name);

/// Turns a camera scene from its upright layout to its sideways one and back: what belongs to one shows while the
/// other's hides.
class LayoutSwitch : public Component {
public:
    std::vector<Ref<Object>> _upright, _sideways;

    void ChangeLayout();
};

/// The white frame round a shot, with a word at its top; hidden.
Object& preview(Object& parent);

/// The hidden card "PopUpWindow" with the three answers to a shot, whose component `Window` has `NG`, `OK` and
/// `Share` for them: take again, save and share.
Object& popUpCard(Object& parent);

template <class Window>
Window& popUp(Object& parent) {
    Object& card = popUpCard(parent);
    auto& window = card.add<Window>();
    card.child("NGButton").get<Button>().onClick.add({&window, &Window::NG});
    card.child("OKButton").get<Button>().onClick.add({&window, &Window::OK});
    card.child("ShareButton").get<Button>().onClick.add({&window, &Window::Share});
    return window;
}

}  // namespace app::shotKit
