/*
 * Gathers one session's values and events in memory, writes them to a file on pause and quit, and
 * uploads the stored files from a network thread. Init must come first, as it opens the session
 * that logging and saving require. StartSession runs again on each resume, where it cleans up,
 * sends what is stored and then continues or replaces the session. The recorder's fields have no
 * lock; the worker is given only the shared Upload object.
 */
#include "backend/statistics/Statistics.h"

#include <thread>

#include "backend/http/internal/NetworkThreads.h"
#include "backend/json/JsonSettings.h"
#include "backend/statistics/SessionFiles.h"
#include "base/Log.h"
#include "engine/scene/World.h"
#include "foundation/SafeInvoke.h"
#include "foundation/flow/ApplicationState.h"
#include "foundation/flow/CoroutineUtil.h"
#include "foundation/storage/FileUtil.h"
#include "foundation/text/TimeUtility.h"
#include "platform/device/DeviceUtility.h"

namespace gorath::Statistics {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view FOLDER = "statistics";
constexpr std::string_view API_POST_STATISTICS = "api/v1/sessionstatistics";

void LogError(std::string_view message) {
    Log::Error(Format("[Statistics] {0}", message));
}

// A session without an `EndDate` is open. Saving sets the date but keeps the session, so that a
// resume soon after can go on with it.
struct Recorder : Tracked {
    void StartSession();
    void ListenToApplication();
    void Save();
    void OnQuit();

    Session& RequireSession(std::string_view caller) {
        if (!_session)
            throw std::logic_error(Format("Statistics.{0}: Session not started.", caller));
        return *_session;
    }

    bool HasFolder(std::string_view caller) const {
        if (folder.empty()) LogError(Format("{0}: Failed, no data folder", caller));
        return !folder.empty();
    }

    Uri _baseUri;
    fs::path folder;
    // In seconds, from the last save to the next start.
    int maximumSessionPause = 600;
    std::optional<Session> _session;
    // Goes on counting across saves and restarts only with a new session.
    int _eventId = 0;
    bool isDirty = false;
    bool isListening = false;
    // Path and content of the newest file, handed to the next upload so that it needn't be read
    // back.
    fs::path _lastSavedFilename;
    Bytes _lastSavedData;
    std::shared_ptr<Upload> upload;
};

Recorder& recorder() {
    return World::Get<Recorder>();
}

void Recorder::StartSession() {
    if (_baseUri.empty())
        throw std::logic_error("Statistics.StartSession: Statistics not initialized.");
    std::error_code ignored;
    if (!folder.empty()) fs::create_directories(folder, ignored);
    if (HasFolder("CleanupUnsentFiles")) {
        // The worker may be reading one of the files that the clean-up would delete.
        if (isSending()) {
            LogError("CleanupUnsentFiles: Cannot cleanup while sending");
        } else {
            CleanupUnsentFiles(folder);
        }
    }
    SendAsync();

    const DateTime now = DateTime::UtcNow();
    if (_session && !_session->EndDate) {
        // With a limit of 600, a pause of 599 seconds keeps the id and the event numbers, and one
        // of 600 starts a new session. An existing object is reused, so its `SessionValues` carry
        // over.
        Log::Warning(
            "[Statistics] InitSession called again before session was saved. It does nothing, so "
            "don't.");
    } else if (!_session || (now - *_session->EndDate).totalSeconds() >= maximumSessionPause) {
        if (!_session) _session.emplace();
        _session->SessionId = Guid::NewGuid();
        _session->DeviceId = DeviceUtility::GetDeviceIdentifier();
        _session->StartDate = now;
        _eventId = 0;
    }
    // Marks the session as open again; both branches above leave `_session` set.
    _session->EndDate.reset();
    ListenToApplication();
}

void Recorder::ListenToApplication() {
    // StartSession comes here on each resume. Connecting again each time would make one pause save
    // several times.
    if (std::exchange(isListening, true)) return;
    ApplicationState::quit().Connect(this, &Recorder::OnQuit);
    ApplicationState::paused().Connect(this, &Recorder::Save);
    ApplicationState::resumed().Connect(this, &Recorder::StartSession);
}

void Recorder::OnQuit() {
    // Disconnected before the save, so that a later pause or resume neither saves nor reopens the
    // session. Clearing the flag lets a later StartSession connect again.
    ApplicationState::quit().DisconnectAll(this);
    ApplicationState::paused().DisconnectAll(this);
    ApplicationState::resumed().DisconnectAll(this);
    isListening = false;
    Save();
}

// Each file repeats the session's id and values but holds only the events logged since the save
// before.
void Recorder::Save() {
    Session& current = RequireSession("Save");
    if (!HasFolder("Save")) return;
    // One moment serves as both end date and file name.
    current.EndDate = DateTime::UtcNow();
    const fs::path file = folder / TimeUtility::ToSortableNumber(*current.EndDate);
    Bytes data = ToBytes(JsonSettings::Serialize(current));
    // An error's event carries the failed request's body, which may hold a purchase's receipt.
    FileUtil::Save(file, data, {}, {.isPrivate = true});

    // Done only after the write, so that an exception from it leaves the events and the dirty flag
    // in place.
    _lastSavedFilename = file;
    _lastSavedData = std::move(data);
    current.SessionEvents.reset();
    isDirty = false;
}

Task AwaitUpload(Action<> onComplete) {
    // An upload already under way is waited for instead of starting another. When there is nothing
    // to send, the loop ends at once and the callback still runs.
    if (!isSending()) Send(0, 0);
    while (isSending()) co_await NextFrame();
    SafeInvoke(onComplete);
}

}  // namespace

