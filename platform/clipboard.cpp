/*
 * Passes text through SDL's clipboard while the window is shown, and otherwise returns the text
 * last set here.
 */
#include "platform/clipboard.h"

#include "platform/window.h"

#include <SDL.h>

namespace platform::clipboard {
namespace {

std::string remembered;

}  // namespace

std::string text() {
    if (!Window::isShown()) return remembered;
    char* copy = SDL_GetClipboardText();
    std::string result = copy;
    SDL_free(copy);
    return result;
}

void setText(const std::string& text) {
    remembered = text;
    if (Window::isShown()) SDL_SetClipboardText(text.c_str());
}

}  // namespace platform::clipboard
