#include "tests/driver/way_home.h"

#include <fmt/format.h>

#include <initializer_list>

namespace driver {
namespace {

constexpr int kMostTurns = 600;
constexpr float kPause = 0.4f;

/// Taps the first of `targets` that can be reached.
bool tapAny(Driver& driver, std::initializer_list<std::string_view> targets) {
    for (const std::string_view target : targets) {
        if (!sight::reachable(target)) continue;
        driver.tap(target);
        return true;
    }
    return false;
}

/// Taps a control by its whole caption.
bool tapCaption(Driver& driver, std::initializer_list<std::string_view> captions) {
    const auto controls = sight::controls();
    for (const std::string_view caption : captions) {
        if (std::ranges::count(controls, caption, &sight::Control::text) > 0) return tapAny(driver, {caption});
    }
    return false;
}

void fillInForm(Driver& driver) {
    if (sight::reachable("@UserName/TextArea/Placeholder")) {
        driver.tap("@UserName");
        return driver.type("こはる");
    }
    tapAny(driver,
           {"@Item 3", "お気に入りの月を選択", "地域を選択", "@ButtonMan/Empty", "@ButtonMascotte/Empty", "@Register"});
}

void takeTurn(Driver& driver) {
    const std::string scene = driver.scene();
    const bool registering = scene == "FirstLogin" || scene == "StartTalentPick" || scene == "StartMascotPick";
    // Dialogs that want an answer before anything else: the age asked before diamonds are sold is one of them.
    if (tapCaption(driver, {"OK", "同意する", "20歳以上", registering || scene == "Adv" ? "はい" : "いいえ"})) return;
    // A dialog's cross, or the button that backs out of a picker whose cross has a name of its own.
    if (tapAny(driver, {"@Close"}) || tapCaption(driver, {"キャンセル"})) return;
    // After a shot a camera waits for a choice, which the AR camera shows only after a tap. The shot is not kept.
    if (tapCaption(driver, {"撮り直す"}) || tapAny(driver, {"@PreviewPanel"})) return;

    if (scene == "Title") {
        tapAny(driver, {"@Panel/Back", "@TapArea"});
    } else if (scene == "Adv") {
        tapAny(driver, {"@ButtonSkip", "@MenuButton"});
    } else if (scene == "Game") {
        tapAny(driver, {"@GiveUp", "@HeaderBackButton"});
    } else if (scene == "FirstLogin") {
        fillInForm(driver);
    } else if (!registering || !tapAny(driver, {"@TalentIcon(Clone)", "@MascotIcon(Clone)", "@MascotButtons/Duved"})) {
        // The camera scenes have no header: a home button, a back button, one that hides and shows them, and the
        // AR camera's way from its sideways layout back to the one with the back button.
        tapCaption(driver, {"ホーム"}) || tapAny(driver, {"@HeaderMenuButton", "@HeaderBackButton", "@HomeButton",
                                                          "@BackButton", "@DougaButton", "@YokoUI/MenuButton"});
    }
}

}  // namespace

void goHome(Driver& driver) {
    for (int turn = 0; turn < kMostTurns; ++turn) {
        if (driver.scene() == "TopMenu" && sight::reachable("@Icons/option")) return;
        takeTurn(driver);
        driver.wait(kPause);
    }
    throw Error(fmt::format("no way home from {}, which shows [{}]", driver.scene(), fmt::join(sight::texts(), " | ")));
}

}  // namespace driver
