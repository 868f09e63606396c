#include "backend/http/WebClient.h"

#include <mutex>

#include "backend/http/internal/CacheInfo.h"
#include "backend/http/internal/Connection.h"
#include "base/text/Str.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "foundation/SafeInvoke.h"
#include "foundation/flow/CoroutineUtil.h"
#include "platform/device/DeviceUtility.h"

namespace gorath::WebClient {
namespace {

namespace fs = std::filesystem;
using http::CacheInfo;

std::optional<CacheInfo> HandleCacheBeforeRequest(gorath::Request& request, bool enableCache) {
    if (!enableCache || request.method() != "GET") return std::nullopt;
    try {
        // What answers a signed request may be the player's own (a token, a profile): it is not
        // kept, and what an earlier version kept of it goes.
        if (request.headers.Contains("Authorization")) {
            CacheInfo::Forget(cachePath(), request);
            return std::nullopt;
        }
        return CacheInfo(cachePath(), request);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// Makes the folder the user's alone. One left readable by others, as earlier versions made it,
/// has its entries made so as well.
void MakePrivate(const fs::path& folder) {
    constexpr auto privateFile = fs::perms::owner_read | fs::perms::owner_write;
    if ((fs::status(folder).permissions() & fs::perms::all) == fs::perms::owner_all) return;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) fs::permissions(entry.path(), privateFile);
    }
    fs::permissions(folder, fs::perms::owner_all);
}

bool ShouldClear(const fs::path& metaFile, int flags, double olderThanSeconds, DateTime now) {
    try {
        const auto data = http::LoadCacheMetaData(metaFile);
        const bool isOld = (now - data.timestamp).totalSeconds() > olderThanSeconds;
        const bool isExpired =
            data.responseHeaders.Get("Expires", DateTime::MaxValue, false) <= now;
        return (flags & ClearCacheFlags::Old && isOld) ||
               (flags & ClearCacheFlags::Expired && isExpired);
    } catch (const std::exception&) {
        return true;
    }
}

/// The cache folder, whether it exists or not. Asked of the device once and kept for the run, which
/// is the life of one world: a world brings its own device folders.
fs::path FindCachePath() {
    static std::mutex mutex;
    static fs::path path;
    static const World* world = nullptr;
    const std::scoped_lock lock(mutex);
    const World* current = World::exists() ? &World::current() : nullptr;
    if (path.empty() || world != current) {
        const fs::path deviceFolder = DeviceUtility::GetCachePath();
        if (deviceFolder.empty()) throw std::runtime_error("Unable to get cache path");
        path = deviceFolder / "webclientcache";
        world = current;
    }
    return path;
}

}  // namespace

TaskHandle SendRequestAsync(RequestPtr request, RequestCompleteHandler onComplete, bool enableCache,
                            bool useCacheOnError) {
    return CoroutineUtil::StartCoroutine(SendRequestCoroutine(
        std::move(request), std::move(onComplete), enableCache, useCacheOnError));
}

Task SendRequestCoroutine(RequestPtr request, RequestCompleteHandler onComplete, bool enableCache,
                          bool useCacheOnError) {
    std::optional<CacheInfo> cache = HandleCacheBeforeRequest(*request, enableCache);
    bool isFromCache = cache && cache->AnswerIfFresh(*request);
    if (!isFromCache) {
        if (request->timeout <= 0) request->timeout = timeout;
        const float patience = request->timeout;
        const double startTime = Time::realtimeSinceStartup();
        request->FetchResponseAsync();
        while (!request->isFinished()) {
            co_await NextFrame();
            if (patience > 0 && Time::realtimeSinceStartup() - startTime > patience) {
                request->Abort(RequestState::TimedOut);
            }
        }
        isFromCache = cache && cache->HandleCacheAfterRequest(*request, useCacheOnError);
    }
    SafeInvoke(onComplete, request, isFromCache);
}

gorath::Request& SendRequest(gorath::Request& request, bool enableCache, bool useCacheOnError) {
    std::optional<CacheInfo> cache = HandleCacheBeforeRequest(request, enableCache);
    if (cache && cache->AnswerIfFresh(request)) return request;
    if (request.timeout <= 0) request.timeout = timeout;
    request.FetchResponse();
    if (cache) cache->HandleCacheAfterRequest(request, useCacheOnError);
    return request;
}

Uri AddQueryParametersToUri(const Uri& uri, const Headers::Pairs& queryParameters) {
    if (queryParameters.empty()) return uri;
    std::vector<std::string> pieces;
    if (uri.query().size() > 1) pieces.push_back(uri.query().substr(1));
    for (const auto& [key, value] : queryParameters) {
        pieces.push_back(Uri::EscapeDataString(key) + "=" + Uri::EscapeDataString(value));
    }
    return uri.WithQuery(Str::Join(pieces, "&"));
}

Uri AddQueryParametersToUri(std::string_view uri, const Headers::Pairs& queryParameters) {
    return AddQueryParametersToUri(Uri(uri), queryParameters);
}

RequestPtr CreateGet(const Uri& uri, const Headers::Pairs& queryParameters) {
    return HTTPFactory::CreateGet(AddQueryParametersToUri(uri, queryParameters));
}

RequestPtr CreatePost(const Uri& uri, const Headers::Pairs& queryParameters) {
    return HTTPFactory::CreatePost(AddQueryParametersToUri(uri, queryParameters));
}

RequestPtr CreatePut(const Uri& uri, const Headers::Pairs& queryParameters) {
    return HTTPFactory::CreatePut(AddQueryParametersToUri(uri, queryParameters));
}

RequestPtr CreateDelete(const Uri& uri, const Headers::Pairs& queryParameters) {
    return HTTPFactory::CreateDelete(AddQueryParametersToUri(uri, queryParameters));
}

void ClearCache(int flags, double olderThanSeconds) {
    try {
        const fs::path folder = FindCachePath();
        if (!fs::is_directory(folder)) return;
        const std::vector<fs::path> files(fs::directory_iterator(folder), {});
        const DateTime now = DateTime::UtcNow();
        std::error_code skipped;
        for (fs::path file : files) {
            if (flags & ClearCacheFlags::All) {
                fs::remove(file, skipped);
            } else if (file.extension() == CacheInfo::META_DATA_SUFFIX &&
                       ShouldClear(file, flags, olderThanSeconds, now)) {
                fs::remove(file, skipped);
                fs::remove(file.replace_extension(), skipped);
            }
        }
    } catch (const std::exception&) {
        // Any other failure ends the clearing, as quietly as a missing folder does.
    }
}

fs::path cachePath() {
    const fs::path path = FindCachePath();
    fs::create_directories(path);
    MakePrivate(path);
    return path;
}

void CloseExpiredIdleConnections() {
    http::Connection::CloseExpiredIdleConnections();
}

void CloseIdleConnectionsToHost(const std::string& host) {
    http::Connection::CloseIdleConnectionsToHost(host);
}

void CloseIdleConnections() {
    http::Connection::CloseIdleConnections();
}

}  // namespace gorath::WebClient
