/*
 * Builds the shared dialogs and registers them as templates under the names they are opened by. A
 * builder lays out the frame, a message and the buttons; each button carries a PopUpButton whose
 * role decides what a click tells the dialog service. Most texts start empty, to be filled in
 * after the template is built, so the height is worked out in a layout pass and not while
 * building. The child names are part of the contract with whoever fills the dialog in.
 */
#include "app/frame/dialog/dialog_templates.h"

#include "app/frame/dialog/privacy_policy.h"

namespace app {
namespace {

using enum PopUpButton::TEST;

/// Keeps a dialog just high enough for its message, within limits; past them the message shrinks.
class FitMessage : public Layout {
public:
    explicit FitMessage(Text& message) : message_(message) {}

    void arrange() override {
        constexpr float kLeast = 170, kMost = 800, kAir = 48;
        // A message 100 high wants 148 and gets 170, one of 300 gets 348, and one of 1000 is held
        // at 800.
        const float wanted = std::clamp(message_->preferredHeight() + kAir, kLeast, kMost);
        // Grows the dialog by what the message lacks: 300 present and 348 wanted adds 48. This
        // settles only because the message's height follows the dialog's; with a message of fixed
        // height the difference would be added again at each pass.
        object().sizeDelta.y += wanted - message_->object().size().y;
    }

private:
    Ref<Text> message_;
};

Text& addMessage(Object& dialog, std::string childName) {
    kit::addDialog(dialog, "", {kit::kDialogWidth, 480});
    Text& message = kit::label(dialog, std::move(childName), kit::dialogBody(32), "");
    message.style.lineSpacing = 1.55f;
    dialog.add<FitMessage>(message);
    return message;
}

// Makes a builder for a message with a single OK button. The child name is a parameter because
// templates of this shape call their message differently, such as "ErrorContents" and
// "MessageContents".
Builder notice(std::string childName, bool keepCanvas = false) {
    // Captures by value, since the builder is kept in the template and runs after this function
    // has returned.
    return [=](Object& dialog) {
        addMessage(dialog, childName);
        serviceButton(dialog, "Button", kit::dialogButton(), "OK", NOLMAL, keepCanvas);
    };
}

// The caption for yes comes first in the arguments, though the no button stands on the left.
void addYesAndNo(Object& dialog, std::string yes, std::string no, bool keepCanvas = false) {
    serviceButton(dialog, "NoButton", kit::dialogButtonLeft(), std::move(no), NO, keepCanvas);
    serviceButton(dialog, "YesButton", kit::dialogButtonRight(), std::move(yes), YES, keepCanvas);
}

Builder choice(bool keepCanvas) {
    return [=](Object& dialog) {
        addMessage(dialog, "mainteTitle");
        addYesAndNo(dialog, "はい", "いいえ", keepCanvas);
    };
}

void buildError(Object& dialog) {
    notice("ErrorContents")(dialog);
    constexpr float kCodeHeight = 40;
    Object& message = dialog.child("ErrorContents");
    // Lifts the message's lower edge by 40, which frees a strip of that height just above the foot
    // for the error code. The message is what FitMessage measures, so the dialog grows to make up
    // for the strip.
    message.setOffsetMin(message.offsetMin() + Vec2(0, kCodeHeight));
    kit::label(dialog, "ErrorCode", at::bottom(kit::kDialogFootHeight, kCodeHeight), "", kit::kSmall);
}

/// Shows a sign in the band of a dialog for as long as its title is empty.
class SignForNoTitle : public Component {
public:
    SignForNoTitle(Text& title, Object& sign) : title_(title), sign_(sign) {}

private:
    // Checked over and over, because the title can be set after the dialog is built.
    void lateUpdate() override { sign_->setActive(title_->text.empty()); }

