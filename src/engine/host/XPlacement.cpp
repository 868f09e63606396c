/*
 * Deals with the X server directly, past SDL's own account of the window. Both functions first get
 * the native handles from SDL, and without an X window they do nothing more.
 */
#include "engine/host/XPlacement.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace gorath::xplacement {

namespace {

struct Native {
    Display* display = nullptr;
    ::Window window = 0;
};

std::optional<Native> NativeOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads the version to learn which layout the caller has, and fails without it.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return std::nullopt;
    }
    return Native{info.info.x11.display, info.info.x11.window};
}

}  // namespace

std::optional<Rect> RealPlace(SDL_Window* window) {
    const std::optional<Native> native = NativeOf(window);
    if (!native) return std::nullopt;
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(native->display, native->window, &attributes)) return std::nullopt;
    int x = 0;
    int y = 0;
    ::Window child = 0;
    // The attributes hold a position relative to the parent, which may be a window manager's
    // frame, so the window's corner is translated to the root.
    XTranslateCoordinates(native->display, native->window, attributes.root, 0, 0, &x, &y, &child);
    return Rect{float(x), float(y), float(attributes.width), float(attributes.height)};
}

void Place(SDL_Window* window, const Rect& place) {
    const std::optional<Native> native = NativeOf(window);
    if (!native) return;
    XMoveResizeWindow(native->display, native->window, int(place.x), int(place.y),
                      unsigned(place.width), unsigned(place.height));
    // Waits until the server has handled the request, so that a later RealPlace sees its effect;
    // False keeps the events that are queued.
    XSync(native->display, False);
}

}  // namespace gorath::xplacement
