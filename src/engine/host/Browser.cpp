#include "engine/host/Browser.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string_view>
#include <thread>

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

#if defined(__linux__)
/// Hands the address to the desktop's link opener as one argument, with no shell in between. The
/// opener is looked for and watched here: started blind, a missing opener or one that finds no
/// browser would leave a tap doing nothing without a word.
void OpenWithDesktop(const std::string& url) {
    static constexpr const char* opener = "xdg-open";
    std::string program = opener;
    std::string address = url;
    char* const arguments[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (const int failure = posix_spawnp(&child, opener, nullptr, nullptr, arguments, environ)) {
        Log::Warning("Could not open " + url + ": the desktop has no " + opener + " (" +
                     std::strerror(failure) + ")");
        return;
    }
    std::thread([child, url] {
        int status = 0;
        if (waitpid(child, &status, 0) != child) return;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            Log::Warning("Could not open " + url + ": " + opener +
                         " found no program to show it in (status " +
                         std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")");
    }).detach();
}
#else
void OpenWithDesktop(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning("Could not open " + url + ": " + SDL_GetError());
}
#endif

}  // namespace

void OpenURL(const std::string& url) {
    World::Get<BrowserHistory>().last = url;
    // Addresses can come from a server, and any other scheme could start a program.
    const bool isWeb = url.starts_with("https://") || url.starts_with("http://");
    if (!isWeb) return Log::Warning("Could not open " + url + ": only web pages are opened");
    if (!HasDesktop()) return Log::Warning("Could not open " + url + ": there is no desktop");
    OpenWithDesktop(url);
}

const std::string& lastURL() {
    return World::Get<BrowserHistory>().last;
}

}  // namespace gorath::Browser