void Event::Describe(Fields<Event>& fields) {
    fields.Add("EventId", &Event::EventId);
    fields.Add("TimeStamp", &Event::TimeStamp);
    fields.Add("EventType", &Event::EventType);
    fields.Add("EventValues", &Event::EventValues);
}

// Stored files are read back through these fields too, so a renamed one also affects files still
// waiting to be sent.
void Session::Describe(Fields<Session>& fields) {
    fields.Add("SessionId", &Session::SessionId);
    fields.Add("StartDate", &Session::StartDate);
    fields.Add("EndDate", &Session::EndDate);
    fields.Add("DeviceId", &Session::DeviceId);
    fields.Add("SessionValues", &Session::SessionValues);
    fields.Add("SessionEvents", &Session::SessionEvents);
}

void Init(Uri baseUri) {
    const fs::path userData = DeviceUtility::GetUserDataPath();
    // Set before StartSession, which refuses an empty address. Without a user data path the
    // session still runs in memory, but saving and sending stop at the folder check.
    recorder()._baseUri = std::move(baseUri);
    if (userData.empty()) {
        LogError("Init: Failed, no user datapath");
    } else {
        recorder().folder = userData / FOLDER;
    }
    recorder().StartSession();
}

void LogEvent(std::string name, Json parameters) {
    if (name.empty()) throw std::invalid_argument("name");
    auto& events = recorder().RequireSession("LogEvent").SessionEvents;
    // Saving resets the list, so the first event afterwards makes a new one.
    if (!events) events.emplace();
    // The counter is raised before use, so a session's first event has number 1.
    events->push_back(
        {++recorder()._eventId, DateTime::UtcNow(), std::move(name), std::move(parameters)});
    recorder().isDirty = true;
}

void SetValue(std::string_view name, Json value) {
    if (name.empty()) throw std::invalid_argument("name");
    recorder().RequireSession("SetValue").SessionValues[name] = std::move(value);
    recorder().isDirty = true;
}

// A positive maximum blocks the caller until the pass ends or the time is up; with 0 it returns
// once the worker has started.
void Send(float maximumSendTime, float requestTimeWindow) {
    if (!recorder().HasFolder("Send")) return;
    if (isSending()) return LogError("Send: Send already in process");

    // Shared, because the worker may still need it after the recorder has moved on to another.
    // Paths and data are copied in, so a save during the pass doesn't change them.
    const auto upload = std::make_shared<Upload>();
    upload->target = recorder()._baseUri.Resolve(API_POST_STATISTICS);
    upload->files = ListSessionFiles(recorder().folder);
    upload->lastSavedFilename = recorder()._lastSavedFilename;
    upload->lastSavedData = recorder()._lastSavedData;
    upload->maximumSendTime = maximumSendTime;
    upload->requestTimeWindow = requestTimeWindow;
    if (upload->files.empty()) return;
    try {
        World::Get<http::NetworkThreads>().Start([upload] { upload->Run(); });
    } catch (const std::system_error& error) {
        return LogError(Format("Send: Error starting worker thread: {0}", error.what()));
    }
    // Kept only once the thread has started. `isRunning` begins as true, so an upload that never
    // ran would make isSending true for good.
    recorder().upload = upload;

    while (maximumSendTime > 0 && upload->isRunning) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // This keeps Run from starting another file; it doesn't break off the request under way.
        if (upload->SecondsLeft() <= 0) upload->isRunning = false;
    }
}

void SendAsync(Action<> onComplete) {
    CoroutineUtil::StartCoroutine(AwaitUpload(std::move(onComplete)));
}

bool isStarted() {
    return recorder()._session.has_value();
}

bool isSending() {
    return recorder().upload && recorder().upload->isRunning;
}

bool isDirty() {
    return recorder().isDirty;
}

fs::path dataFolder() {
    return recorder().folder;
}

int maximumSessionPause() {
    return recorder().maximumSessionPause;
}

void SetMaximumSessionPause(int seconds) {
    // Takes effect at the next StartSession, which compares the pause with it.
    recorder().maximumSessionPause = seconds;
}

// In `msg`, {0} stands for the old value and {1} for the new one.
void LogIfDifferent(std::string_view msg, const Json& oldObj, const Json& newObj) {
    if (oldObj != newObj)
        Log::Info("[Statistics] " + Format(msg, oldObj.ToString(), newObj.ToString()));
}

}  // namespace gorath::Statistics
