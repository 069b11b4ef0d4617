/*
 * Checks drawing that is limited to what changed against drawing everything anew. The KeptScreen
 * tests alter a canvas, step, update and compare the kept pixels with captureScreen, which must
 * agree exactly; update also tells whether it drew. The plain tests cover finding the differing
 * items of two lists, joining rectangles, and cutting away what opaque items hide. Two tests ask
 * more of the glyph atlas than it can hold, where glyphs lose their places while a frame is being
 * drawn.
 */
#include "engine/effects/text_mesh.h"
#include "engine/render/batcher.h"
#include "engine/render/changes.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/screen.h"
#include "engine/ui/text.h"
#include "tests/support/pixels.h"
#include "tests/support/touch_test_base.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

using support::LooksLike;
using support::pixelAt;
using KeptScreenTest = support::TouchTest;

TEST_F(KeptScreenTest, DrawsNothingUntilSomethingChangesAndThenWhatAWholeRedrawWould) {
    auto& image = box(canvas, {100, 100}, {-200, 0}).add<Image>();
    image.sprite = Texture::fromPicture({4, 4, {0, 170, 255, 255}});
    auto& text = box(canvas, {300, 100}, {100, 300}).add<Text>();
    text.text = "12:00";
    text.style.size = 60;
    step();

    // Nothing has been kept yet, so the first update draws and returns true.
    KeptScreen kept;
    EXPECT_TRUE(kept.update(glm::ivec2(kScreenSize)));
    step();
    EXPECT_FALSE(kept.update(glm::ivec2(kScreenSize))) << "a still screen draws nothing";
    EXPECT_TRUE(kept.update(glm::ivec2(kScreenSize), true)) << "but it can be told to draw all of it";

    // One change of each kind: a move, a new text, a tint, and new pixels in the same texture.
    const std::vector<std::function<void()>> changes = {
        [&] {
            image.object().anchoredPosition = {150, -200};
        },
        [&] { text.text = "12:01"; },
        [&] { image.color = Color::hex(0xff8800); },
        [&] {
            image.sprite.texture->update({4, 4, {255, 0, 0, 255}});
        },
    };
    // The changes add up, and each is compared before the next one, so pixels left stale are found
    // at the change that left them.
    for (size_t i = 0; i < changes.size(); ++i) {
        changes[i]();
        step();
        EXPECT_TRUE(kept.update(glm::ivec2(kScreenSize))) << "change " << i;
        EXPECT_EQ(kept.read().pixels, captureScreen().pixels) << "change " << i;
    }
    // The image has moved to 375 + 150 and 667 - 200. Its new red pixels stay red under the orange
    // tint, which lets red through in full and finds no green to show.
    EXPECT_THAT(pixelAt(kept.read(), {525, 467}), LooksLike(0xff0000));
}

