#include <sched.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/input/input.h"
#include "engine/loop/window_picture.h"
#include "engine/render/screen.h"
#include "engine/ui/ui.h"
#include "platform/window.h"
#include "tests/support/window_pixels.h"
#include "tests/support/world_test_base.h"
#include "tests/support/x_window.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

/// The real window on a virtual display, worked by the X server's own mouse and keyboard.
class RealWindow : public support::WorldTest {
protected:
    static constexpr const char* kTitle = "Pelloran window test";

    RealWindow() : window(open()), canvas(Canvas::cover(Object::create("Canvas")).object()) {
        pump();
        id = command(fmt::format("xdotool search --sync --name '{}'", kTitle));
        // Without a window manager nothing else gives it the keyboard.
        command("xdotool windowfocus --sync " + id);
        pump();
    }

    static platform::Window open() {
        // Started only here, so that listing the tests needs no display.
        support::useVirtualDisplay();
        return platform::Window({.title = kTitle, .screenSize = kScreenSize});
    }

    /// What the command printed, without its last line break.
    static std::string command(const std::string& line) {
        std::string out;
        if (FILE* pipe = popen(line.c_str(), "r")) {
            char buffer[256];
            while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
            EXPECT_EQ(pclose(pipe), 0) << line;
        }
        while (!out.empty() && out.back() == '\n') out.pop_back();
        return out;
    }

    /// Hands what the X server heard to the world and draws, a step at a time, as the main loop does.
    void pump(int steps = 10) {
        for (int i = 0; i < steps; ++i) {
            std::this_thread::sleep_for(10ms);
            for (auto& event : window.poll()) input::post(std::move(event));
            step();
            if (const auto area = input::textInputArea(); area && !typing) {
                window.startTextInput(area->min, area->max);
            }
            typing = input::textInputArea().has_value();
            const platform::Window::Area area = window.screenArea();
            Painter painter(area.origin, area.size);
            drawScreen(painter);
            window.present();
        }
    }

    /// Where a point of the screen lies in the window, in the window's pixels from its top left.
    glm::ivec2 inWindow(Vec2 point) const {
        const platform::Window::Area area = window.screenArea();
        const Vec2 scaled = point * Vec2(area.size) / kScreenSize;
        return glm::round(Vec2(area.origin.x + scaled.x, area.windowSize.y - area.origin.y - scaled.y));
    }

    void click(Vec2 point) {
        const glm::ivec2 at = inWindow(point);
        command(fmt::format("xdotool mousemove --window {} {} {} click 1", id, at.x, at.y));
        pump();
    }

    void resize(int width, int height) {
        command(fmt::format("xdotool windowsize --sync {} {} {}", id, width, height));
        pump();
    }

    /// A child of the canvas, or of `parent`, that takes touches, its centre `offset` from its parent's.
    Object& box(Vec2 size, Vec2 offset, Object* parent = nullptr) {
        Object& object = (parent ? *parent : canvas).addChild("box");
        object.sizeDelta = size;
        object.anchoredPosition = offset;
        object.add<TouchArea>();
        return object;
    }

    platform::Window window;
    Object& canvas;
    std::string id;
    bool typing = false;
};

TEST_F(RealWindow, FitsTheDisplayAndLetterboxesWhenResized) {
    // 90% of the display's 1024 lines, in the screen's proportions as far as whole pixels go.
    EXPECT_EQ(window.screenArea().windowSize, glm::ivec2(518, 922));
    EXPECT_EQ(window.screenArea().size, glm::ivec2(518, 921));

    resize(900, 700);
    const platform::Window::Area area = window.screenArea();
    EXPECT_EQ(area.windowSize, glm::ivec2(900, 700));
    EXPECT_EQ(area.size, glm::ivec2(394, 700));
    EXPECT_EQ(area.origin, glm::ivec2(253, 0));
}

