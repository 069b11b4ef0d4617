#pragma once

#include "app/frame/state/status_keeper.h"
#include "app/prelude.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "platform/text.h"
#include "server/core/call.h"
#include "server/server.h"
#include "tests/driver/journey.h"

namespace app {

struct SocialJourney : driver::Journey {
    void arrive() {
        launch("TopMenu");
        home();
    }

    void tapAll(std::initializer_list<std::string_view> targets) {
        for (const auto target : targets) tap(target);
    }

    /// The notices of friends, once the pop-up lets them be chosen.
    void openNotices() {
        tap("@Buttons/Info");
        untilText("お知らせ");
        tap("@Tabs/Tab2");
    }

    /// Runs `work` on the app's own server, with the user's id.
    void onServer(const std::function<void(server::Context&, int user)>& work) {
        app().server().transact([&](server::Context& context) { work(context, std::stoi(StatusKeeper::UserID)); });
    }

    /// One value about the user, whose id is the query's one parameter.
    std::string stored(server::Sql query) {
        std::string value;
        onServer(
            [&](server::Context& context, int user) { value = context.db.one<std::string>(query, user).value_or(""); });
        return value;
    }

    /// Of the pixels of the screen where a glyph of a shown text is drawn, the share that is a strong red: a colour
    /// that neither the app's ink nor its pages have. Measures `character` in the texts that hold `text`, and beside it
    /// the first other character of the same text, in whichever of them shows the most red for `character`.
    std::pair<float, float> redShares(std::string_view text, char32_t character) {
        const platform::Picture screen = app().screenshot();
        const auto redShare = [&](const Rect& area) {
            int red = 0, all = 0;
            for (int y = static_cast<int>(area.min.y); y < static_cast<int>(area.max.y); ++y) {
                for (int x = static_cast<int>(area.min.x); x < static_cast<int>(area.max.x); ++x) {
                    const platform::Rgba pixel = screen.at(x, screen.height - 1 - y);
                    ++all;
                    red += pixel.r > 150 && pixel.r > 2 * pixel.g && pixel.r > 2 * pixel.b;
                }
            }
            return all ? static_cast<float>(red) / all : 0.f;
        };
        std::optional<std::pair<float, float>> most;
        for (Scene* scene : scenes::loaded()) {
            for (Object* root : scene->roots()) {
                for (const Text* label : root->allInChildren<Text>()) {
                    if (!label->live() || label->text.find(text) == std::string::npos) continue;
                    const TextLayout& layout = label->layout();
                    const auto boxOf = [&](const TextLayout::Glyph& glyph) {
                        const auto& line = *std::ranges::find_if(layout.lines, [&](const TextLayout::Line& line) {
                            return &glyph < layout.glyphs.data() + line.endGlyph;
                        });
                        const float top = -layout.lineHeight() * static_cast<float>(&line - layout.lines.data());
                        const Vec2 corner = label->topLeft() + Vec2(glyph.x, top);
                        return label->shownRect(
                            {corner - Vec2(0, layout.lineHeight()), corner + Vec2(glyph.advance, 0)});
                    };
                    const auto emoji = std::ranges::find(layout.glyphs, character, &TextLayout::Glyph::character);
                    const auto other = std::ranges::find_if(layout.glyphs, [&](const TextLayout::Glyph& glyph) {
                        return glyph.character != character && glyph.character != U' ';
                    });
                    if (emoji == layout.glyphs.end() || other == layout.glyphs.end()) continue;
                    const std::pair shares{redShare(boxOf(*emoji)), redShare(boxOf(*other))};
                    if (!most || shares.first > most->first) most = shares;
                }
            }
        }
        if (!most) ADD_FAILURE() << "no text shows " << text;
        return most.value_or(std::pair{0.f, 0.f});
    }
};

}  // namespace app
