#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/Action.h"
#include "base/codec/Guid.h"
#include "base/codec/Uri.h"
#include "base/json/Json.h"
#include "base/time/DateTime.h"

namespace gorath {
template <class T>
class Fields;
}

/// Records usage sessions. A session is written to a file at each pause and at quit, and the files
/// are posted to the backend when it can be reached; when it cannot, nothing is said. Main thread
/// only.
namespace gorath::Statistics {

struct Event {
    static void Describe(Fields<Event>& fields);

    /// Counts on across the files of a session.
    int EventId = 0;
    DateTime TimeStamp;
    std::string EventType;
    Json EventValues;
};

/// The content of one file: the session with the events since the file before.
struct Session {
    static void Describe(Fields<Session>& fields);

    Guid SessionId;
    DateTime StartDate;
    std::optional<DateTime> EndDate;
    std::string DeviceId;
    Json SessionValues;
    std::optional<std::vector<Event>> SessionEvents;
};

/// Starts the first session, and the upload of what earlier runs have left.
void Init(Uri baseUri);
bool isStarted();

// Both raise before `Init` and for an empty name.
void LogEvent(std::string name, Json parameters = {});
void SetValue(std::string_view name, Json value);

/// Uploads on a worker and waits for it at most `maximumSendTime` seconds, starting no request in
/// the last `requestTimeWindow` of them. With 0 it does not wait.
void Send(float maximumSendTime, float requestTimeWindow);
/// Starts an upload unless one runs, and calls back when none does.
void SendAsync(Action<> onComplete = {});

bool isSending();
bool isDirty();
std::filesystem::path dataFolder();

/// After a pause of this many seconds a new session begins.
int maximumSessionPause();
void SetMaximumSessionPause(int seconds);

/// Logs `msg` with the two values in place of {0} and {1} when they differ.
void LogIfDifferent(std::string_view msg, const Json& oldObj, const Json& newObj);

}  // namespace gorath::Statistics
