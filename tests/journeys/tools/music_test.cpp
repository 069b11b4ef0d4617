/*
 * Walks the music shop from the menu through the album grid, song lists, search, stores and
 * sharing, and checks how a song list scrolls. Some tests use the catalogue that the network
 * delivers; others serve their own lines, built by album, through the HTTP interceptor, which must
 * be in place before the screen opens. The helpers look the screen up anew at each call, since
 * scenes and rows are replaced along the way. The last test skips gestures and feeds pointer
 * events straight to the list panel, so that its speed is known exactly.
 */
#include "app/tools/music/cd.h"

#include <fmt/format.h>

#include "engine/core/step_time.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "platform/http.h"
#include "tests/driver/journey.h"

namespace app {
namespace {

/// A catalogue line with `songs` songs, each with every link but those named in `without`.
std::string album(int number, std::string_view title, int songs, std::string_view without = {}) {
    const std::string code = fmt::format("PWCD-{:04}", number);
    // Joins one value per song. For a kind named in `without` only the first song's value is
    // empty, and its separator stays, so the column still has `songs` entries and the later songs
    // keep their places.
    const auto column = [&](std::string_view kind) {
        std::vector<std::string> values;
        for (int i = 1; i <= songs; ++i) {
            const bool missing = without.find(kind) != std::string_view::npos && i == 1;
            values.push_back(missing ? "" : fmt::format("https://example.com/{}/{}/{}", kind, code, i));
        }
        // fmt::join only refers to `values`, so the text is formatted before the vector goes away.
        return fmt::format("{}", fmt::join(values, "<br>"));
    };
    std::vector<std::string> names, artists;
    for (int i = 1; i <= songs; ++i) {
        names.push_back(fmt::format("{}の{}曲目", title, i));
        artists.push_back(fmt::format("歌手{}", i));
    }
    // Twelve fields in the order of the catalogue's header line. The day stays within 1 to 28:
    // album 4 gets 2026.01.05 and album 28 gets 2026.01.01.
    return fmt::format("{},2026.01.{:02}<br>発売,{},{},{},{},{},{},{},{},{},{}", number, number % 28 + 1, title,
                       column("reco"), column("google"), column("amazone"), column("mora"), column("itune"),
                       column("youtube"), fmt::join(names, "<br>"), fmt::join(artists, "<br>"), code);
}

struct MusicJourney : driver::Journey {
    ~MusicJourney() override { http::setInterceptor({}); }

    /// Serves `file` as the catalogue, or a missing file for none.
    static void catalogue(std::optional<std::string> file) {
        // The file is captured by value, since requests arrive after this call has returned.
        http::setInterceptor([file](const http::Request& request, http::Transport network) {
            if (!request.url.ends_with("cdcsv/cdshop.csv")) return network(request);
            return file ? http::Response{.status = 200, .body = *file} : http::Response{.status = 404};
        });
    }

    // Ends on the CD screen with the first visit's dialog still open, so a caller closes it with
    // OK before it touches the grid.
    void arrive() {
        launch("TopMenu");
        home();
        tap("ショップ");
        untilScene("Shop");
        tap("ミュージック");
        untilScene("CD");
    }

