/*
 * Draws small scenes through a Painter into an offscreen texture and compares the pixels read back
 * with colours and ink bounds worked out by hand. Apart from the two atlas tests at the end, the
 * tests pass a lambda to painted(), which clears a target, runs the lambda, flushes and reads. The
 * atlas tests drive a Painter themselves and compare page stamps of the shared GlyphAtlas instead
 * of pixels. Pictures have row 0 at the top, while drawing and pixelAt() count y upwards from the
 * bottom.
 */
#include "engine/render/painter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/glyph_atlas.h"
#include "platform/text.h"
#include "tests/support/pixels.h"

namespace engine {
namespace {

using platform::Rgba;
using support::LooksLike;
using support::pixelAt;

constexpr Rect kAll{{0, 0}, {200, 200}};
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

// The painter gets 200 by 200 units whatever `pixels` is, so with 400 pixels one unit covers two
// of them and the same draw calls run at twice the resolution. The flush must come before the
// read, so that what was drawn has reached the texture.
template <class Draw>
Picture painted(Draw draw, Color background = Color::black(), int pixels = 200) {
    const auto target = Texture::renderTarget(pixels, pixels);
    Painter painter(*target, kAll.size());
    painter.clear(background);
    draw(painter);
    painter.flush();
    return target->read();
}

TEST(Painter, ShiftsTheHueDownwardWhereverTheColourComesFrom) {
    const Sprite accent = Texture::fromPicture({2, 2, {0, 170, 255, 255}});
    const Sprite white = Texture::fromPicture({2, 2, kWhite});
    // The accent 0x00aaff has a hue of 200 degrees, and the shift is subtracted from it: 200 - 200
    // = 0 is red, 200 - 80 = 120 is green, and 200 - 260 = -60 wraps to 300, magenta. The second
    // number scales the saturation, so 0.5 turns red into 0xff8080.
    const std::pair<HueShift, int> cases[] = {
        {{200, 1}, 0xff0000}, {{80, 1}, 0x00df00}, {{260, 1}, 0xff00ff}, {{200, 0.5f}, 0xff8080}};
    for (const auto& [shift, expected] : cases) {
        const Picture picture = painted([&](Painter& painter) {
            painter.setHueShift(shift);
            painter.sprite(accent, {{0, 0}, {100, 200}});
            // Here the accent comes from the tint over a white texture, on the left from the
            // texture itself. Both halves must end up the same.
            painter.sprite(white, {{100, 0}, {200, 200}}, Color::hex(0x00aaff));
        });
        EXPECT_THAT(pixelAt(picture, {50, 100}), LooksLike(expected));
        EXPECT_THAT(pixelAt(picture, {150, 100}), LooksLike(expected));
    }
}

TEST(Painter, BlendsWithoutDarkFringesAndAdds) {
    Picture edge(2, 1, kWhite);
    edge.at(1, 0) = {0, 0, 0, 0};
    // Pixel 100 lies midway between the opaque white texel and the transparent black one. Mixing
    // colour weighted by alpha gives half white over white, which is white. Mixing colour and
    // alpha apart would give grey at half alpha, about 0xbfbfbf, the dark fringe.
    const Picture onWhite = painted([&](Painter& p) { p.sprite(Texture::fromPicture(edge), kAll); }, Color::white());
    EXPECT_THAT(pixelAt(onWhite, {100, 100}), LooksLike(0xffffff));

    const Picture added = painted(
        [](Painter& painter) {
            painter.setBlend(Blend::Additive);
            painter.fill(kAll, Color::hex(0x00ff00, 0.5f));
        },
        Color::hex(0xff0000));
    // The red of the ground stays whole and half of the green is added. Ordinary blending at 0.5
    // would halve the red too and give 0x808000.
    EXPECT_THAT(pixelAt(added, {100, 100}), LooksLike(0xff8000));
}

TEST(Painter, AveragesAPictureThatIsDrawnSmall) {
    Picture stripes(64, 64, kBlack);
    // The width is a multiple of 4, so stepping through the flat array lights whole columns, one
    // in four.
    for (size_t i = 0; i < stripes.pixels.size(); i += 4) stripes.pixels[i] = kWhite;
    // Each pixel covers 8 by 8 texels, with two white columns of eight, so the average is 255 / 4,
    // or 0x40.
    const Picture picture = painted([&](Painter& p) { p.sprite(Texture::fromPicture(stripes), {{0, 0}, {8, 8}}); });
    EXPECT_THAT(pixelAt(picture, {4, 4}), LooksLike(0x404040));
}

TEST(Painter, KeepsTheBorderOfANineSliceAndShadesItFromTheTop) {
    Picture card(30, 30, kWhite);
    for (int x = 0; x < 30; ++x) {
        for (int y = 0; y < 10; ++y) card.at(x, y) = {255, 0, 0, 255};
    }
    const Sprite sprite = Sprite(Texture::fromPicture(card)).withBorder(Border::all(10));
    const Picture picture = painted(
        [&](Painter& p) {
            // The scale of 2 draws the 10 texel border 20 units wide, so the red ends at y = 180.
            // Plain stretching would carry it down to about 133, and the pixel at 176 would be
            // red.
            p.nineSlice(sprite, kAll, {Color::white(), Color::black()}, 2);
        },
        Color::hex(0xff));
    // The gradient spans the whole rectangle: the pixel centre at 183.5 of 200 gives 0.9175 * 255
    // = 234, or 0xea, on the red. In the same way 176.5 gives 0xe1 and 50.5 gives 0x40.
    EXPECT_THAT(pixelAt(picture, {100, 183}), LooksLike(0xea0000));
    EXPECT_THAT(pixelAt(picture, {100, 176}), LooksLike(0xe1e1e1));
    EXPECT_THAT(pixelAt(picture, {100, 50}), LooksLike(0x404040));
}

TEST(Painter, DrawsOnlyWhereAPictureShowsWithItsPlaceAndShadeKept) {
    Picture spot(100, 100, {0, 0, 0, 0});
    for (int y = 20; y < 30; ++y) {
        for (int x = 60; x < 70; ++x) spot.at(x, y) = kWhite;
    }
    const Sprite sprite = Texture::fromPicture(spot);
    const Gradient shade{Color::white(), Color::hex(0x808080)};
    const Picture whole = painted([&](Painter& p) { p.sprite(sprite, kAll, shade); });
    // Rows 20 to 30 from the top become y 140 to 160 at twice the size. Filtering spreads the edge
    // by half a texel, here one pixel on each side.
    EXPECT_EQ(support::inkOf(whole, kBlack), (Rect{{119, 139}, {141, 161}}));
    // The shade runs over the whole picture, not just the visible spot: 0x80 plus three quarters
    // of the way to 0xff is 0xdf. Over the spot alone its middle would be about 0xc0.
    EXPECT_THAT(pixelAt(whole, {130, 150}), LooksLike(0xdfdfdf));

    const Picture half = painted([&](Painter& p) { p.sprite(sprite.part({{50, 0}, {100, 100}}), kAll, shade); });
    // The part is 50 texels wide, so x grows fourfold: texels 10 to 20 become 40 to 80, and half a
    // texel is now two pixels. Vertically nothing changes.
    EXPECT_EQ(support::inkOf(half, kBlack), (Rect{{38, 139}, {82, 161}}));

    const Picture clear = painted([](Painter& p) { p.sprite(Texture::fromPicture({8, 8, {0, 0, 0, 0}}), kAll); });
    EXPECT_TRUE(support::inkOf(clear, kBlack).empty());
}

TEST(Painter, ClipsToEveryOpenClipAndRoundsCornersSmoothly) {
    const Picture picture = painted([](Painter& painter) {
        painter.pushClip({{20, 20}, {180, 180}}, 40);
        painter.pushClip({{0, 0}, {100, 200}});
        painter.fill(kAll, Color::white());
        painter.popClip();
        painter.popClip();
    });
    EXPECT_EQ(support::inkOf(picture, kBlack), (Rect{{20, 20}, {100, 180}}));
    EXPECT_EQ(pixelAt(picture, {25, 25}), kBlack);
    // The corner's circle is centred at (60, 60) with radius 40. The pixel centre 31.5 is 28.5 *
    // 1.414 = 40.3 away, right on the edge, so it is partly covered. The one at 25.5 is 48.8 away
    // and stays black.
    EXPECT_THAT(pixelAt(picture, {31, 31}).r, testing::AllOf(testing::Gt(10), testing::Lt(245)));
}

TEST(Painter, CentresGlyphsAndSymbolsInTheirLineAtAnyResolution) {
    for (const std::string& text : {std::string("田"), symbol("add_box")}) {
        for (const int pixels : {200, 400}) {
            // The line is 100 * 2 = 200 units tall and the glyph 100 wide, so drawing from (50,
            // 200) centres it in the picture.
            const TextLayout layout = layoutText(text, {.size = 100, .lineSpacing = 2});
            const Picture picture = painted(
                [&](Painter& p) {
                    p.text(layout, {50, 200}, Color::white());
                },
                Color::black(), pixels);
            const Rect ink = support::inkOf(picture, kBlack);
            EXPECT_LT(glm::distance(ink.centre() / float(pixels), Vec2(0.5f)), 0.02f) << text;
            EXPECT_NEAR(ink.size().x / pixels, 0.4f, 0.05f) << text;
            // A magnified glyph would have a wider ramp at its edge.
            EXPECT_EQ(pixelAt(picture, {ink.min.x + 1, ink.centre().y}), kWhite) << text;
        }
    }
}

TEST(Painter, OutlinesTextAndGoesOnWhenTheAtlasIsFull) {
    const TextLayout layout = layoutText("■", {.size = 100, .lineSpacing = 2});
    const auto draw = [&](Painter& painter) {
        painter.text(layout, {50, 200}, Color::white(), {.outline = Color::hex(0xff0000), .outlineWidth = 8});
    };
    const Picture before = painted(draw);
    EXPECT_THAT(pixelAt(before, {100, 100}), LooksLike(0xffffff));
    // The outline is 8 wide, so 4 pixels in from the left edge of the ink is the middle of it.
    EXPECT_THAT(pixelAt(before, {support::inkOf(before, kBlack).min.x + 4, 100}), LooksLike(0xff0000));

    const Picture after = painted([&](Painter& painter) {
        // These 120 sizes each need a glyph bitmap of their own, which fills the atlas before the
        // real text is drawn in the same frame. Black on black leaves no ink, so the two pictures
        // can be compared whole.
        for (float size = 200; size < 320; ++size) painter.text(layoutText("■", {size}), {0, 200}, Color::black());
        draw(painter);
    });
    EXPECT_TRUE(after.pixels == before.pixels);
}

/// Pixels that no mix of the background and a grey text colour could give: those of an emoji's own colours.
int colourful(const Picture& picture, const Rect& within = kAll) {
    int count = 0;
    for (float y = within.min.y; y < within.max.y; ++y) {
        for (float x = within.min.x; x < within.max.x; ++x) {
            const Rgba pixel = pixelAt(picture, {x, y});
            // Grey has equal channels and a difference of 0. The subtraction is done in int, and
            // the comparison adds 0 or 1.
            count += std::max({pixel.r, pixel.g, pixel.b}) - std::min({pixel.r, pixel.g, pixel.b}) > 80;
        }
    }
    return count;
}

TEST(Painter, DrawsEmojiInTheirOwnColoursScaledIntoTheLine) {
    for (const float size : {40.f, 100.f, 320.f}) {
        const TextLayout layout = layoutText("🎀", {.size = size, .lineSpacing = 1.4f});
        const float scale = 150 / layout.size.y;
        const auto draw = [&](Color color, HueShift shift) {
            return painted([&](Painter& p) {
                p.setTransform(glm::scale(Mat4(1), Vec3(scale)));
                p.setHueShift(shift);
                p.text(layout, {25 / scale, 175 / scale}, color);
            });
        };
        const Picture white = draw(Color::white(), {});
        const Rect ink = support::inkOf(white, kBlack);
        EXPECT_GT(colourful(white), ink.size().x * ink.size().y / 4) << size;
        // Neither the text's colour nor the page's hue reaches it.
        EXPECT_TRUE(draw(Color::hex(0x2040ff), {200, 1}).pixels == white.pixels) << size;
        // All of it, and within the em box in the middle of the line.
        const float em = size * scale;
        const Rect line{{25, 175 - layout.size.y * scale}, {25 + layout.size.x * scale, 175}};
        EXPECT_NEAR(layout.size.x, size, 0.01f);
        EXPECT_GT(ink.size().y, em * 0.8f) << size;
        EXPECT_LE(ink.size().y, em + 2) << size;
        EXPECT_LE(ink.size().x, em + 2) << size;
        EXPECT_LT(glm::distance(ink.centre(), line.centre()), em * 0.08f) << size;
    }
}

TEST(Painter, OutlinesAnEmojiInTheOutlineColourAroundItsOwn) {
    const TextLayout layout = layoutText("🎀", {.size = 100, .lineSpacing = 2});
    const auto draw = [&](const TextEffect& effect) {
        return painted([&](Painter& p) { p.text(layout, {50, 200}, Color::white(), effect); });
    };
    const Picture plain = draw({});
    const Picture outlined = draw({.outline = Color::hex(0x00ff00), .outlineWidth = 8});
    // About it, pixels in the outline's colour; on it, the emoji's own, as without the outline.
    int ring = 0, green = 0, opaque = 0, kept = 0;
    for (size_t i = 0; i < plain.pixels.size(); ++i) {
        const Rgba was = plain.pixels[i], is = outlined.pixels[i];
        if (was == kBlack && is != kBlack) {
            ++ring;
            green += is.g > 200 && is.r < 40 && is.b < 40;
        } else if (was.r + was.g + was.b > 600) {
            ++opaque;
            kept += is == was;
        }
    }
    EXPECT_GT(ring, 800);
    EXPECT_GT(green, ring / 2);
    // Edge pixels may mix with the outline behind them, hence nine tenths and not all. If nothing
    // bright were drawn, 0 > 0 would fail too.
    EXPECT_GT(kept, opaque * 9 / 10);
}

TEST(Painter, DrawsAnEmojiWithItsSkinToneAsOne) {
    const auto draw = [](const char* text) {
        return painted([&](Painter& p) {
            p.text(layoutText(text, {.size = 100, .lineSpacing = 2}), {50, 200}, Color::white());
        });
    };
    const Picture toned = draw("👍🏽"), plain = draw("👍");
    // One em is 100 pixels, plus one on each side for filtering. A tone drawn as a second glyph
    // would make the ink wider.
    EXPECT_LE(support::inkOf(toned, kBlack).size().x, 102);
    EXPECT_GT(colourful(toned), 2000);
    EXPECT_FALSE(toned.pixels == plain.pixels);
}

/// Draws `count` different emoji of the emoji font, one over another, by its glyphs themselves.
void drawEmoji(Painter& painter, int count, float size, const TextEffect& effect = {}) {
    TextLayout layout = layoutText("😀", {.size = size});
    for (int i = 1; i <= count; ++i) {
        // Only the glyph is swapped, so the place and advance laid out for the first emoji serve
        // for them all.
        layout.glyphs.at(0).character = fonts::kFirstEmojiGlyph + i;
        painter.text(layout, {0, 200}, Color::white(), effect);
    }
}

TEST(Painter, KeepsTextGlyphsHoweverManyEmojiFillTheirPage) {
    const TextEffect plain, shadowed{.shadow = Color::black(), .shadowBlur = 6},
        outlined{.outline = Color::black(), .shadow = Color::black()};
    for (const TextEffect& effect : {plain, shadowed, outlined}) {
        GlyphAtlas& atlas = GlyphAtlas::instance();
        // The atlas is shared by the whole process, so glyphs from earlier tests are dropped
        // first. The stamps are read after that, so that a change in them comes from the drawing
        // below.
        atlas.clear();
        const uint64_t text = atlas.stamp(GlyphPage::Coverage), emoji = atlas.stamp(GlyphPage::Colour);
        const auto target = Texture::renderTarget(200, 200);
        Painter painter(*target, kAll.size());
        painter.text(layoutText("あ", {.size = 40}), {0, 200}, Color::white());
        drawEmoji(painter, 1500, 190, effect);
        painter.flush();
        EXPECT_NE(atlas.stamp(GlyphPage::Colour), emoji) << "the emoji filled their page";
        EXPECT_EQ(atlas.stamp(GlyphPage::Coverage), text) << "neither emoji nor their shadows crowd out text";
    }
}

TEST(Painter, HoldsAScreenfulOfDifferentEmojiHoweverLarge) {
    for (const float size : {84.f, 320.f}) {
        GlyphAtlas& atlas = GlyphAtlas::instance();
        atlas.clear();
        const uint64_t emoji = atlas.stamp(GlyphPage::Colour);
        const auto target = Texture::renderTarget(200, 200);
        Painter painter(*target, kAll.size());
        // At 320 these would take 300 * 320 * 320, about 31 million pixels, if each were stored at
        // full size. An unchanged stamp shows that the page never had to start afresh.
        drawEmoji(painter, 300, size);
        painter.flush();
        EXPECT_EQ(atlas.stamp(GlyphPage::Colour), emoji) << size;
    }
}

}  // namespace
}  // namespace engine