TEST_F(RealWindow, TheMouseClicksAndTheKeyboardTypesThroughTheLetterbox) {
    resize(700, 900);
    int clicks = 0;
    Object& target = box({300, 120}, {0, 300});
    target.add<Button>().onClick.add({&target, [&] { ++clicks; }});
    auto& field = box({500, 90}, {0, -200}).add<InputField>();
    Object& label = field.object().addChild("Text");
    label.sizeDelta = {500, 90};
    field.setLabel(label.add<Text>());
    pump();

    const Vec2 centre = target.worldRect().centre();
    click(centre + Vec2(140, 0));
    click(centre + Vec2(160, 0));
    EXPECT_EQ(clicks, 1) << "only the click inside the button counts";

    click(field.object().worldRect().centre());
    command("xdotool type --delay 20 'Pello'");
    command("xdotool key BackSpace");
    pump(20);
    EXPECT_EQ(field.text(), "Pell");
}

TEST_F(RealWindow, AControlDragIsTwoMirroredTouches) {
    const glm::ivec2 from = inWindow({200, 400});
    const glm::ivec2 to = inWindow({250, 450});
    command(fmt::format("xdotool keydown ctrl mousemove --window {} {} {} mousedown 1", id, from.x, from.y));
    command(fmt::format("xdotool mousemove --window {} {} {}", id, to.x, to.y));
    pump();
    const auto touches = input::touches();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_NEAR(touches[0].position.x, 250, 2);
    EXPECT_NEAR(touches[0].position.y, 450, 2);
    EXPECT_NEAR(touches[1].position.x, kScreenSize.x - 250, 2);
    EXPECT_NEAR(touches[1].position.y, kScreenSize.y - 450, 2);
    command("xdotool mouseup 1 keyup ctrl");
    pump();
}

TEST_F(RealWindow, TellsWhenItGoesToTheBackgroundAndComesBack) {
    EXPECT_FALSE(window.inBackground());
    command("xdotool windowunmap --sync " + id);
    pump();
    EXPECT_TRUE(window.inBackground());
    command("xdotool windowmap --sync " + id);
    pump();
    EXPECT_FALSE(window.inBackground());
}

/// The picture kept as the main loop keeps it, and read back from the X server, which shows it.
class KeptInTheWindow : public RealWindow {
protected:
    /// Hands what the X server heard to the world.
    void hear() {
        for (auto& event : window.poll()) input::post(std::move(event));
    }

    /// A frame as the main loop makes it: it hears the window, and steps and draws unless the window is hidden.
    void frame() {
        hear();
        if (window.inBackground()) return;
        step();
        picture.draw();
    }

    /// Waits until the window has heard what the desktop did, and then makes a frame. Before it, all of the window is
    /// painted over, as the desktop may leave it, so that what the frame fails to draw shows.
    void until(const std::function<bool()>& done, std::string_view what) {
        for (int i = 0; (hear(), !done()); ++i) {
            // Thrown, so that the test ends here and not at what follows from it.
            if (i == 2000) throw std::runtime_error(fmt::format("the window never heard that {}", what));
            std::this_thread::sleep_for(5ms);
        }
        if (!window.inBackground()) support::paintOver(window);
        frame();
    }

    void resize(glm::ivec2 size) {
        x.resize(size);
        until([&] { return window.screenArea().windowSize == size; }, "it was resized");
    }

    /// Expects the window to show, bars and all, what a whole redraw at the same place draws.
    void expectShowsAWholeRedraw(std::string_view when) {
        const platform::Picture shown = x.read();
        EXPECT_EQ(support::differencesFromWhole(window, x, shown), "") << when;
    }

    WindowPicture picture{window};
    const support::XWindow x;
};

