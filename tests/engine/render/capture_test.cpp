/*
 * Checks when screen captures are drawn, when their pixels can be read, and which canvases they
 * show. Starting a capture only asks for it; drawCaptures draws it with one frame and reads it
 * back with a later one, and then take hands over the picture. Calling take before any frame does
 * both at once.
 */
#include <chrono>
#include <thread>

#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "tests/support/pixels.h"
#include "tests/support/touch_test_base.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using support::LooksLike;
using support::pixelAt;
using Captures = support::TouchTest;

TEST_F(Captures, AreDrawnWithTheNextFrameAsItFindsTheScreenAndReadBackWithALaterOne) {
    auto& image = box(canvas, {200, 200}).add<Image>();
    image.sprite = Texture::fromPicture({4, 4, {255, 255, 255, 255}});
    step();
    const std::unique_ptr<Capture> capture = Capture::start();
    // Let go at once, as a preview that only shows the texture is.
    const std::shared_ptr<Texture> preview = Capture::start()->texture();
    // Changed after both captures were started, so finding red in them shows that they were drawn
    // later than that.
    image.color = Color::hex(0xff0000);
    EXPECT_FALSE(capture->ready());

    drawCaptures();
    EXPECT_FALSE(capture->ready()) << "the pixels are read back with a later frame than the one that draws them";
    // The driver draws on its own time, and this runs without the lockstep that waits for it.
    for (int frame = 0; frame < 200 && !capture->ready(); ++frame) {
        // 200 rounds of at least 5 ms give the driver a second or more before the test fails.
        std::this_thread::sleep_for(5ms);
        drawCaptures();
    }
    ASSERT_TRUE(capture->ready());
    EXPECT_FALSE(capturesWait());

    const Picture taken = capture->take();
    EXPECT_THAT(pixelAt(taken, {375, 667}), LooksLike(0xff0000)) << "as the frame found the screen";
    EXPECT_THAT(pixelAt(taken, {100, 100}), LooksLike(0x000000));
    EXPECT_FALSE(capture->ready()) << "taken once";
    // The capture that made this texture is long gone; holding the texture was enough for it to be
    // drawn.
    EXPECT_THAT(pixelAt(preview->read(), {375, 667}), LooksLike(0xff0000));
}

TEST_F(Captures, TakenBeforeAnyFrameAreDrawnAndReadAtOnce) {
    box(canvas, {200, 200}).add<Image>().sprite = Texture::fromPicture({4, 4, {0, 170, 255, 255}});
    step();
    const std::unique_ptr<Capture> capture = Capture::start();
    // No drawCaptures has run since the start, so take has to draw and read on the spot.
    EXPECT_THAT(pixelAt(capture->take(), {375, 667}), LooksLike(0x00aaff));
    EXPECT_FALSE(capturesWait()) << "no frame is left to draw or read it";
}

TEST_F(Captures, DrawOnlyTheViewsChosenOrAllButThoseLeftOut) {
    box(canvas, {200, 200}).add<Image>().sprite = Texture::fromPicture({4, 4, {0, 170, 255, 255}});
    Canvas& front = Canvas::cover(Object::create("Front"));
    front.order = 1;
    // The front covers 355 to 395 across and the box behind it 275 to 475, so 50 pixels beside the
    // middle only the back can show.
    box(front.object(), {40, 40}).add<Image>().sprite = Texture::fromPicture({4, 4, {255, 0, 0, 255}});
    step();
    const Canvas& back = canvas.get<Canvas>();

    const Picture whole = Capture::start()->take();
    const Picture chosen = Capture::start({&front})->take();
    const Picture without = Capture::startWithout({&front})->take();
    EXPECT_THAT(pixelAt(whole, {375, 667}), LooksLike(0xff0000));
    EXPECT_THAT(pixelAt(chosen, {375, 667}), LooksLike(0xff0000));
    EXPECT_THAT(pixelAt(chosen, {375 + 50, 667}), LooksLike(0x000000)) << "nothing but the front";
    EXPECT_THAT(pixelAt(without, {375, 667}), LooksLike(0x00aaff)) << "what the front covers shows";
    EXPECT_EQ(pixelAt(without, {375 + 50, 667}), pixelAt(whole, {375 + 50, 667}));
    EXPECT_THAT(pixelAt(Capture::startWithout({&back})->take(), {375 + 50, 667}), LooksLike(0x000000));
}

}  // namespace
}  // namespace engine
