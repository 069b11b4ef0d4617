#include "platform/window.h"

#include <SDL.h>
#include <fmt/format.h>
#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

namespace platform {
namespace {

constexpr int kMouseTouch = 0;
constexpr int kMirroredTouch = 1;
constexpr int kFirstFingerTouch = 2;

/// Leaves room for the title bar and the desktop's panels.
constexpr float kShareOfDisplayHeight = 0.9f;
constexpr int kMinimumSizeDivisor = 4;

/// The most threads that Mesa's software rasteriser is asked for. It wakes every one of them for each flush, however
/// little was drawn, which costs a frame that changes a strip more than drawing it; and a window of the app's size
/// gains nothing from more: the room, drawn whole, takes as long with 10 threads as with 15.
constexpr unsigned kMostRasteriserThreads = 10;

/// The processors that this process may run on, which may be fewer than the machine has.
unsigned usableProcessors() {
    cpu_set_t allowed;
    const int count = sched_getaffinity(0, sizeof allowed, &allowed) == 0 ? CPU_COUNT(&allowed) : 0;
    return count > 0 ? static_cast<unsigned>(count) : std::max(1u, std::thread::hardware_concurrency());
}

/// Tells the software rasteriser how many threads to draw with, before it starts, unless the user has. It starts one
/// for each processor that it may run on otherwise, as this does up to the most.
void limitRasteriserThreads() {
    setenv("LP_NUM_THREADS", std::to_string(std::min(usableProcessors(), kMostRasteriserThreads)).c_str(), 0);
}

enum class Presence { None, Offscreen, Shown } presence = Presence::None;

void startVideo(bool offscreen) {
    limitRasteriserThreads();
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw WindowError(fmt::format("no display: {}", SDL_GetError()));

    // SDL falls back on a driver that shows nothing; that is right only for someone who has asked for it.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError("no display: start the app from a graphical desktop");
    }
}

/// Whether the current context is one of Mesa's rasterisers that draw on the processor. Those draw a window that has
/// one buffer into memory of their own, and hand that to the display, whole, only when the context is flushed. A
/// graphics card may instead show the very buffer that is being drawn.
bool isSoftwareRasteriser() {
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kRenderer = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(kRenderer)) : nullptr;
    if (!name) return false;
    const std::string_view renderer(name);
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

glm::ivec2 sizeThatFits(glm::ivec2 screen) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return screen;
    const float scale = std::min(1.f, usable.h * kShareOfDisplayHeight / screen.y);
    return glm::round(glm::vec2(screen) * scale);
}

std::optional<Key> keyOf(const SDL_Keysym& symbol) {
    switch (symbol.sym) {
        case SDLK_TAB: return Key::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_PASTE: return Key::Paste;
        default: break;
    }
    if (symbol.sym == SDLK_v && symbol.mod & KMOD_CTRL) return Key::Paste;
    if (symbol.sym == SDLK_INSERT && symbol.mod & KMOD_SHIFT) return Key::Paste;
    return std::nullopt;
}

}  // namespace

struct Window::State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    /// The driver's glFlush.
    void (*flush)() = nullptr;
    glm::vec2 screenSize{0};

    bool closeRequested = false;
    bool inBackground = false;
    bool exposed = true;
    bool singleBuffered = false;
    /// Whether drawing is done on the processor, into memory that the display is handed only on a flush.
    bool drawnInSoftware = false;
    bool mouseHeld = false;
    bool mirrored = false;
    bool composing = false;
    /// Follows the order of the events, which the keyboard's present state is ahead of.
    bool controlHeld = false;
    std::vector<InputEvent> events;

    ~State() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    /// In the desktop's points, which are larger than pixels on a dense display.
    glm::vec2 windowSize() const {
        glm::ivec2 size;
        SDL_GetWindowSize(window, &size.x, &size.y);
        return glm::max(size, 1);
    }

    /// How much the screen is scaled to be letterboxed in a surface of that size.
    float scaleWithin(glm::vec2 surface) const { return std::min(surface.x / screenSize.x, surface.y / screenSize.y); }

    glm::vec2 toScreen(glm::vec2 point) const {
        const glm::vec2 size = windowSize();
        return screenSize / 2.f + (point - size / 2.f) * glm::vec2(1, -1) / scaleWithin(size);
    }

    glm::vec2 toWindow(glm::vec2 position) const {
        const glm::vec2 size = windowSize();
        return size / 2.f + (position - screenSize / 2.f) * glm::vec2(1, -1) * scaleWithin(size);
    }

    void mouse(PointerEvent::Kind kind, int x, int y) {
        if (kind == PointerEvent::Kind::Down) {
            mouseHeld = true;
            mirrored = controlHeld;
        }
        if (!mouseHeld) return;
        mouseHeld = kind != PointerEvent::Kind::Up;

        const glm::vec2 position = toScreen({x, y});
        events.emplace_back(PointerEvent{kind, kMouseTouch, position});
        if (mirrored) events.emplace_back(PointerEvent{kind, kMirroredTouch, screenSize - position});
    }

    void finger(PointerEvent::Kind kind, const SDL_TouchFingerEvent& event) {
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        const int id = kFirstFingerTouch + static_cast<int>(event.fingerId & 0xffffff);
        events.emplace_back(PointerEvent{kind, id, toScreen(glm::vec2(event.x, event.y) * windowSize())});
    }

    void key(const SDL_KeyboardEvent& event) {
        controlHeld = event.keysym.mod & KMOD_CTRL;
        // Keys pressed while composing are the input method's.
        if (event.type != SDL_KEYDOWN || composing) return;
        if (const auto key = keyOf(event.keysym)) events.emplace_back(KeyEvent{*key});
    }

    void compose(std::string text) {
        composing = !text.empty();
        events.emplace_back(CompositionEvent{std::move(text)});
    }

    void windowChanged(Uint8 change) {
        if (change == SDL_WINDOWEVENT_EXPOSED || change == SDL_WINDOWEVENT_SIZE_CHANGED ||
            change == SDL_WINDOWEVENT_DISPLAY_CHANGED || change == SDL_WINDOWEVENT_SHOWN ||
            change == SDL_WINDOWEVENT_RESTORED) {
            exposed = true;
        }
        if (change == SDL_WINDOWEVENT_MINIMIZED || change == SDL_WINDOWEVENT_HIDDEN) inBackground = true;
        if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_SHOWN ||
            change == SDL_WINDOWEVENT_MAXIMIZED) {
            inBackground = false;
        }
    }

    void handle(const SDL_Event& event) {
        using Kind = PointerEvent::Kind;
        switch (event.type) {
            case SDL_QUIT: closeRequested = true; break;
            case SDL_WINDOWEVENT: windowChanged(event.window.event); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                mouse(event.button.state == SDL_PRESSED ? Kind::Down : Kind::Up, event.button.x, event.button.y);
                break;
            case SDL_MOUSEMOTION: mouse(Kind::Move, event.motion.x, event.motion.y); break;
            case SDL_MOUSEWHEEL:
                events.emplace_back(WheelEvent{{event.wheel.preciseX, event.wheel.preciseY},
                                               toScreen({event.wheel.mouseX, event.wheel.mouseY})});
                break;
            case SDL_FINGERDOWN: finger(Kind::Down, event.tfinger); break;
            case SDL_FINGERMOTION: finger(Kind::Move, event.tfinger); break;
            case SDL_FINGERUP: finger(Kind::Up, event.tfinger); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: key(event.key); break;
            case SDL_TEXTINPUT:
                composing = false;
                events.emplace_back(TextEvent{event.text.text});
                break;
            case SDL_TEXTEDITING: compose(event.edit.text); break;
            case SDL_TEXTEDITING_EXT:
                compose(event.editExt.text);
                SDL_free(event.editExt.text);
                break;
            default: break;
        }
    }
};