TEST_F(KeptScreenTest, DrawsStraightIntoASurfaceAtAnOriginWhatAWholeRedrawWouldWithBlackAboutIt) {
    // A rounded clip, which the shader works out from the surface's pixels, and a plain one, which cuts off text.
    auto& rounded = box(canvas, {300, 200}, {-150, 400}).add<Image>();
    rounded.sprite = Texture::fromPicture({4, 4, {0, 170, 255, 255}});
    rounded.cornerRadius = 60;
    auto& window = box(canvas, {400, 120}, {0, -100});
    window.add<Mask>();
    auto& text = box(window, {600, 100}, {40, 0}).add<Text>();
    text.text = "news of the day";
    text.style.size = 60;
    // Half off the screen, where it must not spill over the black about it.
    auto& edge = box(canvas, {200, 200}, {375, -667}).add<Image>();
    // The offset {375, -667} is the lower right corner of the screen, so 100 by 100 of its pixels
    // are on it. A later change moves it to the opposite corner.
    edge.color = Color::hex(0xff8800);
    step();

    // The margins differ on all four sides: 37 left, 24 right, 29 below and 38 above. An offset
    // that is mixed up therefore shifts the picture.
    const glm::ivec2 origin{37, 29};
    const glm::ivec2 pictureSize(kScreenSize);
    const glm::ivec2 surfaceSize = pictureSize + glm::ivec2(61, 67);
    const auto surface = Texture::renderTarget(surfaceSize.x, surfaceSize.y);
    KeptScreen kept(surface);
    const KeptScreen::Place place{origin, pictureSize, surfaceSize};
    EXPECT_TRUE(kept.update(place));
    // read gives back the picture without its margins; otherwise it could not equal the whole
    // redraw.
    EXPECT_EQ(kept.read().pixels, captureScreen().pixels);
    step();
    EXPECT_FALSE(kept.update(place)) << "a still screen draws nothing";

    const std::vector<std::function<void()>> changes = {
        [&] {
            rounded.object().anchoredPosition = {-100, 300};
        },
        [&] { rounded.color = Color::hex(0x80ff80); },
        [&] { text.text = "news of the night"; },
        [&] {
            text.object().anchoredPosition = {-60, 10};
        },
        [&] {
            edge.object().anchoredPosition = {-375, 667};
        },
        [&] {
            rounded.sprite.texture->update({4, 4, {255, 0, 0, 255}});
        },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        changes[i]();
        step();
        EXPECT_TRUE(kept.update(place)) << "change " << i;
        EXPECT_EQ(kept.read().pixels, captureScreen().pixels) << "change " << i;
    }

    // Counts the pixels about the picture that are not black.
    const auto litAbout = [&](glm::ivec2 at) {
        const Picture all = surface->read();
        const Rect picture{at, at + pictureSize};
        int lit = 0;
        for (int y = 0; y < all.height; ++y) {
            for (int x = 0; x < all.width; ++x) {
                // Rows of a Picture count from the top and the rectangle's y from the bottom,
                // hence the flip. With a height of 1401, row 0 is y = 1400, above the picture's
                // end at 29 + 1334 = 1363.
                lit += !picture.contains({x, all.height - 1 - y}) && all.at(x, y) != platform::Rgba{0, 0, 0, 255};
            }
        }
        return lit;
    };
    EXPECT_EQ(litAbout(origin), 0);

    // Moved within the surface, it is drawn whole at its new place.
    const KeptScreen::Place moved{{0, 60}, pictureSize, surfaceSize};
    EXPECT_TRUE(kept.update(moved));
    EXPECT_EQ(kept.read().pixels, captureScreen().pixels);
    EXPECT_EQ(litAbout(moved.origin), 0);
}

TEST_F(KeptScreenTest, DrawsAFrameWhoseGlyphsTheAtlasCannotHoldWholeAtItsPlace) {
    // 120 sizes of one character need 120 separate glyphs. They are faint and lie over each other,
    // so one that is lost or drawn twice changes the colour.
    for (float size = 200; size < 320; ++size) {
        auto& text = box(canvas, {700, 400}, {0, size - 260}).add<Text>();
        text.text = "■";
        text.style.size = size;
        text.color = Color::hex(0x40a0ff, 0.1f);
    }
    // Drawn last, in a small clip, whose scissor the drawing leaves behind.
    auto& corner = box(canvas, {40, 40}, {-300, 600});
    corner.add<Mask>();
    box(corner, {80, 80}).add<Image>().color = Color::hex(0xff8800);
    step();
    const glm::ivec2 pictureSize(kScreenSize);
    // With bars about it, and filling its surface, where nothing about it is cleared.
    for (const int bars : {40, 0}) {
        const glm::ivec2 surfaceSize = pictureSize + glm::ivec2(bars, 0);
        const auto surface = Texture::renderTarget(surfaceSize.x, surfaceSize.y);
        KeptScreen kept(surface);
        EXPECT_TRUE(kept.update({{bars / 2, 0}, pictureSize, surfaceSize}));
        // In a larger atlas the glyphs would fit, and the comparison below would pass without
        // testing this case.
        ASSERT_TRUE(kept.drewAllAtOnce()) << "the glyphs fit in the atlas after all";
        EXPECT_EQ(kept.read().pixels, captureScreen().pixels) << bars << " pixels of bars";
        if (bars > 0) {
            EXPECT_EQ(surface->read().at(0, 0), (platform::Rgba{0, 0, 0, 255})) << "a bar is black";
        }
    }
}

