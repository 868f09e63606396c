#include "engine/host/Browser.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "engine/scene/World.h"

namespace gorath::Browser {
namespace {

/// How the watchers of the link opener tell the main thread that a page was shown or not.
struct Outcomes {
    struct Outcome {
        int ticket = 0;
        bool shown = false;
    };

    void Post(Outcome outcome) {
        const std::lock_guard lock(mutex);
        items.push_back(outcome);
    }

    std::vector<Outcome> TakeAll() {
        const std::lock_guard lock(mutex);
        return std::exchange(items, {});
    }

private:
    std::mutex mutex;
    std::vector<Outcome> items;
};

class BrowserHistory : public System {
public:
    std::string last;
    /// Shared with the watcher threads, which may outlive the world.
    std::shared_ptr<Outcomes> outcomes = std::make_shared<Outcomes>();

    /// Keeps `failed` on the main thread until the outcome of its address is known.
    int Await(Action<> failed) {
        const int ticket = ++lastTicket;
        if (failed) waiting.emplace(ticket, std::move(failed));
        return ticket;
    }

    void OnPhase(FramePhase phase) override {
        if (phase != FramePhase::Begin) return;
        for (const Outcomes::Outcome& outcome : outcomes->TakeAll()) {
            const auto found = waiting.find(outcome.ticket);
            if (found == waiting.end()) continue;
            const Action<> failed = std::move(found->second);
            waiting.erase(found);
            if (!outcome.shown) failed();
        }
    }

private:
    std::map<int, Action<>> waiting;
    int lastTicket = 0;
};

void Report(BrowserHistory& history, int ticket, bool shown) {
    history.outcomes->Post({ticket, shown});
}

bool HasDesktop() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "offscreen";
}

#if defined(__linux__)
/// Hands the address to the desktop's link opener as one argument, with no shell in between. The
/// opener is looked for and watched here: started blind, a missing opener or one that finds no
/// browser would leave a tap doing nothing without a word.
void OpenWithDesktop(const std::string& url, BrowserHistory& history, int ticket) {
    static constexpr const char* opener = "xdg-open";
    std::string program = opener;
    std::string address = url;
    char* const arguments[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (const int failure = posix_spawnp(&child, opener, nullptr, nullptr, arguments, environ)) {
        Log::Warning("Could not open " + url + ": the desktop has no " + opener + " (" +
                     std::strerror(failure) + ")");
        return Report(history, ticket, false);
    }
    std::thread([child, url, outcomes = history.outcomes, ticket] {
        int status = 0;
        const bool waited = waitpid(child, &status, 0) == child;
        const bool shown = waited && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (waited && !shown)
            Log::Warning("Could not open " + url + ": " + opener +
                         " found no program to show it in (status " +
                         std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")");
        outcomes->Post({ticket, shown || !waited});
    }).detach();
}
#else
void OpenWithDesktop(const std::string& url, BrowserHistory& history, int ticket) {
    const bool shown = SDL_OpenURL(url.c_str()) == 0;
    if (!shown) Log::Warning("Could not open " + url + ": " + SDL_GetError());
    Report(history, ticket, shown);
}
#endif

}  // namespace

void OpenURL(const std::string& url, Action<> failed) {
    BrowserHistory& history = World::Get<BrowserHistory>();
    history.last = url;
    const int ticket = history.Await(std::move(failed));
    // Addresses can come from a server, and any other scheme could start a program.
    const bool isWeb = url.starts_with("https://") || url.starts_with("http://");
    if (!isWeb) {
        Log::Warning("Could not open " + url + ": only web pages are opened");
        return Report(history, ticket, false);
    }
    if (!HasDesktop()) {
        Log::Warning("Could not open " + url + ": there is no desktop");
        return Report(history, ticket, false);
    }
    OpenWithDesktop(url, history, ticket);
}

const std::string& lastURL() {
    return World::Get<BrowserHistory>().last;
}

}  // namespace gorath::Browser