Window::Window(const Options& options) {
    startVideo(options.offscreen);
    state_ = std::make_unique<State>();
    state_->screenSize = options.screenSize;

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const glm::ivec2 size = options.offscreen ? glm::ivec2(1) : sizeThatFits(options.screenSize);
    const Uint32 flags = options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    const auto open = [&] {
        state_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                          size.y, SDL_WINDOW_OPENGL | flags);
        if (state_->window) state_->context = SDL_GL_CreateContext(state_->window);
        if (state_->context || !state_->window) return;
        SDL_DestroyWindow(state_->window);
        state_->window = nullptr;
    };
    // One buffer keeps what was drawn from frame to frame, so that a frame can change only a part of the window, and
    // the engine copies only finished pixels onto it. Where the display offers no such buffer, two will do.
    if (!options.offscreen) {
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 0);
        open();
        state_->singleBuffered = state_->context != nullptr;
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    }
    if (!state_->context) open();
    if (!state_->context) throw WindowError(fmt::format("cannot open an OpenGL ES 3 window: {}", SDL_GetError()));
    state_->flush = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
    state_->drawnInSoftware = isSoftwareRasteriser();

    if (!options.offscreen) {
        const glm::ivec2 minimum = options.screenSize / kMinimumSizeDivisor;
        SDL_SetWindowMinimumSize(state_->window, minimum.x, minimum.y);
        SDL_GL_SetSwapInterval(1);
    }
    SDL_StopTextInput();
    presence = options.offscreen ? Presence::Offscreen : Presence::Shown;
}

Window::~Window() { presence = Presence::None; }

bool Window::isOpen() { return presence != Presence::None; }

bool Window::isShown() { return presence == Presence::Shown; }

std::vector<InputEvent> Window::poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) state_->handle(event);
    return std::exchange(state_->events, {});
}

bool Window::closeRequested() const { return state_->closeRequested; }

bool Window::inBackground() const { return state_->inBackground; }

bool Window::takeExposed() { return std::exchange(state_->exposed, false); }

bool Window::keepsPicture() const { return state_->singleBuffered; }

bool Window::showsOnlyWhatIsFlushed() const { return state_->singleBuffered && state_->drawnInSoftware; }

Window::Area Window::screenArea() const {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(state_->window, &pixels.x, &pixels.y);
    const glm::ivec2 size = glm::max(glm::round(state_->screenSize * state_->scaleWithin(pixels)), 1.f);
    return {(pixels - size) / 2, size, pixels};
}

void Window::present() {
    // With one buffer this does nothing but hand the driver what was drawn.
    if (state_->singleBuffered) return state_->flush();
    SDL_GL_SwapWindow(state_->window);
}

void Window::startTextInput(glm::vec2 min, glm::vec2 max) {
    const glm::ivec2 topLeft = state_->toWindow({min.x, max.y});
    const glm::ivec2 size = glm::ivec2(state_->toWindow({max.x, min.y})) - topLeft;
    const SDL_Rect area{topLeft.x, topLeft.y, size.x, size.y};
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
    SDL_SetTextInputRect(&area);
}

void Window::stopTextInput() {
    state_->composing = false;
    SDL_StopTextInput();
}

}  // namespace platform