TEST(Changes, AreFoundBetweenWhatIsAlikeAtBothEnds) {
    struct Case {
        std::vector<int> before, after;
        std::vector<std::pair<int, int>> changed;  // -1 where one side has nothing
    };
    // Equal items at both ends are passed over, and those between are paired by position: from 1 2
    // 3 4 to 1 9 3 8, 2 pairs with 9 and 4 with 8, and the equal 3 is not reported. From 1 2 3 to
    // 1 3, the 3 matches from the end, which leaves 2 without a partner.
    const std::vector<Case> cases = {
        {{1, 2, 3}, {1, 2, 3}, {}},
        {{1, 2, 3}, {1, 9, 3}, {{2, 9}}},
        {{1, 2, 3, 4}, {1, 9, 3, 8}, {{2, 9}, {4, 8}}},
        {{1, 2, 3}, {1, 3}, {{2, -1}}},
        {{1, 3}, {1, 2, 5, 3}, {{-1, 2}, {-1, 5}}},
        {{}, {7}, {{-1, 7}}},
    };
    for (const Case& test : cases) {
        std::vector<std::pair<int, int>> changed;
        // A null pointer marks the side that has no item, and is noted as -1.
        forEachChange(std::span<const int>(test.before), std::span<const int>(test.after), std::equal_to<>(),
                      [&](const int* was, const int* is) { changed.emplace_back(was ? *was : -1, is ? *is : -1); });
        EXPECT_EQ(changed, test.changed) << testing::PrintToString(test.before) << " to "
                                         << testing::PrintToString(test.after);
    }
}

TEST(Changes, ComeOutAsRectanglesThatShareNoPixel) {
    const Rect surface{{0, 0}, {100, 100}};
    // Two that overlap become the one rectangle that bounds both, even where it takes in pixels of
    // neither.
    EXPECT_EQ(disjointRects({{{0, 0}, {10, 10}}, {{5, 5}, {20, 20}}, {{50, 50}, {60, 60}}}, surface),
              (std::vector<Rect>{{{0, 0}, {20, 20}}, {{50, 50}, {60, 60}}}));
    // Joining two may make a rectangle that overlaps a third.
    EXPECT_EQ(disjointRects({{{0, 0}, {10, 10}}, {{30, 30}, {40, 40}}, {{5, 5}, {35, 32}}}, surface),
              (std::vector<Rect>{{{0, 0}, {40, 40}}}));
    // Cut to the surface, the first ends at 100, and the second, which reaches only to x = 0, is
    // empty and dropped.
    EXPECT_EQ(disjointRects({{{90, 90}, {120, 120}}, {{-5, 0}, {0, 10}}}, surface),
              (std::vector<Rect>{{{90, 90}, {100, 100}}}));
    // With a limit of two, three rectangles that lie apart are joined into one.
    EXPECT_EQ(disjointRects({{{0, 0}, {1, 1}}, {{2, 2}, {3, 3}}, {{4, 4}, {5, 5}}}, surface, 2),
              (std::vector<Rect>{{{0, 0}, {5, 5}}}));
}

// An item may be cut only where a later one surely hides it. A see-through, rounded or turned
// panel therefore leaves it whole, though the latter two do hide some of its pixels.
TEST(Shown, CutsAwayWhatLaterOpaqueItemsCoverAndNothingElse) {
    const Rect under{{0, 0}, {400, 400}};
    struct Case {
        const char* what;
        std::function<void(Painter&)> over;
        /// Of the pixels that the item underneath may touch, 401 × 401.
        float showing;
    };
    // 160801 is small enough for a float to hold exactly, as are the areas taken from it, so they
    // can be compared with EXPECT_EQ.
    const float all = 401 * 401;
    const std::vector<Case> cases = {
        {"an opaque panel in the middle",
         [](Painter& p) {
             p.fill({{100, 100}, {300, 300}}, Color::white());
         },
         all - 200 * 200},
        {"an opaque panel over all of it",
         [](Painter& p) {
             p.fill({{-10, -10}, {500, 500}}, Color::white());
         },
         0},
        {"an opaque panel over all of it, under many strips that would cut it finely",
         [](Painter& p) {
             p.fill({{-10, -10}, {500, 500}}, Color::white());
             // Strips 0 to 6 lie over the item, the last of them from 360 to 400. Between them
             // only the panel hides it, so the panel must still count when strips are drawn later.
             for (int i = 0; i < 12; ++i) p.fill({{0, i * 60.f}, {700, i * 60.f + 40}}, Color::black());
         },
         0},
        {"a clear of the left half",
         [](Painter& p) {
             p.pushClip({{0, 0}, {200, 400}});
             // The clip limits the clear, which then hides what is under it like an opaque panel
             // of 200 by 400.
             p.clear(Color::black());
             p.popClip();
         },
         all - 200 * 400},
        {"a see-through panel",
         [](Painter& p) {
             p.fill({{100, 100}, {300, 300}}, Color::white().withAlpha(0.5f));
         },
         all},
        {"a panel with round corners",
         [](Painter& p) {
             p.pushClip({{100, 100}, {300, 300}}, 20);
             p.fill({{100, 100}, {300, 300}}, Color::white());
             p.popClip();
         },
         all},
        {"a turned panel",
         [](Painter& p) {
             p.setTransform(glm::rotate(glm::translate(Mat4(1), {200, 200, 0}), 0.5f, {0, 0, 1}));
             p.fill({{-100, -100}, {100, 100}}, Color::white());
         },
         all},
    };
    for (const Case& test : cases) {
        DrawList list;
        {
            // The painter is destroyed at the end of this block, so recording is over before Shown
            // reads the list.
            Painter painter(list, glm::ivec2(kScreenSize));
            painter.fill(under, Color::hex(0x2080ff));
            test.over(painter);
        }
        const Shown shown(list, {{0, 0}, kScreenSize});
        // Item 0 is the fill of under, which was drawn first.
        const std::span<const Rect> pieces = shown.of(0);
        float area = 0;
        for (size_t i = 0; i < pieces.size(); ++i) {
            area += pieces[i].size().x * pieces[i].size().y;
            // Pieces that overlapped would count twice in the area.
            for (size_t j = i + 1; j < pieces.size(); ++j) EXPECT_FALSE(pieces[i].overlaps(pieces[j])) << test.what;
        }
        EXPECT_EQ(area, test.showing) << test.what;
        EXPECT_EQ(shown.whole[0], test.showing == all) << test.what;
        EXPECT_TRUE(shown.whole.back()) << test.what << ": nothing lies over what comes last";
    }
}

