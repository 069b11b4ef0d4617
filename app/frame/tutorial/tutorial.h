#pragma once

#include "app/frame/dialog/dialog_content.h"
#include "app/frame/events/event_dispatcher.h"
#include "engine/render/texture.h"
#include "engine/ui/slider.h"

namespace app {

/// The page inside the tutorial dialog. It picks its picture by `Tut_name` when it starts.
class Tutorial_PUP : public EventDispatcher, public TutorialContent {
public:
    Sprite H0, H1, H2, H3, H31, H312, H313, H314, H315, H316, H4, H42, H5, H61, H62;
    Ref<Scrollbar> myscroll;
    int syokai = 0;

private:
    void start() override;
    Routine scrollToTop();
};

/// Shows the footprints' tutorial page the first time that its object starts.
class TutorialFootStanp : public Component {
    void start() override;
};

void buildTutorialDialog(Object& dialog);

}  // namespace app
