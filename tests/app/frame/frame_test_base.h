#pragma once

#include "app/frame/dialog/pop_up_button.h"
#include "app/frame/dialog/pop_up_manager.h"
#include "platform/folders.h"
#include "tests/support/temp_folder.h"
#include "tests/support/touch_test_base.h"

namespace app {

/// Gives the frame's services a folder of their own and bare dialogs with one button for each role.
class FrameTest : public support::TouchTest {
protected:
    FrameTest() {
        folders::setRoot(folder_.path());
        templates::define("PopUp/PopUp", [](Object& root) { Canvas::cover(root, 100); });
        for (const char* kind : {"Alert", "Error", "Message", "Choice", "BuyItem", "Gift3", "Store"}) {
            templates::define(std::string("PopUp/PopUp") + kind, [](Object& root) { buildDialog(root, false); });
        }
        templates::define("PopUp/PopUpChoiceFlagOn", [](Object& root) { buildDialog(root, true); });
    }

    /// Lets the dialog pop in and taps "OK", "Yes", "No" or "Store".
    static void answer(const Ref<Object>& dialog, std::string_view button) {
        step(20);
        tap(dialog->child(button));
    }

    static PopUpManager& dialogs() { return PopUpManager::Instance(); }

    /// A callback that adds `word` to `heard`.
    Callback<> note(std::string word) {
        return {&listener, [this, word] { heard.push_back(word); }};
    }

    Trackable listener;
    std::vector<std::string> heard;

private:
    static void buildDialog(Object& root, bool keepCanvas) {
        Object& card = box(root, {600, 600});
        for (const char* text : {"Title", "ErrorCode", "ErrorContents", "MainteContents", "mainteTitle"}) {
            card.addChild(text).add<Text>();
        }
        int role = 0;
        for (const char* name : {"OK", "Yes", "No", "Store"}) {
            Object& button = box(root, {100, 100}, {role * 120 - 180, -200});
            button.name = name;
            button.add<PopUpButton>(static_cast<PopUpButton::TEST>(role++), keepCanvas);
        }
    }

    support::TempFolder folder_;
};

}  // namespace app
