/*
 * Lays out the login bonus dialog from the top down: heading, greeting with the mascot, one row
 * per present, and the OK button. The dialog's height is the sum of these parts, so it shrinks and
 * grows with the number of presents. The presents are read from `StatusKeeper::loginbonus` during
 * the build, so a caller may clear that list only afterwards.
 */
#include "app/frame/home/login_present.h"

#include "app/frame/dialog/dialog_templates.h"
#include "app/frame/kit/lists.h"
#include "app/frame/state/status_keeper.h"
#include "app/profile/roster/talent_data_conveter.h"
#include "engine/tween/tween.h"

namespace app {
namespace {

constexpr float kRowHeight = 128;
constexpr float kGreetingHeight = 250;
constexpr size_t kMostRowsInView = 4;

// Any id other than 2 gets the coin, including one that is not known here.
std::string_view pictureOf(const PresentData& present) {
    constexpr int kDiamonds = 2;
    return present.itemId == kDiamonds ? "Kit/dia" : "Kit/coin";
}

void addRow(Object& list, const PresentData& present) {
    Object& row = kit::panel(list, "Present", at::inColumn(kRowHeight), kit::kAccentSoft);
    kit::picture(row, "Icon", at::midLeft(20, {92, 92}), pictureOf(present));
    kit::label(row, "Comment", at::fill(130, 8, 170, 8), present.itemComment, kit::kBody.sized(28).bold().left());
    kit::label(row, "Count", at::right(24, 146), fmt::format("×{}", present.itemCount),
               kit::kTitle.right().in(kit::kAccentDeep));
}

}  // namespace

void buildLoginPresentDialog(Object& dialog) {
    const auto& presents = StatusKeeper::loginbonus;
    // Two presents give room for two rows with their gaps; six give room for four, and the other
    // two are reached by scrolling.
    const float listHeight = std::min(presents.size(), kMostRowsInView) * (kRowHeight + kit::kGap);
    const float listTop = kit::kDialogHeadHeight + kGreetingHeight;
    kit::addDialog(dialog, "ログインボーナス", {kit::kDialogWidth, listTop + listHeight + kit::kDialogFootHeight});

    Object& greeting = kit::group(dialog, "Greeting", at::top(kit::kDialogHeadHeight, kGreetingHeight, 40));
    const std::string mascot =
        TalentDataConveter::MascotDataToTalentDataConvert(StatusKeeper::MascotId, "Mascot_Icons/ss");
    Object& face = kit::picture(greeting, "Mascot", at::midLeft(0, {170, 170}).pivoted(Vec2(0.5f)), mascot).object();
    // Starting at -4 degrees and turning by 8 and back, the face rocks evenly between -4 and 4,
    // around its middle because of the centred pivot.
    face.setLocalEuler({0, 0, -4});
    tween::rotateBy(face, {0, 0, 8}, {.time = 0.7f, .ease = Ease::InOutSine, .loop = tween::Loop::PingPong});
    kit::label(greeting, "Text", at::fill(200, 0, 0, 0), "今日も来てくれて\nありがとう！\nプレゼントをどうぞ♪",
               kit::kBody.bold().left());

    Object& list = kit::scrollColumn(dialog, "Presents", at::top(listTop, listHeight), {.padding = 0, .margin = 40});
    for (const PresentData& present : presents) addRow(list, present);
    serviceButton(dialog, "Button", kit::dialogButton(), "OK");
}

}  // namespace app
