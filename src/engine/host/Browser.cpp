#include "engine/host/Browser.h"

#include <SDL.h>

#include <string_view>

#include "base/Log.h"
#include "engine/scene/World.h"

namespace gorath::Browser {
namespace {

struct BrowserHistory {
    std::string last;
};

bool HasDesktop() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "offscreen";
}

}  // namespace

void OpenURL(const std::string& url) {
    World::Get<BrowserHistory>().last = url;
    // Addresses can come from a server, and any other scheme could start a program.
    const bool isWeb = url.starts_with("https://") || url.starts_with("http://");
    if (!isWeb || !HasDesktop() || SDL_OpenURL(url.c_str()) != 0)
        Log::Warning("Could not open " + url);
}

const std::string& lastURL() {
    return World::Get<BrowserHistory>().last;
}

}  // namespace gorath::Browser
