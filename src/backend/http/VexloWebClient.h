#pragma once

#include <string>

#include "backend/http/Request.h"

/// Makes the requests to our own backend, with the headers that describe the game and the device.
/// Once initialised, on the main thread, it may be used from any.
namespace gorath::VexloWebClient {

// In seconds.
inline float defaultRequestTimeout = 0;
inline float defaultKeepAlive = 5;
inline float defaultMinBackOffTime = 1;
inline float defaultMaxBackOffTime = 0;

void InitAutomatically(std::string appId);
/// An empty text or an impossible time zone (hours ahead of UTC) is logged and changes nothing.
void InitWithClientInfo(const std::string& appId, const std::string& appVersion,
                        const std::string& platformId, const std::string& deviceModel,
                        const std::string& osId, const std::string& osVersion,
                        const std::string& deviceLanguage, const std::string& deviceCountry,
                        float deviceTimeZone);

RequestPtr CreateRequest(std::string_view method, Uri uri);
RequestPtr CreateGet(Uri uri);
RequestPtr CreatePost(Uri uri);
RequestPtr CreatePut(Uri uri);
RequestPtr CreateDelete(Uri uri);

void GetLanguageAndCountry(std::string& language, std::string& country);
std::string GetOSIdentifier();
inline std::string GetPlatformIdentifier() {
    return GetOSIdentifier();
}
std::string GetOSVersion();
inline bool isKindleDevice() {
    return false;
}

}  // namespace gorath::VexloWebClient