    Ref<Text> title_;
    Ref<Object> sign_;
};

// The sign-in chain gives it no title, so the band carries a sign; a graph may give it one.
void buildMaintenance(Object& dialog) {
    notice("MainteContents")(dialog);
    Object& sign = kit::icon(dialog.child("Head"), "Icon", at::centre({56, 56}), "construction", kit::kWhite).object();
    dialog.add<SignForNoTitle>(dialog.child("Title").get<Text>(), sign);
}

void buildStore(Object& dialog) {
    addMessage(dialog, "Contents").text = "新しいバージョンがあります。\nストアでアプリを\nアップデートしてください。";
    dialog.child("Title").get<Text>().text = "アップデート";
    serviceButton(dialog, "Button", kit::dialogButton(), "ストアへ", STORE);
}

void buildBuyItem(Object& dialog) {
    addMessage(dialog, "mainteTitle");
    serviceCloseButton(dialog);
    // Made without serviceButton, which would draw the YES button as primary; these two are equal
    // choices and both are drawn secondary.
    const auto pay = [&](std::string name, const Place& place, std::string caption, std::string_view picture,
                         auto role) {
        Object& button =
            kit::button(dialog, std::move(name), place, std::move(caption), {}, kit::Style::Secondary).object();
        at::fill(64, 0, 8, 0).applyTo(button.child("Text"));
        kit::picture(button, "Icon", at::midLeft(34, {54, 54}), picture);
        button.add<PopUpButton>(role);
    };
    // NO is no refusal in this dialog: it stands for paying with "ダイヤ", as YES does for "コイン".
    // Backing out is left to the close button.
    pay("NoButton", kit::dialogButtonLeft(), "ダイヤ", "Kit/dia", NO);
    pay("YesButton", kit::dialogButtonRight(), "コイン", "Kit/coin", YES);
}

void buildShare(Object& dialog) {
    addMessage(dialog, "mainteTitle");
    serviceCloseButton(dialog);
    addYesAndNo(dialog, "シェアする", "やめる");
}

void buildTextField(Object& dialog) {
    // There is no message to fit, so the height stays fixed.
    kit::addDialog(dialog, "", {kit::kDialogWidth, 420});
    kit::inputField(dialog, "InputField", at::top(140, kit::kTouch, 40), "入力してください");
    serviceCloseButton(dialog);
    serviceButton(dialog, "YesButton", kit::dialogButton(), "決定", YES);
}

}  // namespace

Object& serviceButton(Object& dialog, std::string name, const Place& place, std::string caption, PopUpButton::TEST role,
                      bool keepCanvas) {
    // Anything but NO counts as agreement, so NOLMAL and STORE get the primary look and the Ok
    // sound as well.
    const kit::Style style = role == NO ? kit::Style::Secondary : kit::Style::Primary;
    const kit::Click click = role == NO ? kit::Click::No : kit::Click::Ok;
    Object& button = kit::button(dialog, std::move(name), place, std::move(caption), {}, style).object();
    // The button's own click just plays the sound; closing and answering come from the PopUpButton
    // added next.
    button.get<Button>().onClick.add({&button, [click] { kit::play(click); }});
    button.add<PopUpButton>(role, keepCanvas);
    return button;
}

Object& serviceCloseButton(Object& dialog, bool keepCanvas) {
    return kit::closeButton(dialog).object().add<PopUpButton>(NOLMAL, keepCanvas).object();
}

// Registers the templates by name. The "FlagOn" variants share a builder with their plain ones and
// differ in keepCanvas, which leaves the canvas shown after an answer.
void registerDialogs() {
    templates::define("PopUp/PopUp", [](Object& canvas) { Canvas::cover(canvas, kit::kOrderDialog); });
    templates::define("PopUp/PopUpAlert", notice("ErrorContents"));
    templates::define("PopUp/PopUpError", buildError);
    templates::define("PopUp/PopUpMainte", buildMaintenance);
    templates::define("PopUp/PopUpStore", buildStore);
    templates::define("PopUp/PopUpMessage", notice("MainteContents"));
    templates::define("PopUp/PopUpMessageFlagOn", notice("MainteContents", true));
    templates::define("PopUp/PopUpGiftMassage", notice("MessageContents", true));
    templates::define("PopUp/PopUpChoice", choice(false));
    templates::define("PopUp/PopUpChoiceFlagOn", choice(true));
    templates::define("PopUp/PopUpBuyItem", buildBuyItem);
    templates::define("PopUp/PopUpShare", buildShare);
    templates::define("PopUp/PopUpTextField", buildTextField);
    templates::define("PopUp/PopUpPrivacyPolicy3", buildPrivacyPolicyDialog);
}

}  // namespace app