// Writes the three byte form of UTF-8, which is right only for characters from 0x800 to 0xFFFF:
// 0x6000 becomes E6 80 80.
std::string utf8Of(char32_t c) {
    return {char(0xE0 | (c >> 12)), char(0x80 | ((c >> 6) & 0x3F)), char(0x80 | (c & 0x3F))};
}

TEST_F(KeptScreenTest, ATextIn3DThatEmptiesTheGlyphAtlasSpoilsNoOtherText) {
    GlyphAtlas& atlas = GlyphAtlas::instance();
    const auto scratch = Texture::renderTarget(256, 256);
    // Painting puts the glyph into the atlas, which is all that is wanted; the pixels in scratch
    // are not looked at.
    const auto draw = [&](int glyph) {
        const TextLayout layout = layoutText(utf8Of(char32_t(0x6000 + glyph)), {.size = 100});
        Painter(*scratch, scratch->size()).text(layout, {0, 200}, Color::white());
    };
    // How many such glyphs the atlas holds.
    atlas.clear();
    int room = 0;
    // The stamp changes when the atlas is emptied to make room. The glyph that causes this is
    // counted too: if 300 fit, the 301st ends the loop and room is 301.
    for (const uint64_t stamp = atlas.stamp(GlyphPage::Coverage); atlas.stamp(GlyphPage::Coverage) == stamp;)
        draw(room++);

    auto& camera = Object::create("Camera").add<Camera>();
    camera.fieldOfView = 60;
    camera.background = Color::hex(0x000080);
    camera.object().setPosition({0, 0, -10});
    auto& words = Object::create("Words").add<TextMesh>();
    words.box = {10, 10};
    auto& label = box(canvas, {700, 200}).add<Text>();
    label.style.size = 40;
    label.text = "12:00 ABCDEFG";
    step();
    KeptScreen kept;
    atlas.clear();
    kept.update(glm::ivec2(kScreenSize));
    // The label's glyphs lie first in the atlas, which is then filled almost to the end.
    for (int i = 0; i < room - 40; ++i) draw(i);
    const uint64_t filled = atlas.stamp(GlyphPage::Coverage);
    std::string many;
    // 384 different characters in 12 lines of 32. They start at 0x5000 and end before the 0x6000
    // of the glyphs that fill the atlas, so none of them is there yet.
    for (int i = 0; i < 384; ++i) many += utf8Of(char32_t(0x5000 + i)) + (i % 32 == 31 ? "\n" : "");
    words.text = many;
    step();
    // Told to draw everything, this update needs the label and the words in one frame. Once the
    // words have emptied the atlas, the label must not be drawn from its old places there.
    kept.update(glm::ivec2(kScreenSize), true);
    ASSERT_NE(atlas.stamp(GlyphPage::Coverage), filled) << "the text in 3D had to empty the atlas";
    EXPECT_EQ(kept.read().pixels, captureScreen().pixels);
}

}  // namespace
}  // namespace engine
