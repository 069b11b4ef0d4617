/*
 * Registers the builders of the common dialogs and first screens under the names by which they are
 * opened later.
 */
#include "app/frame/frame.h"

#include "app/frame/dialog/dialog_templates.h"
#include "app/frame/home/login_present.h"
#include "app/frame/home/top_menu.h"
#include "app/frame/startup/loading.h"
#include "app/frame/startup/logo.h"
#include "app/frame/startup/title.h"
#include "app/frame/tutorial/tutorial.h"

namespace app {

void registerFrame() {
    registerDialogs();
    // The name must equal the path `PopUpManager` passes, or `open()` shows its alert instead.
    templates::define("PopUp/Tutorial/PopUpTutorial", buildTutorialDialog);
    templates::define("PopUp/PopUpLoginPresent", buildLoginPresentDialog);

    scenes::define("Logo", buildLogo);
    scenes::define("Title", buildTitle);
    scenes::define("Loading", buildLoading);
    scenes::define("TopMenu", buildTopMenu);
}

}  // namespace app
