#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "base/Log.h"
#include "base/math/Rect.h"
#include "engine/scene/Component.h"

namespace gorath {

/// The developers' on-screen log. While enabled it collects every line but warnings, and an error
/// opens it.
class Console2 : public Component {
public:
    struct Entry {
        bool operator==(const Entry&) const = default;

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
    std::vector<Entry> VisibleEntries() const;
    /// The newest thirty entries, newest first.
    std::string ClipboardText() const;
    void Clear();

    std::atomic<bool> show = false;
    bool collapse = false;
    bool showStacktraces = false;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void ConsoleWindow();
    void ConsoleView(bool showHideButton);

    mutable std::mutex mutex;
    std::vector<Entry> logs;
    /// At first the engine's line for a task that could not go on, which is no fault of the game.
    std::vector<std::string> ignoreMessages{Component::inactiveTaskMessage};
    std::atomic<bool> jumpLastElement = false;
    Rect windowRect;
    int listener = 0;
};

}  // namespace gorath
