/*
 * Builds the covers that take touches over a screen, and the spinner shown on two of them. The
 * guards start from `buildBlockingGuard`, a touch area of the screen's size, and add their looks
 * to it. The loading and connecting guards also carry a `LateFade`, which counts updates from the
 * moment they are shown.
 */
#include "app/frame/kit/guards.h"

#include "engine/assets/resources.h"

namespace app {
namespace {

constexpr int kSpinnerPictures = 12;
constexpr int kFramesPerPicture = 5;

/// Fades its object in a moment after it is shown, so that a quick reply causes no flicker.
class LateFade : public CanvasGroup {
    // Starts the wait afresh at each showing, so that a guard used again does not appear at once.
    void onEnable() override {
        steps_ = 0;
        alpha = 0;
    }
    void update() override {
        constexpr float kWait = 9, kFade = 8;
        // Stays at 0 through the ninth update, is 0.5 at the 13th and full from the 17th on.
        alpha = std::clamp((++steps_ - kWait) / kFade, 0.f, 1.f);
    }

    int steps_ = 0;
};

}  // namespace

void LoadingAnime::update() {
    // Acts on every fifth update. The 60th shows picture 12; the 65th would make `frame` 13, so
    // both counters start over and picture 1 follows. `Sprites` must hold twelve entries, or `at`
    // throws.
    if (++count % kFramesPerPicture != 0) return;
    if (++frame > kSpinnerPictures) {
        count = 0;
        frame = 1;
    }
    image->sprite = Sprites.at(frame - 1);
}

Object& kit::spinner(Object& parent, std::string name, const Place& place, Color color) {
    // Begins with the last picture, so that the first change, to number 01, carries the loop on.
    Image& image = picture(parent, std::move(name), place, "Kit/spinner12");
    image.color = color;
    tintIfAccent(image, color);
    auto& anime = image.object().add<LoadingAnime>();
    for (int number = 1; number <= kSpinnerPictures; ++number) {
        anime.Sprites.push_back(resource<Sprite>(fmt::format("Kit/spinner{:02}", number)));
    }
    return image.object();
}

void kit::buildBlockingGuard(Object& guard) {
    guard.setSize(kScreenSize);
    guard.add<TouchArea>();
}

void kit::buildSceneGuard(Object& guard) {
    buildBlockingGuard(guard);
    guard.add<Image>().color = kPage.withAlpha(0);
}

void kit::buildLoadingGuard(Object& guard) {
    buildBlockingGuard(guard);
    guard.add<LateFade>();
    addPanel(guard, kInk.withAlpha(0.25f), 0);
    Object& box = card(guard, "Box", at::centre({260, 230}), kWhite, kDialogRadius);
    spinner(box, "Spinner", at::topCentre(40, {96, 96}), kSecondary);
    label(box, "Text", at::bottom(32, 44), "読み込み中…", kSmall.bold());
}

void kit::buildConnectingGuard(Object& guard) {
    buildBlockingGuard(guard);
    guard.add<LateFade>();
    Object& pill = panel(guard, "Box", at::bottomRight(Vec2(kMargin), {210, 68}), kInk.withAlpha(0.75f), kPill);
    spinner(pill, "Spinner", at::midLeft(16, {44, 44}), kWhite);
    label(pill, "Text", at::fill(64, 0, 16, 0), "通信中…", kSmall.bold().in(kWhite));
}

}  // namespace app
