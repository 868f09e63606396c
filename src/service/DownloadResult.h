#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "base/Action.h"

namespace gorath {

/// How a call to the game service, the store or a download ended: a name and an error code.
///
/// The validators each check one outcome; at most one acts, by lifting the input blocker and
/// showing the standard popup for its outcome. Every action is optional. `Validate` runs the six
/// that nearly every call needs, so that no outcome is left with the blocker up:
///
///     result.Validate({.success = carryOn, .retry = sendAgain});
///
/// A caller that needs another step chains it after, or chains the single validators itself.
class DownloadResult {
public:
    /// What the caller does on each outcome of `Validate`.
    struct Outcomes {
        Action<> success;
        /// Offered on the button of a timeout or a lost connection; without it the button closes.
        Action<> retry;
        /// Given to `ValidateFailure`.
        Action<> fail;
        /// Runs on the button of the old-version popup, before the game reloads.
        Action<> oldVersion;
    };

    static constexpr int PURCHASE_CANCELED_ERROR = -1;
    static constexpr int PURCHASE_ERROR = -2;
    static constexpr int PARSE_JSON_ERROR = -3;
    static constexpr int SETTINGS_UPDATED = -5;
    static constexpr int ONLINE_SETTINGS_ERROR = -6;
    static constexpr int CDN_ERROR = -7;
    static constexpr int DEFAULT_ERROR = 6001;
    static constexpr int ERROR_PLAYER_ALREADY_PLAYING = 6006;
    static constexpr int ERROR_START_CORE_FLOW_CALL_MISSING = 6008;

    static const DownloadResult Success, TimedOut, CouldNotConnectServer, Failure, UpdateTheApp,
        ServerRunningOldVersion, ServerBusy, FacebookAccountAttachedToDifferendVexloID;
    /// Those that a developer can force on the service.
    static const std::array<DownloadResult, 6> results;

    /// A copy with the code set. Results are made only from the named ones, so the name and
    /// error-code constructor stays private, and a shared result is never changed in place.
    constexpr DownloadResult WithCode(int errorCode) const { return {_name, errorCode}; }
    std::string ToString() const { return std::string(_name); }
    /// By name alone. A result is a value here and is never absent, so there is no empty result
    /// to compare.
    constexpr bool operator==(const DownloadResult& other) const { return _name == other._name; }
    constexpr bool Equals(const DownloadResult& other) const { return *this == other; }

    /// Success, failure, timeout, lost connection, app update and old server version, in one.
    const DownloadResult& Validate(const Outcomes& outcomes) const;

    const DownloadResult& ValidateSuccess(const Action<>& success) const;
    /// The error code chooses the popup. Most codes reload the game's data after `fail`.
    const DownloadResult& ValidateFailure(Action<> fail = {}) const;
    /// The player cannot get past this popup.
    const DownloadResult& ValidateUpdateTheApp() const;
    const DownloadResult& ValidateServerRunningOldVersion(Action<> oldVersion = {}) const;
    /// With an action, the button of these two offers to retry.
    const DownloadResult& ValidateTimeOut(Action<> timeout = {}) const;
    const DownloadResult& ValidateCouldNotConnect(Action<> timeout = {}) const;
    /// `failedExecute` runs at once, not on the button.
    const DownloadResult& ValidateUnusedNewUser(const Action<>& failedExecute = {}) const;

    int ErrorCode;

private:
    constexpr DownloadResult(std::string_view name, int errorCode)
        : ErrorCode(errorCode), _name(name) {}

    std::string_view _name;

    /// What `ValidateFailure` does for each code, given the caller's action and the code. A code
    /// without a row takes the row of `DEFAULT_ERROR`.
    static const std::map<int, Action<Action<>, int>> _errors;
};

inline constexpr DownloadResult DownloadResult::Success{"Success", 0};
inline constexpr DownloadResult DownloadResult::TimedOut{"TimedOut", 0};
inline constexpr DownloadResult DownloadResult::CouldNotConnectServer{"CouldNotConnectServer", 0};
inline constexpr DownloadResult DownloadResult::Failure{"Failure", DEFAULT_ERROR};
inline constexpr DownloadResult DownloadResult::UpdateTheApp{"UpdateTheApp", 6025};
inline constexpr DownloadResult DownloadResult::ServerRunningOldVersion{"ServerRunningOldVersion",
                                                                        6026};
inline constexpr DownloadResult DownloadResult::ServerBusy{"ServerBusy", 0};
inline constexpr DownloadResult DownloadResult::FacebookAccountAttachedToDifferendVexloID{
    "FacebookAccountAttachedToDifferendVexloID", 0};
inline constexpr std::array<DownloadResult, 6> DownloadResult::results{
    Success, TimedOut, Failure, CouldNotConnectServer, UpdateTheApp, ServerRunningOldVersion};

}  // namespace gorath
