#pragma once

#include <deque>
#include <memory>
#include <string>

#include "base/OrderedMap.h"

namespace gorath {

using EventParameters = OrderedMap<std::string, std::string>;

/// An SDK that takes named events. As it stands it is the desktop's, which sends nothing and only
/// remembers the latest. A platform that has a real one installs a class derived from this.
class EventSdk {
public:
    enum class LogLevel { Errors, Warnings, Info, Verbose };

    struct Options {
        std::string key;
        std::string appId;
        /// The hashed advertising identifier.
        std::string userId;
        bool tracksDevice = true;
        // What the SDK itself reports and says while it runs; off unless the game asks.
        bool crashReporting = false;
        bool logging = false;
        LogLevel logLevel = LogLevel::Errors;
        /// Messages that the SDK's service sends to the player.
        bool messaging = false;
    };

    struct Entry {
        std::string name;
        EventParameters parameters;
    };

    /// What players do in the game.
    static EventSdk& analytics();
    /// Which campaign brought them to it.
    static EventSdk& attribution();
    static void Install(std::unique_ptr<EventSdk> analytics, std::unique_ptr<EventSdk> attribution);

    virtual ~EventSdk() = default;

    virtual void Start(Options startOptions) { options = std::move(startOptions); }
    virtual void LogEvent(std::string name, EventParameters parameters = {});

    Options options;
    /// Oldest first.
    std::deque<Entry> recentEvents;
};

/// The attribution SDK's standard names.
namespace AttributionNames {
inline constexpr const char* TutorialCompletion = "tutorial_completion";
inline constexpr const char* LevelAchieved = "level_achieved";
inline constexpr const char* Level = "level";
inline constexpr const char* DailyStart = "daily_start";
inline constexpr const char* ConsentChanged = "consent_changed";
}  // namespace AttributionNames

}  // namespace gorath
