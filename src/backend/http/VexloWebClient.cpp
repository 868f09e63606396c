/*
 * Makes requests that carry the game's client headers and default time limits. An Init function
 * must run first: it loads the trusted roots, checks the client values and stores them as one set
 * of headers, which CreateRequest then adds to each new request. The mutex guards that shared set,
 * so a request gets either the old set or the new one, never a mixture.
 */
#include "backend/http/VexloWebClient.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <regex>

#include "backend/http/TrustedRoots.h"
#include "base/Log.h"
#include "base/text/Str.h"
#include "foundation/text/TimeUtility.h"
#include "platform/device/DeviceUtility.h"
#include "platform/sdk/Platform.h"
#include "platform/sdk/SystemInfo.h"

namespace gorath::VexloWebClient {
namespace {

std::mutex mutex;
Headers::Pairs _clientInfoHeaders;

// Hours and minutes both come from the rounded whole offset, with the sign of the offset itself:
// taking the hours by truncation would write half an hour west of UTC as "+00:30", and an offset
// a hair under a whole hour as ":60".
std::string TimeZoneText(float hours) {
    // -3.5 hours gives 210 minutes and "-03:30"; 5.75 gives 345 minutes and "+05:45".
    const long minutes = std::lround(std::abs(hours) * 60);
    return Format("{0}{1:00}:{2:00}", hours < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

}  // namespace

void InitAutomatically(std::string appId) {
    const std::string version = DeviceUtility::GetBundleVersion();
    const std::string& model = SystemInfo::current().deviceModel;
    std::string language;
    std::string country;
    GetLanguageAndCountry(language, country);
    // InitWithClientInfo refuses the whole set if one value is empty, hence the stand-by values
    // for version and model here.
    InitWithClientInfo(
        appId, version.empty() ? "0.0" : version, GetPlatformIdentifier(),
        // A machine that does not tell its model would otherwise fail the whole set-up, and every
        // request would go out without the client headers.
        model.empty() ? "Unknown" : model, GetOSIdentifier(), GetOSVersion(), language, country,
        static_cast<float>(TimeUtility::GetCurrentTimeZoneUTCOffset(DateTime::Now()).totalHours()));
}

void InitWithClientInfo(const std::string& appId, const std::string& appVersion,
                        const std::string& platformId, const std::string& deviceModel,
                        const std::string& osId, const std::string& osVersion,
                        const std::string& deviceLanguage, const std::string& deviceCountry,
                        float deviceTimeZone) {
    // Comes before the check of the values, so the roots are loaded even when the headers are then
    // refused.
    TrustedRoots::Init();
    // An offset outside this range, or NaN, becomes an empty text, which makes the check below
    // refuse all the headers.
    const bool isZoneValid = deviceTimeZone >= -12 && deviceTimeZone <= 14;
    Headers::Pairs headers{
        {"Vexlo-App-Identifier", appId},
        {"Vexlo-App-Version", appVersion},
        {"Vexlo-Build-Identifier", platformId},
        {"Vexlo-Device-Model", deviceModel},
        {"Vexlo-Os-Identifier", osId},
        {"Vexlo-Os-Version", osVersion},
        {"Vexlo-Device-Language", deviceLanguage},
        {"Vexlo-Device-Country", deviceCountry},
        {"Vexlo-Device-Time-Zone", isZoneValid ? TimeZoneText(deviceTimeZone) : ""},
    };
    // All or nothing: on refusal the headers of an earlier set-up stay in use, and the caller
    // learns of it through the log alone.
    if (std::ranges::any_of(headers, [](const auto& header) { return header.second.empty(); })) {
        return Log::Error("[VexloWebClient] Initialize: Invalid initialization parameters");
    }
    const std::scoped_lock lock(mutex);
    _clientInfoHeaders = std::move(headers);
}

RequestPtr CreateRequest(std::string_view method, Uri uri) {
    RequestPtr request = HTTPFactory::CreateRequest(method, std::move(uri));
    request->WithTimeout(defaultRequestTimeout)
        .WithKeepAlive(defaultKeepAlive)
        .WithMinBackOffTime(defaultMinBackOffTime)
        .WithMaxBackOffTime(defaultMaxBackOffTime);

    const std::scoped_lock lock(mutex);
    // Not fatal: the request is still returned, but without client headers. Requests made before a
    // later set-up are not given its headers.
    if (_clientInfoHeaders.empty()) Log::Error("[VexloWebClient] VexloWebClient not initialized");
    request->WithHeaders(_clientInfoHeaders);
    return request;
}

RequestPtr CreateGet(Uri uri) {
    return CreateRequest("GET", std::move(uri));
}

RequestPtr CreatePost(Uri uri) {
    return CreateRequest("POST", std::move(uri));
}

RequestPtr CreatePut(Uri uri) {
    return CreateRequest("PUT", std::move(uri));
}

RequestPtr CreateDelete(Uri uri) {
    return CreateRequest("DELETE", std::move(uri));
}

// "pt-br" gives "pt" and "BR", and "fr" gives "fr" and "US". Neither result is ever empty, which
// the header check in InitWithClientInfo depends on.
void GetLanguageAndCountry(std::string& language, std::string& country) {
    const std::vector<std::string> parts = Str::Split(DeviceUtility::GetLocale(), "-");
    language = parts[0].empty() ? "en" : Str::ToLower(parts[0]);
    country = parts.size() < 2 || parts[1].empty() ? "US" : Str::ToUpper(parts[1]);
}

std::string GetOSIdentifier() {
    // With no default case, compilers can warn when a new RuntimePlatform value is not handled
    // here.
    switch (Platform::current()) {
        case RuntimePlatform::Android: return "android";
        case RuntimePlatform::IOS: return "ios";
        case RuntimePlatform::Linux:
        case RuntimePlatform::Windows:
        case RuntimePlatform::MacOS:
        case RuntimePlatform::Other: return "other";
    }
}

std::string GetOSVersion() {
    const std::string text = SystemInfo::current().operatingSystem;
    std::smatch match;
    // Takes the first three-part number: "X 13.0.1 (b)" gives "13.0.1", while "X 17.2" has none
    // and is returned whole. The match points into text, so text must be a named string that
    // outlives it.
    return std::regex_search(text, match, std::regex(R"((\d+\.\d+\.\d+))")) ? match.str() : text;
}

}  // namespace gorath::VexloWebClient
