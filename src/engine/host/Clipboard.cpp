/*
 * Uses SDL's clipboard on a desktop and a string held by the world elsewhere; reading and writing
 * choose by the same test.
 */
#include "engine/host/Clipboard.h"

#include <SDL.h>

#include <memory>

#include "engine/host/Window.h"
#include "engine/scene/World.h"

namespace gorath {

namespace {

struct OwnClipboard {
    std::string text;
};

}  // namespace

std::string Clipboard::text() {
    if (!Window::isOnDesktop()) return World::Get<OwnClipboard>().text;
    // SDL's copy belongs to the caller and must go back through `SDL_free`.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text) {
    if (Window::isOnDesktop()) {
        SDL_SetClipboardText(text.c_str());
    } else {
        World::Get<OwnClipboard>().text = text;
    }
}

}  // namespace gorath
