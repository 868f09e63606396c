#pragma once

#include <filesystem>
#include <functional>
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
/// cache file and the expiry. Held by `shared_ptr`, so that a download can keep it alive.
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
    using Adopter = std::function<void(const Json& document, ReadContext& context)>;

    OnlineSettingsSource(Uri baseUri, std::string groupName);

    /// Hands the JSON object to `adopt` and gives the hash of the bytes. Throws, and adopts
    /// nothing, unless the bytes are a JSON object.
    static Bytes Parse(ByteView json, const Adopter& adopt);
    /// Reads the cache file through `adopt`, with its hash and its stored expiry. False, with
    /// nothing adopted, when there is no readable file.
    static bool ReadCache(const Adopter& adopt, DateTime& expires, Bytes& hash);

private:
    virtual const DateTime& currentExpiry() const = 0;
    /// Of the bytes that the current record came from; empty for the defaults.
    virtual const Bytes& currentHash() const = 0;
    /// Makes the downloaded bytes the current record. Throws, and changes nothing, unless they
    /// are a JSON object.
    virtual void Replace(ByteView json, DateTime expires) = 0;
    virtual int timeOutSeconds() const = 0;

    static DateTime StoredExpiry(const Bytes& hash);
    bool HandleReply(const Request& request);
    void Store(ByteView json) const;

    Uri _baseUri;
    std::string _groupName;
    bool isAwaitingReply = false;
};

}  // namespace gorath
