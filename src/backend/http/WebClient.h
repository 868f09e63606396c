#pragma once

#include <atomic>
#include <filesystem>
#include <string>

#include "backend/http/Request.h"
#include "base/Action.h"
#include "engine/scene/Task.h"

/// Sends requests, with a disk cache for GETs: a fresh entry answers without the network, a stale
/// one is revalidated, and with `useCacheOnError` any entry stands in for a failure. A signed
/// request ("Authorization") passes the cache by.
namespace gorath::WebClient {

/// Gets the request, and whether its response came from the cache.
using RequestCompleteHandler = Action<const RequestPtr&, bool>;

/// In seconds, for requests without a time-out of their own; 0 for none.
inline std::atomic<float> timeout = 0;

/// Defaults for the simulation settings of requests that have none. Like those settings, they are
/// carried for whoever sets them: no send applies them, and every request asks the server.
inline float simulatedRequestLatency = 0;
inline std::vector<SimulatedRequestResult> simulatedRequestResults;

/// Fetches on a worker, and watches the time-out from the main thread. `onComplete` runs exactly
/// once on the main thread; for a fresh entry, before this returns.
TaskHandle SendRequestAsync(RequestPtr request, RequestCompleteHandler onComplete = {},
                            bool enableCache = true, bool useCacheOnError = false);
Task SendRequestCoroutine(RequestPtr request, RequestCompleteHandler onComplete, bool enableCache,
                          bool useCacheOnError);
/// Another name for `SendRequestAsync`.
inline TaskHandle RequestAsync(RequestPtr request, RequestCompleteHandler onComplete = {},
                               bool enableCache = true, bool useCacheOnError = false) {
    return SendRequestAsync(std::move(request), std::move(onComplete), enableCache,
                            useCacheOnError);
}

/// Blocks; for code that is on a worker already.
Request& SendRequest(Request& request, bool enableCache = true, bool useCacheOnError = false);

Uri AddQueryParametersToUri(const Uri& uri, const Headers::Pairs& queryParameters);
/// The address as text, which must be absolute: `FormatError` otherwise.
Uri AddQueryParametersToUri(std::string_view uri, const Headers::Pairs& queryParameters);
RequestPtr CreateGet(const Uri& uri, const Headers::Pairs& queryParameters);
RequestPtr CreatePost(const Uri& uri, const Headers::Pairs& queryParameters);
RequestPtr CreatePut(const Uri& uri, const Headers::Pairs& queryParameters);
RequestPtr CreateDelete(const Uri& uri, const Headers::Pairs& queryParameters);

/// To be combined with `|`.
namespace ClearCacheFlags {
inline constexpr int All = 1;
inline constexpr int Expired = 2;
inline constexpr int Old = 4;
}  // namespace ClearCacheFlags

void ClearCache(int flags, double olderThanSeconds = 0);

/// Found on first use, which must be on the main thread, made when missing, and kept for the user
/// alone. Raises when the device has none.
std::filesystem::path cachePath();

void CloseExpiredIdleConnections();
void CloseIdleConnectionsToHost(const std::string& host);
void CloseIdleConnections();

/// Another name for `SendRequest`. It comes last, since within this namespace it hides the class
/// of the same name, which from here on has to be named in full.
inline gorath::Request& Request(gorath::Request& request, bool enableCache = true,
                                bool useCacheOnError = false) {
    return SendRequest(request, enableCache, useCacheOnError);
}

}  // namespace gorath::WebClient
