#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "base/Log.h"
#include "base/math/Color.h"
#include "base/math/Rect.h"
#include "engine/scene/Component.h"

namespace gorath {

/// The developers' on-screen log. While enabled it collects every line but warnings, and an error
/// opens it.
class Console2 : public Component {
public:
    /// One line of the log. Within the console, the process-wide log is `gorath::Log`.
    struct Log {
        bool operator==(const Log&) const = default;

        std::string message;
        /// Where the line came from, when that is known.
        std::string stackTrace;
        LogLevel type;
    };

    /// Errors of that very text are recorded without opening the console.
    void Ignore(std::string text);

    /// Safe from any thread.
    void HandleLog(std::string_view message, std::string_view stackTrace, LogLevel type);

    /// What the console lists: with `collapse`, a run of equal messages counts once.
    std::vector<Log> VisibleEntries() const;
    /// The newest thirty entries, newest first.
    std::string ClipboardText() const;
    void Clear();

    std::atomic<bool> show = false;
    bool collapse = false;
    bool showStacktraces = false;

    /// The colour of a line by its kind.
    static const std::map<LogLevel, Color> logTypeColors;

    // There is no key that shows and hides the console: that key works only in the editor, which
    // this game does not have; the cheat popup's switch does it. The debug interface keeps the
    // scroll position, knows the window by its title and drags it by its title bar, so none of
    // those is kept here.

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void ConsoleWindow();
    void ConsoleView(bool showHideButton);

    mutable std::mutex mutex;
    std::vector<Log> logs;
    /// At first the engine's line for a task that could not go on, which is no fault of the game.
    std::vector<std::string> ignoreMessages{Component::inactiveTaskMessage};
    std::atomic<bool> jumpLastElement = false;
    Rect windowRect;
    int listener = 0;
};

}  // namespace gorath
