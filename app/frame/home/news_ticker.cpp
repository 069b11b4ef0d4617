/*
 * Builds the news strip and keeps its text running. Nothing moves until `GetCsvText` delivers the
 * lines; from then on `update` shifts the text left, and the marker at its right end travels with
 * it. When the marker meets the box named "Edge", `onLineEnded` picks another line and sends the
 * text back to the right.
 */
#include "app/frame/home/news_ticker.h"

#include "app/frame/kit/surfaces.h"
#include "engine/physics/contact_box.h"

namespace app {
namespace {

constexpr float kLineHeight = 50;
/// Just beyond the strip's right edge.
constexpr float kStartX = 49.4f;

}  // namespace

void NewsScript::GetCsvText(std::vector<std::string> lines) {
    csvNewsText = std::move(lines);
    newsStartAnim = true;
    Init();
}

// Each pick is independent of the last, so the same line can come twice in a row.
std::string NewsScript::RandText() const {
    return csvNewsText.empty() ? "" : csvNewsText[Random::range(0, static_cast<int>(csvNewsText.size()))];
}

void NewsScript::Init() {
    text = object().get<Text>();
    text->text = RandText();
    // Measured after the new text is set, because the marker must sit at the end of this line and
    // not of the previous one.
    const float width = text->preferredWidth();
    object().sizeDelta = {width, kLineHeight};
    child = object().child("child");
    child->setLocalPosition({width, 0, 0});
}

void NewsScript::onLineEnded() {
    Init();
    object().anchoredPosition.x = kStartX;
}

void NewsScript::update() {
    if (newsStartAnim) object().anchoredPosition.x -= speed;
}

NewsScript& buildNewsTicker(Object& parent, const Place& place) {
    Object& strip = kit::panel(parent, "News", place, kit::kAccentSoft, kit::kPill);
    kit::icon(strip, "Icon", at::midLeft(20, {32, 32}), "volume_up");
    Object& window = kit::group(strip, "Window", at::fill(64, 0, 20, 0));
    window.add<Mask>();
    // It lies to the left of the window, so a line is replaced only when its end has left the
    // view.
    kit::group(window, "Edge", at::left(-100, 100)).add<ContactBox>().isTrigger = true;

    // The first line begins well inside, so that the strip is not empty when the screen appears.
    Object& track = kit::group(window, "Track", at::midRight(0, {0, 0}));
    Text& text =
        kit::label(track, "Text", at::midLeft(-window.size().x / 2, {0, kLineHeight}), "", kit::kBody.sized(26).left());
    text.overflow = Text::Overflow::None;
    auto& news = text.object().add<NewsScript>();
    kit::group(text.object(), "child", at::centre({10, 10}))
        .add<ContactBox>()
        .triggerBegan.add({&news, &NewsScript::onLineEnded});
    return news;
}

}  // namespace app
