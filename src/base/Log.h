#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace gorath {

enum class LogLevel { Info, Warning, Error };

/// The process-wide log: lines go to the console and to every listener. Safe from any thread.
class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    /// Writes the line unless the very same line has been written through here before in this
    /// run: for what is noted each time something is retried or found missing again, which says
    /// nothing new after the first time.
    static void InfoOnce(std::string_view message) { WriteOnce(LogLevel::Info, message); }
    static void WriteOnce(LogLevel level, std::string_view message);
    /// A new run begins: each line written once may be written again.
    static void ForgetWrittenOnce();

    /// Listeners run on the logging thread, one line at a time. What a listener itself logs
    /// reaches only the console. Returns the id that removes it again.
    static int AddListener(Listener listener);
    /// Once this returns, the listener is not running on another thread and is never called again.
    static void RemoveListener(int id);

    /// The least level that is printed (Info at first); `std::nullopt` silences the console.
    static void SetConsoleLevel(std::optional<LogLevel> level);
};

}  // namespace gorath
