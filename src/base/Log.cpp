/*
 * Sends each line to standard error, if its level passes, and then to the listeners, all under one
 * mutex in a single shared state. WriteOnce filters repeated text before it calls Write. While
 * listeners run, a flag keeps the lines they log themselves from being passed to listeners again.
 */
#include "base/Log.h"

#include <cstdio>
#include <exception>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace gorath {
namespace {

struct LogState {
    // Recursive, because WriteOnce calls Write with the lock held, and a listener may log or
    // change the listeners from within its call.
    std::recursive_mutex mutex;
    std::map<int, Log::Listener> listeners;
    std::set<std::string, std::less<>> writtenOnce;
    std::optional<LogLevel> consoleLevel = LogLevel::Info;
    int lastId = 0;
    bool notifying = false;
};

LogState& State() {
    // Never destroyed: static destructors and late workers may still log.
    static auto* state = new LogState;
    return *state;
}

void Print(LogLevel level, std::string_view message) {
    // Indexed by the value of LogLevel, so the order must follow that enum.
    constexpr const char* prefixes[] = {"", "warning: ", "error: "};
    std::fprintf(stderr, "%s%.*s\n", prefixes[static_cast<int>(level)],
                 static_cast<int>(message.size()), message.empty() ? "" : message.data());
}

void Notify(LogState& state, LogLevel level, std::string_view message) {
    state.notifying = true;
    // The copy lets a listener add or remove others during the loop. One removed meanwhile is
    // skipped by the lookup below; one added first hears a later line.
    for (const auto snapshot = state.listeners; const auto& [id, listener] : snapshot) {
        try {
            if (state.listeners.contains(id)) listener(level, message);
        } catch (const std::exception& error) {
            // Printed directly, so a failing listener does not set off the others.
            Print(LogLevel::Error, error.what());
        }
    }
    state.notifying = false;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    if (state.consoleLevel && level >= *state.consoleLevel) Print(level, message);
    if (!state.notifying) Notify(state, level, message);
}

void Log::WriteOnce(LogLevel level, std::string_view message) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    if (state.writtenOnce.contains(message)) return;
    // Remembered before it is written, so a listener that repeats the line through here is
    // stopped. The level is not part of the key.
    state.writtenOnce.emplace(message);
    Write(level, message);
}

void Log::ForgetWrittenOnce() {
    const std::lock_guard lock(State().mutex);
    State().writtenOnce.clear();
}

int Log::AddListener(Listener listener) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    state.listeners.emplace(++state.lastId, std::move(listener));
    return state.lastId;
}

void Log::RemoveListener(int id) {
    const std::lock_guard lock(State().mutex);
    State().listeners.erase(id);
}

void Log::SetConsoleLevel(std::optional<LogLevel> level) {
    const std::lock_guard lock(State().mutex);
    State().consoleLevel = level;
}

}  // namespace gorath