    static CD& screen() { return Object::find("CD")->get<CD>(); }
    // `line` is the album's line in the catalogue, which is also its button's name, and not its
    // place in the grid. The result is empty when that line has no jacket.
    static Ref<Object> jacket(int line) { return Object::find("Buttons")->findChild(fmt::format("bt_{}", line)); }
    static std::string jacketText(int line, std::string_view part) {
        return jacket(line)->child(fmt::format("cdInfo/{}", part)).get<Text>().text;
    }
    static std::vector<std::string> rows() {
        std::vector<std::string> names;
        for (const Ref<Object>& row : screen().lis_But) names.push_back(row->name);
        return names;
    }
    // Counts from 1 like the row names; at() throws when there is no such row.
    static Object& row(int number) { return *screen().lis_But.at(number - 1); }
    // How far the list may be moved up. Equal to startY it means that nothing scrolls.
    static float endY() { return screen().List_view_back->get<ListBackPanel>().EndY; }
    /// Where the rows lie at the start of a list.
    static float startY() { return screen().BtnList->localPosition().y; }
};

TEST_F(MusicJourney, ListsTheAlbumsSongsAndLeadsToStoresVideosAndAShare) {
    arrive();
    tap("OK");
    // The titles break between words and not in the middle of one.
    EXPECT_THAT(driver::sight::lines("蒼い風のメロディ"), testing::ElementsAre("蒼い風の", "メロディ"));
    EXPECT_THAT(driver::sight::lines("木漏れ日ワルツ"), testing::ElementsAre("木漏れ日", "ワルツ"));
    EXPECT_THAT(driver::sight::lines("銀河の向こうへ"), testing::ElementsAre("銀河の", "向こうへ"));
    for (const auto& [line, place] : {std::pair{1, Vec2(-260, 55)}, std::pair{4, Vec2(265, 55)},
                                      std::pair{5, Vec2(-260, -192)}, std::pair{12, Vec2(265, -439)}}) {
        EXPECT_EQ(Vec2(jacket(line)->localPosition()), place) << line;
        EXPECT_EQ(jacket(line)->localScale, Vec3(1.66f, 1.66f, 1));
        EXPECT_TRUE(jacket(line)->child("jacket").get<Image>().sprite) << line;
    }
    // The third album's first song is sold nowhere and has no video.
    tap("@bt_3");
    until([] { return rows().size() == 3; });
    EXPECT_THAT(rows(), testing::ElementsAre("ls_1", "ls_2", "ls_3"));
    EXPECT_EQ(row(3).localPosition().y, -625);
    EXPECT_EQ(endY(), startY()) << "three rows fit";
    EXPECT_FALSE(row(1).child("Buy").active());
    EXPECT_FALSE(row(1).child("View").active());
    EXPECT_TRUE(row(1).child("Share").active());

    tap("@ls_2/Buy");
    untilText("購入するストア");
    const auto& store = screen().Store_view->get<Store_mainCD>();
    // Pointers to the screen's own links, so each button is compared with the link it would open.
    for (const auto& [button, link] : {std::pair{"dow_reco", &store.reco}, std::pair{"dow_ama", &store.amazone},
                                       std::pair{"dow_goog", &store.google}, std::pair{"dow_mora", &store.mora},
                                       std::pair{"dow_itune", &store.itune}}) {
        EXPECT_EQ(screen().Store_view->descendant(button).get<Button>().interactable, !link->empty()) << button;
    }
    // The tap needs a song with at least one of these two links, since a button without a link
    // does not react.
    const std::string firstStore = !store.reco.empty() ? "dow_reco" : "dow_itune";
    tap("@" + firstStore);
    EXPECT_EQ(app().opened().back(), firstStore == "dow_reco" ? store.reco : store.itune);
    tap("@Store_view/Close");

    tap("@ls_2/Share");
    untilText("フレンドに（マシュマロ・ムーン)をシェアしますか？");
    EXPECT_THAT(driver::sight::lines("マシュマロ・ムーン"), testing::Contains("シェアしますか？"));
    tap("いいえ");
    // Lets the refused dialog go before the same button is tapped again.
    wait(1);
    tap("@ls_2/Share");
    untilText("SHARE");
    tap("はい");
    untilText("をフレンドにシェアしました！");
    tap("OK");

    tap("@HeaderBackButton");
    until([] { return !screen().List_view_back->active(); });
    // Rows may still hang on the list, already marked for removal, so both states count as
    // emptied.
    EXPECT_TRUE(screen().BtnList->children().empty() || screen().BtnList->child(0).doomed());
    tap("@bt_1");
    until([] { return !rows().empty(); });
    // A list opened after another starts from the top again.
    EXPECT_EQ(screen().BtnList->localPosition().y, screen().List_view_back->get<ListBackPanel>().startY);
    // With a list open this button closes only the list; without one it leaves the screen, as the
    // end of this test shows.
    tap("@HeaderBackButton");
    tap("@MusicList");
    untilScene("MusicList");
    tap("ソングプレイで聴く");
    EXPECT_EQ(app().opened().back(), "https://example.com/play/album/pelloran-world");
    tap("@HeaderBackButton");
    untilScene("CD");
    EXPECT_FALSE(sees("あそびかた")) << "the tutorial comes on the first visit only";
    tap("@HeaderBackButton");
    untilScene("Shop");
}

TEST_F(MusicJourney, SkipsLinesThatCannotBeUsedAndRefillsTheGrid) {
    std::vector<std::string> lines{"no,release,title,reco,google,amazone,mora,itune,youtube,songs,artists,code"};
    // The header is lines[0], so lines[n] is album n and can be replaced by its number below.
    for (int number = 1; number <= 14; ++number) lines.push_back(album(number, fmt::format("アルバム{}", number), 2));
    // Eight and nine characters stand on either side of the limit for a jacket's title. It counts
    // characters and not bytes: eight of these take 24 bytes in UTF-8.
    lines[1] = album(1, "ちょうど八文字だ", 2);
    lines[2] = album(2, "九文字のタイトルだ", 2);
    lines[3] = "3,2026.01.03,短い行,r,g,a,m,i,y,s,u";  // eleven fields
    lines[5] = album(5, "ABCの歌", 2);
    // The code is the last field, so a carriage return left on a line would show up in the
    // comparisons of uniqueCode.
    catalogue(fmt::format("{}\r\n", fmt::join(lines, "\r\n")));
    arrive();
    tap("OK");

    EXPECT_FALSE(jacket(3));
    EXPECT_EQ(Vec2(jacket(4)->localPosition()), Vec2(90, 55)) << "the next usable line takes the third place";
    EXPECT_EQ(Object::find("Buttons")->childCount(), 11);
    EXPECT_EQ(jacketText(1, "Title"), "ちょうど八文字だ");
    EXPECT_EQ(jacketText(2, "Title"), "九文字のタイトル...");
    EXPECT_EQ(jacketText(4, "Release"), "2026.01.05");

    // Lines 1 to 14 make a pool of 13: the grid takes the twelve that are not drawn first.
    tap("ランダム");
    std::set<std::string> shown;
    for (int line : {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12}) shown.insert(jacket(line)->get<ButtonCD>().uniqueCode);
    // Eleven different codes mean that no album was drawn twice.
    EXPECT_EQ(shown.size(), 11u);
    // The draw is random, so the shown text is compared with the title its own button now holds.
    EXPECT_EQ(jacketText(1, "Title"), CD::shortened(jacket(1)->get<ButtonCD>().title)) << "the texts follow";
    tap("新着");
    EXPECT_EQ(jacket(4)->get<ButtonCD>().uniqueCode, "PWCD-0004");
    EXPECT_EQ(jacketText(4, "Title"), "アルバム4");

    // The search is case-sensitive and lists matching albums; a tapped one lists its own songs, once.
    tap("検索");
    // Album 5 is called ABCの歌, so a search that ignored case would find it.
    typeInto("@search_text", "abc");
    tap("@SearchMain");
    untilText("ありませんでした");
    EXPECT_EQ(endY(), startY()) << "no row, no scrolling";
    tap("OK");
    tap("検索");
    // The field is emptied first, so the new query does not follow the old one.
    screen().Search_view->descendant("search_text").get<InputField>().setText("");
    typeInto("@search_text", "アルバム1");
    tap("@SearchMain");
    until([] { return rows().size() == 5; });  // アルバム1 and 10 to 14
    EXPECT_EQ(row(1).get<List_ButtonCD>().uniqueCode, "PWCD-0010");
    tap("@ls_1");
    until([] { return rows().size() == 2; });
    EXPECT_EQ(row(1).get<List_ButtonCD>().soundTitle, "アルバム10の1曲目");
    EXPECT_EQ(row(2).get<List_ButtonCD>().artist_set, "歌手2");
    EXPECT_TRUE(row(1).isWithin(*screen().Scroll_view));

    // An empty query leaves the list as it was.
    tap("@HeaderBackButton");
    tap("検索");
    screen().Search_view->descendant("search_text").get<InputField>().setText("");
    tap("@SearchMain");
    wait(0.5f);
    EXPECT_FALSE(screen().Search_view->active());
    EXPECT_FALSE(screen().List_view->active());
}

// The 404 brings up a message, and closing it returns to the shop instead of leaving the player on
// an empty grid.
TEST_F(MusicJourney, ACatalogueThatCannotBeReadLeadsBack) {
    catalogue(std::nullopt);
    launch("TopMenu");
    home();
    tap("ショップ");
    untilScene("Shop");
    tap("ミュージック");
    untilText("楽曲リストを");
    tap("OK");
    untilScene("Shop");
}

TEST_F(MusicJourney, EveryListScrollsUntilItsLastRowShowsAndNoFurther) {
    arrive();
    tap("OK");
    // y grows upwards here: max.y is the panel's upper edge and min.y its lower one.
    const Rect panel = screen().List_view_back->worldRect();
    // Drags well past the end, up and back down, with the finger at rest before each release. A result opens its album
    // as soon as it is touched, so the drags run beside the rows.
    const auto dragTo = [&](bool end) {
        // Five drags of 900 make 4500 in all; the frames after them let the list come to rest
        // before it is measured.
        for (int i = 0; i < 5; ++i) end ? drag({14, 1250}, {14, 350}) : drag({14, 350}, {14, 1250});
        frames(60);
    };
    // Both look the rows up at each call, so they measure the list where it now lies.
    const auto top = [] { return row(1).worldRect().max.y; };
    const auto bottom = [] { return row(static_cast<int>(rows().size())).worldRect().min.y; };
    // Six songs overflow the panel, three fit it, and so do eleven results of a search, and the six of a tapped one.
    struct Case {
        const char* open;
        const char* query;
        const char* result;
        size_t rows;
        bool overflows;
    };
    for (const Case& each : {Case{"@bt_1", nullptr, nullptr, 6, true}, Case{"@bt_3", nullptr, nullptr, 3, false},
                             Case{"検索", "・", nullptr, 11, true}, Case{"検索", "カーニバル", "@ls_1", 6, true}}) {
        SCOPED_TRACE(each.query ? each.query : each.open);
        tap(each.open);
        if (each.query) {
            screen().Search_view->descendant("search_text").get<InputField>().setText("");
            typeInto("@search_text", each.query);
            tap("@SearchMain");
        }
        if (each.result) {
            until([] { return !rows().empty(); });
            tap(each.result);
        }
        until([&] { return rows().size() == each.rows; });
        // Gives the new rows time to be laid out before they are measured.
        frames(2);
        const float gap = panel.max.y - top();
        EXPECT_GE(gap, 0) << "the first row shows whole";
        EXPECT_EQ(bottom() < panel.min.y, each.overflows);
        const float firstTop = top();

        dragTo(true);
        EXPECT_GE(bottom(), panel.min.y) << "the last row shows whole";
        if (each.overflows) {
            // The space below the last row may be no larger than the one above the first, with one
            // unit for rounding.
            EXPECT_LE(bottom() - panel.min.y, gap + 1) << "and the list stops there";
        } else {
            EXPECT_EQ(top(), firstTop) << "a list that fits does not scroll";
        }
        dragTo(false);
        EXPECT_EQ(top(), firstTop);
        tap("@HeaderBackButton");
        until([] { return !screen().List_view_back->active(); });
    }
}

TEST_F(MusicJourney, TheListCoastsByFramesAndStopsAtItsEnds) {
    arrive();
    tap("OK");
    tap("@bt_1");
    frames(2);
    auto& panel = screen().List_view_back->get<ListBackPanel>();
    Object& rows = *panel.BtnListObj;
    const float top = panel.startY;
    // Sets the room by hand, so that the first drag and its coasting, 195 in all, end well before
    // the limit.
    panel.EndY = top + 1000;
    // The middle event stops 10 short of the release, so the list is let go at a speed of 10
    // whatever the distance: from 100 to 200 the positions are 100, 190 and 200.
    const auto drag = [&](float from, float to) {
        panel.onPointer(PointerAction::BeginDrag, {.position = {0, from}});
        panel.onPointer(PointerAction::Drag, {.position = {0, to - (to > from ? 10.f : -10.f)}});
        panel.onPointer(PointerAction::EndDrag, {.position = {0, to}});
    };
    drag(100, 200);  // the last step is 10
    frames(25);
    // The speed falls by 0.5 each frame, which makes 19 steps of 5 on average, 95 in all. They are
    // over well within the 25 frames.
    EXPECT_FLOAT_EQ(rows.localPosition().y - top, 100 + 95) << "the drag, and then 9.5, 9, … 0.5 and 0";
    EXPECT_EQ(panel.incInertia, 0);

    drag(0, 5000);
    EXPECT_EQ(rows.localPosition().y, top + 1000) << "no further than the end";
    // Lets the remaining speed run out, so that it does not mix with the next drag.
    frames(30);
    drag(5000, 0);
    frames(30);
    EXPECT_EQ(rows.localPosition().y, top) << "no further than the start";
}

}  // namespace
}  // namespace app
