#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "base/Bytes.h"
#include "base/Event.h"
#include "base/codec/Uri.h"
#include "base/json/Json.h"
#include "base/reflect/Contexts.h"
#include "base/time/DateTime.h"
#include "engine/scene/Task.h"

namespace gorath {

class DownloadResult;
class JsonError;
class Request;

/// The part of `OnlineSettingsMorvendel` that does not depend on the record: the download, the
/// cache file and the expiry. Held by `shared_ptr`, so that a download can keep it alive. The
/// current record's expiry and hash live here and the record itself in the template, so the three
/// are not bundled in one record of their own.
class OnlineSettingsSource : public std::enable_shared_from_this<OnlineSettingsSource> {
public:
    using Callback = Action<const DownloadResult&>;

    static constexpr const char* FILENAME = "settings";
    static constexpr const char* API_GET_SETTINGS = "api/v1/settings";
    static constexpr const char* ONLINESETTINGS_EXPIRES = "onlinesettings_expires";
    static constexpr const char* ONLINESETTINGS_HASH = "onlinesettings_hash";

    virtual ~OnlineSettingsSource() = default;

    /// Answers `Success` inside the call while the record is fresh, and then runs no task.
    TaskHandle DownloadIfExpired(Callback downloadResult);
    /// The running request's task. After any failure the present record stays in use.
    TaskHandle Download(Callback downloadResult);
    bool isDownloading() const { return isAwaitingReply; }

    /// Throws when the device has no folder for user data.
    static std::filesystem::path localFile();
    /// With the prefix "[OnlineSettings] ", as an error or as information.
    static void LogError(const std::string& msg);
    static void Log(const std::string& msg);
    /// Logs the member that could not be read, which keeps its default while the rest is read.
    static bool HandleDeserializationError(const JsonError& error);

protected:
    OnlineSettingsSource(Uri baseUri, std::string groupName);

    /// Adopts the cached record, if there is a readable one.
    void Load();

private:
    /// Replaces the record.
    virtual void Adopt(const Json& document, ReadContext& context) = 0;
    virtual int timeOutSeconds() const = 0;

    /// Throws, and changes nothing, unless the bytes are a JSON object.
    void Parse(ByteView json);
    DateTime StoredExpiry() const;
    bool HandleReply(const Request& request);
    void Store(ByteView json) const;

    Uri _baseUri;
    std::string _groupName;
    DateTime expires = DateTime::MinValue;
    /// Of the bytes that the record came from; empty for the defaults.
    Bytes hash;
    bool isAwaitingReply = false;
};

}  // namespace gorath
