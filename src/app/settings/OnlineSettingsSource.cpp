/*
 * Fetches a settings record over HTTP, decides whether the reply is usable and keeps a copy on
 * disk. ReadCache loads that copy; Download asks the service, HandleReply checks the answer and
 * passes new bytes to the subclass through Replace, and Store then writes them with the expiry and
 * hash the subclass now holds. The SHA-1 of the raw bytes ties this together: it tells whether a
 * reply is new and whether the stored expiry belongs to the file on disk.
 */
#include "app/settings/OnlineSettingsSource.h"

#include <stdexcept>
#include <utility>

#include "backend/analytics/GameEvents.h"
#include "backend/http/VexloWebClient.h"
#include "backend/http/WebClient.h"
#include "base/Log.h"
#include "base/codec/Hash.h"
#include "base/codec/Hex.h"
#include "base/json/JsonError.h"
#include "base/text/Format.h"
#include "base/text/Utf8.h"
#include "engine/storage/Preferences.h"
#include "foundation/SafeInvoke.h"
#include "foundation/storage/FileUtil.h"
#include "platform/device/DeviceUtility.h"
#include "service/DownloadResult.h"

namespace gorath {
namespace {

/// The exception's own words, or nothing.
std::string TextOf(const std::exception_ptr& exception) {
    // Rethrowing a null exception_ptr is undefined, so a request that failed without an exception
    // is answered here.
    if (!exception) return "";
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown";
    }
}

}  // namespace

void OnlineSettingsSource::LogError(const std::string& msg) {
    Log::Error("[OnlineSettings] " + msg);
}

void OnlineSettingsSource::Log(const std::string& msg) {
    gorath::Log::Info("[OnlineSettings] " + msg);
}

bool OnlineSettingsSource::HandleDeserializationError(const JsonError& error) {
    LogError(Format("Invalid value for {0}: {1}", error.path(), error.reason()));
    return true;
}

OnlineSettingsSource::OnlineSettingsSource(Uri baseUri, std::string groupName)
    : _baseUri(std::move(baseUri)), _groupName(std::move(groupName)) {}

std::filesystem::path OnlineSettingsSource::localFile() {
    std::string folder;
    try {
        folder = DeviceUtility::GetUserDataPath();
    } catch (const std::runtime_error&) {
        // No folder on this device: reported below like an empty one.
    }
    if (folder.empty()) throw std::runtime_error("No user datapath");
    return std::filesystem::path(folder) / FILENAME;
}

bool OnlineSettingsSource::ReadCache(const Adopter& adopt, DateTime& expires, Bytes& hash) {
    // A missing file has its own handler ahead of the general one, so a first start logs no error.
    try {
        Bytes read = Parse(FileUtil::Load(localFile()), adopt);
        expires = StoredExpiry(read);
        hash = std::move(read);
        return true;
    } catch (const FileNotFoundError&) {
        // Nothing was ever downloaded.
    } catch (const std::exception& error) {
        LogError(Format("Load: Error loading cached onlinesettings: {0}", error.what()));
    }
    return false;
}

Bytes OnlineSettingsSource::Parse(ByteView json, const Adopter& adopt) {
    const Json document = Json::Parse(Utf8::WithoutByteOrderMark(AsText(json)));
    if (!document.isObject()) throw JsonError("not an object");
    ReadContext context;
    context.universalDates = true;
    context.onMemberError = HandleDeserializationError;
    adopt(document, context);
    // The hash covers the bytes as they came, byte order mark included, although the parser is
    // given them without it. HandleReply and StoredExpiry compare against this value, so it must
    // not be taken from the stripped text.
    return Hash::Sha1(json);
}

DateTime OnlineSettingsSource::StoredExpiry(const Bytes& hash) {
    // The file and the preferences are written apart, so the expiry may be another file's.
    const DateTime now = DateTime::UtcNow();
    // A missing or different stored hash gives the present time, which DownloadIfExpired counts as
    // expired: the cached record is still served, but a fresh one is fetched.
    if (Hex::TryDecode(Preferences::GetString(ONLINESETTINGS_HASH)) != hash) return now;
    return DateTime::TryParseUtc(Preferences::GetString(ONLINESETTINGS_EXPIRES)).value_or(now);
}

