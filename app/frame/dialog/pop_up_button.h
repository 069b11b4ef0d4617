#pragma once

#include "app/prelude.h"

namespace app {

/// Makes a control inside a dialog's template one of the dialog service's buttons.
class PopUpButton : public Component {
public:
    enum class TEST { NOLMAL, YES, NO, STORE };
    using enum TEST;

    explicit PopUpButton(TEST role = NOLMAL, bool keepCanvas = false) : test(role), canvasOnFlag(keepCanvas) {}

    /// Closes the dialogs and then calls the close callback, so a dialog which that opens stays.
    void NolmarButton();
    void YesButton();
    void NoButton();
    void StoreButton();
    /// Closes the dialogs and calls nothing.
    void Clicked();

    /// Its role, which whoever opened the dialog may change.
    TEST test;
    /// It leaves the canvas shown, and with it the dialog below this one.
    bool canvasOnFlag;

private:
    void start() override;
    void press();
};

}  // namespace app