TEST_F(KeptInTheWindow, ShowsWhatAWholeRedrawDrawsThereAsItChangesIsResizedAndComesBack) {
    ASSERT_TRUE(window.showsOnlyWhatIsFlushed()) << "a virtual display draws in software into its one buffer";
    ASSERT_TRUE(picture.inWindow()) << "where the window shows only what is flushed, the picture is kept in it";

    auto& panel = box({500, 300}, {-60, 350}).add<Image>();
    panel.sprite = Texture::fromPicture({4, 4, {0, 170, 255, 255}});
    panel.cornerRadius = 50;
    Object& strip = box({420, 110}, {0, -150});
    strip.add<Mask>();
    auto& text = box({640, 100}, {60, 0}, &strip).add<Text>();
    text.text = "news of the day";
    text.style.size = 60;
    // Half off the screen, where it must not spill into the bars.
    auto& edge = box({200, 200}, {375, -667}).add<Image>();
    edge.color = Color::hex(0xff8800);
    frame();
    ASSERT_FALSE(picture.screen().picture()) << "no texture of its own keeps the picture";

    const std::vector<std::function<void()>> changes = {
        [&] {
            panel.object().anchoredPosition = {40, 300};
        },
        [&] { panel.color = Color::hex(0x80ff80); },
        [&] { text.text = "news of the night"; },
        [&] {
            edge.object().anchoredPosition = {-375, 667};
        },
        [&] {
            panel.sprite.texture->update({4, 4, {255, 0, 0, 255}});
        },
    };
    // As it opened, with bars at the sides, at the top and bottom, and none.
    for (const glm::ivec2 size : {glm::ivec2(0), {900, 700}, {500, 1000}, {375, 667}}) {
        if (size != glm::ivec2(0)) resize(size);
        expectShowsAWholeRedraw("once resized");
        for (size_t i = 0; i < changes.size(); ++i) {
            changes[i]();
            frame();
            expectShowsAWholeRedraw(fmt::format("after change {}", i));
        }
    }

    x.hide();
    until([&] { return window.inBackground(); }, "it was hidden");
    x.show();
    until([&] { return !window.inBackground(); }, "it was shown");
    expectShowsAWholeRedraw("shown again");
}

TEST_F(KeptInTheWindow, ShowsAllOfAFrameWhoseGlyphsTheAtlasCannotHold) {
    // No bars, which are cleared over all of the window. Its pixels are half the screen's units.
    resize({375, 667});
    for (float size = 400; size < 640; size += 2) {
        auto& text = box({700, 700}, {0, size / 2 - 260}).add<Text>();
        text.text = "■";
        text.style.size = size;
        text.color = Color::hex(0x40a0ff, 0.1f);
    }
    // Drawn last, in a small clip, whose scissor the drawing leaves behind.
    Object& corner = box({40, 40}, {-300, 600});
    corner.add<Mask>();
    box({80, 80}, {0, 0}, &corner).add<Image>().color = Color::hex(0xff8800);
    frame();
    ASSERT_TRUE(picture.screen().drewAllAtOnce()) << "the glyphs fit in the atlas after all";
    expectShowsAWholeRedraw("drawn all at once");
}

TEST_F(KeptInTheWindow, RoundsCornersAlikeInItAndInATextureOfItsSizeDrawnNext) {
    // As in a frame drawn all at once into a texture. A rasteriser has been seen to count the rows of a fragment's
    // position from the wrong end in the first drawing into a texture of the window's size after one into the window.
    resize({375, 667});
    auto& rounded = box({500, 300}, {-60, 350}).add<Image>();
    rounded.color = Color::hex(0x80ff80);
    rounded.cornerRadius = 50;
    frame();
    const platform::Window::Area area = window.screenArea();
    KeptScreen inTexture(Texture::renderTarget(area.windowSize.x, area.windowSize.y));
    inTexture.update({area.origin, area.size, area.windowSize}, true);
    platform::Picture drawn = inTexture.picture()->read();
    for (platform::Rgba& pixel : drawn.pixels) pixel.a = 255;
    EXPECT_EQ(support::between(x.read(), drawn).pixels, 0);
}

TEST(Rasteriser, IsAskedForNoMoreThreadsThanTheProcessMayRunOn) {
    constexpr const char* kThreads = "LP_NUM_THREADS";
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    int first = 0;
    while (!CPU_ISSET(first, &allowed)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);

    unsetenv(kThreads);
    platform::Window({.offscreen = true});
    ASSERT_NE(std::getenv(kThreads), nullptr);
    EXPECT_STREQ(std::getenv(kThreads), "1");

    // What the user asked for stands.
    setenv(kThreads, "3", 1);
    platform::Window({.offscreen = true});
    EXPECT_STREQ(std::getenv(kThreads), "3");
}

}  // namespace
}  // namespace engine