TaskHandle OnlineSettingsSource::DownloadIfExpired(Callback downloadResult) {
    // An expiry equal to the present moment has already passed, hence `<=`.
    if (currentExpiry() <= DateTime::UtcNow()) return Download(std::move(downloadResult));
    SafeInvoke(downloadResult, DownloadResult::Success);
    return {};
}

TaskHandle OnlineSettingsSource::Download(Callback downloadResult) {
    isAwaitingReply = true;
    Uri uri = _baseUri.Resolve(API_GET_SETTINGS);
    if (!_groupName.empty())
        uri = WebClient::AddQueryParametersToUri(uri, {{"GroupName", _groupName}});
    const RequestPtr request = VexloWebClient::CreateGet(uri);
    // The backend client sets no time limit of its own, so a host that never answers would hold
    // the start-up on this step for ever, without the retry that a failure brings.
    request->WithTimeout(float(timeOutSeconds()));

    // The handler holds a shared_ptr to this object, so the object outlives the request even if
    // its owner lets go. shared_from_this() throws unless a shared_ptr owns the object already.
    return WebClient::SendRequestAsync(
        request, [self = shared_from_this(), downloadResult](const RequestPtr& sent, bool) {
            const DownloadResult result =
                self->HandleReply(*sent)
                    ? DownloadResult::Success
                    : DownloadResult::Failure.WithCode(DownloadResult::ONLINE_SETTINGS_ERROR);
            // Cleared before the callback runs, so that isDownloading() is false there and a retry
            // started from it is not marked as finished afterwards.
            self->isAwaitingReply = false;
            if (result != DownloadResult::Success) GameEvents::LogError(result, *sent);
            SafeInvoke(downloadResult, result);
        });
}

bool OnlineSettingsSource::HandleReply(const Request& request) {
    if (!request.isSuccessful()) {
        // No error: it is how every start without a network goes. Each later try fails alike,
        // so the same failure is told once a run.
        gorath::Log::InfoOnce(
            "[OnlineSettings] Download: Request failed: " + request.statusMessage() +
            "\nException: " + TextOf(request.exception()));
        return false;
    }
    const std::shared_ptr<IResponse> response = request.response();
    const std::string type = response->headers["Content-Type"];
    // Matches anywhere in the header: "application/json; charset=utf-8" passes, while a
    // "text/html" page sent with a success status is refused before it is parsed.
    if (type.find("json") == type.npos && type.find("javascript") == type.npos) {
        gorath::Log::Warning("[OnlineSettings] Download: Response is not JSON");
        return false;
    }
    // The same bytes as the current record count as a success, with nothing parsed, replaced or
    // written.
    if (Hash::Sha1(response->bytes) == currentHash()) return true;
    try {
        Replace(response->bytes, response->headers.Get("Expires", DateTime::UtcNow(), false));
    } catch (const JsonError&) {
        gorath::Log::Warning("[OnlineSettings] Download: Downloaded data is not a JSON object.");
        return false;
    }
    // Has to follow Replace, because Store writes currentExpiry() and currentHash(), which belong
    // to the old record until then.
    Store(response->bytes);
    return true;
}

void OnlineSettingsSource::Store(ByteView json) const {
    try {
        FileUtil::Save(localFile(), json);
        // The file is written first. If that throws, the preferences keep describing the earlier
        // file; if the run ends between the two writes, the old hash does not match the new file
        // and StoredExpiry treats it as expired.
        Preferences::SetString(ONLINESETTINGS_EXPIRES, currentExpiry().ToString("O"));
        Preferences::SetString(ONLINESETTINGS_HASH, Hex::Upper(currentHash()));
        Preferences::Save();
    } catch (const std::exception&) {
        LogError("Download: Could not save OnlineSettings");
    }
}

}  // namespace gorath
