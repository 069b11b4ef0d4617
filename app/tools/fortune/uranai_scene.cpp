// The fortune's screen: the result under two vector clips and a cover, and the dialog of a lucky coin.

#include <fmt/format.h>

#include "app/frame/dialog/dialog_templates.h"
#include "app/frame/kit/kit.h"
#include "app/tools/fortune/uranai.h"
#include "engine/assets/resources.h"

namespace app {
namespace {

// Lays out the fortune's screen and the lucky coin's dialog, and connects their parts to the
// components. The result is built first, then the crystal ball, the curtain and the cover, and
// this order matters because later siblings lie on top. Of each month card, the picture goes to
// Uranai and the caption to UranaiController, which sits on the result itself. The result and the
// cover start inactive, and Uranai decides what to show once the server has answered.
constexpr Color kNight = Color::hex(0x4a3a8c);

/// A card with a chip, a month's picture and its caption; gives the picture and the caption.
std::pair<Image&, Text&> monthCard(Object& parent, std::string name, const Place& place, std::string chip,
                                   Color chipColor, float pictureSize, std::string note) {
    Object& card = kit::card(parent, std::move(name), place, kit::kWhite, 36);
    kit::chip(card, "Chip", at::topLeft({26, 24}, {220, 46}), std::move(chip), chipColor);
    Image& picture = kit::picture(card, "Month", at::topCentre(40, Vec2(pictureSize)));
    Text& caption = kit::label(card, "Caption", at::bottom(62, 60, 30), "", kit::kTitle.sized(44).in(chipColor));
    kit::label(card, "Note", at::bottom(24, 40, 30), std::move(note), kit::kSmall);
    return {picture, caption};
}

void buildResult(Object& body, Uranai& uranai) {
    Object& result = kit::group(body, "oracleCanvas");
    result.setActive(false);
    uranai.oracleCanvas = result;
    kit::label(result, "Heading", at::top(28, 64, kit::kMargin), "今日のあなたの運勢", kit::kTitle.onPicture());

    auto& texts = result.add<UranaiController>();
    // The first card runs from 110 to 670 and the second from 690 to 990, a gap of 20.
    auto [lucky, luckyCaption] = monthCard(result, "Lucky", at::top(110, 560, kit::kMargin), "ラッキー月", kit::kBadge,
                                           340, "この月の話題が幸運をよぶかも");
    auto [unlucky, unluckyCaption] = monthCard(result, "Unlucky", at::top(690, 300, kit::kMargin), "アンラッキー月",
                                               kNight, 200, "この月の話題にはちょっと注意");
    uranai.dispLucky = lucky;
    uranai.dispUnlucky = unlucky;
    texts.dispLucky = luckyCaption;
    texts.dispUnlucky = unluckyCaption;
    // The smaller card shows its month beside the picture.
    at::midLeft(50, {200, 200}).movedBy({0, -16}).applyTo(unlucky.object());
    // Caption and note are centred 60 apart; with heights of 70 and 40 that leaves 5 between them.
    at::midRight(40, {380, 70}).movedBy({0, 10}).applyTo(unluckyCaption.object());
    // The note is not among the returned parts, so it is reached through the picture's parent, the
    // card.
    at::midRight(40, {380, 40}).movedBy({0, -50}).applyTo(unlucky.object().parent()->child("Note"));

    kit::button(result, "OkayButton", at::bottomCentre(40, {420, 100}), "OK", {&uranai, &Uranai::OkayButtonClick});
}

VectorClipPlayer& clipLayer(Object& body, std::string name, std::string_view clip) {
    // The negative top inset stretches the layer over the page's header too, so a clip covers the
    // whole screen and not just the body.
    Object& layer = kit::group(body, std::move(name), at::fill(0, -kit::kHeaderHeight, 0, 0));
    auto& player = layer.add<VectorClipPlayer>();
    player.clip = resource<VectorClip>(clip);
    player.hideWhenEmpty = true;
    return player;
}

}  // namespace

// The component is added first because the page's back button and the result's button bind to it.
void buildUranai(Object& root) {
    auto& uranai = root.add<Uranai>();
    uranai._SceneSound = resource<Clip>("Sounds/bgm_uranai");
    uranai._LuckySound = resource<Clip>("Sounds/se_lucky");
    // Numbered by month, so that the server's numbers index it directly.
    uranai.sprList.emplace_back();
    for (int month = 1; month <= 12; ++month) {
        // With the blank entry the list has thirteen places, so "12" is the last number with a
        // picture.
        uranai.sprList.push_back(resource<Sprite>(fmt::format("Uranai/month_{}", month)));
    }

    Object& body = kit::page(root, "FORTUNE", {&uranai, &Uranai::BackScene}, {.backdrop = "Uranai/background"});
    buildResult(body, uranai);
    // The player and its object are stored separately: Uranai starts the clip through the one and
    // hides the layer through the other.
    uranai.swfClipController = clipLayer(body, "swfClip", "Uranai/crystal_ball");
    uranai.swfClip = uranai.swfClipController->object();
    uranai.swfClipControllerCurtain = clipLayer(body, "swfClipCurtain", "Uranai/curtain");
    uranai.swfClipCurtain = uranai.swfClipControllerCurtain->object();

    // Like the clips, the cover reaches up over the header, or the header would stay visible
    // during the fade.
    Image& cover = kit::addPicture(kit::group(body, "fadeImage", at::fill(0, -kit::kHeaderHeight, 0, 0)));
    cover.color = kit::kPage.withAlpha(0);
    // While active, the cover takes the taps even when transparent, so the buttons under it cannot
    // be pressed during the opening.
    cover.raycastTarget = true;
    cover.object().setActive(false);
    uranai.fadeImage = cover;
}

void buildLuckyCoinDialog(Object& dialog) {
    kit::addDialog(dialog, "", {kit::kDialogWidth, 560});
    kit::picture(dialog, "Coin", at::top(kit::kDialogHeadHeight + 30, 150), "Kit/coin");
    // The number of coins comes from the shared constant, so the text follows a change of the
    // gift.
    kit::label(dialog, "Message", at::top(kit::kDialogHeadHeight + 196, 100, 40),
               fmt::format("ラッキーコインを見つけました！\nコイン{}枚をプレゼント", common::fortune::kLuckyCoinValue))
        .style.lineSpacing = 1.5f;
    serviceButton(dialog, "Button", kit::dialogButton(), "OK");
}

}  // namespace app
