#include "backend/http/internal/CacheInfo.h"

#include <algorithm>

#include "base/Files.h"
#include "base/Log.h"
#include "base/text/Str.h"
#include "foundation/storage/BinaryForm.h"
#include "foundation/storage/Checksum.h"
#include "foundation/storage/FileUtil.h"
#include "foundation/text/StringUtility.h"
#include "foundation/text/TimeUtility.h"

namespace gorath::http {
namespace {

constexpr std::string_view CACHED_HEADERS_TO_UPDATE[] = {
    "Date", "ETag", "Content-Location", "Expires", "Cache-Control", "Vary"};

bool IsFresh(const Headers& responseHeaders) {
    return responseHeaders.Get("Expires", DateTime::MinValue, false) > DateTime::UtcNow();
}

bool Varies(const CacheMetaData& cached, const Headers& requestHeaders) {
    const std::string vary = cached.responseHeaders["Vary"];
    return std::ranges::any_of(Str::SplitNonEmpty(vary, ","), [&](const std::string& piece) {
        const std::string_view name = Str::Trim(piece);
        // The token is not stored, so there is no telling whose answer this was.
        return name == "*" || Str::EqualsIgnoreCase(name, "Authorization") ||
               requestHeaders[name] != cached.requestHeaders[name];
    });
}

std::filesystem::path ContentsFile(const std::filesystem::path& folder, const Request& request) {
    return folder / StringUtility::ToHexString(Checksum::ComputeSHA1(request.uri().ToString()));
}

template <class Function>
void TryToWrite(Function write) {
    try {
        write();
    } catch (const std::exception& error) {
        Log::Warning(Format("[WebClient] Could not write to the cache: {0}", error.what()));
    }
}

}  // namespace

CacheMetaData LoadCacheMetaData(const std::filesystem::path& file) {
    const Bytes bytes = FileUtil::ReadAllBytes(file);
    ByteView input = bytes;
    CacheMetaData data{TimeUtility::FromUnixTime(TakeInteger<std::int64_t>(input))};
    data.responseHeaders.ReadFrom(input);
    data.requestHeaders.ReadFrom(input);
    return data;
}

void SaveCacheMetaData(const std::filesystem::path& file, const CacheMetaData& data) {
    Headers withoutSecrets = data.requestHeaders;
    withoutSecrets.Remove("Authorization");
    Bytes bytes;
    PutInteger(bytes, TimeUtility::ToUnixTime(data.timestamp));
    data.responseHeaders.WriteTo(bytes);
    withoutSecrets.WriteTo(bytes);
    Files::Replace(file, AsText(bytes), true);
}

CacheInfo::CacheInfo(const std::filesystem::path& folder, Request& request)
    : filename(ContentsFile(folder, request)),
      metaFilename(filename.string().append(META_DATA_SUFFIX)) {
    Load(request);
    if (!metadata || !expired) return;
    const std::string tag = metadata->responseHeaders["ETag"];
    const std::string modified = metadata->responseHeaders["Last-Modified"];
    if (!tag.empty()) request.headers.Set("If-None-Match", tag);
    if (!modified.empty()) request.headers.Set("If-Modified-Since", modified);
}

void CacheInfo::Forget(const std::filesystem::path& folder, const Request& request) {
    const std::filesystem::path contents = ContentsFile(folder, request);
    std::error_code ignored;
    std::filesystem::remove(contents.string().append(META_DATA_SUFFIX), ignored);
    std::filesystem::remove(contents, ignored);
}

void CacheInfo::Load(const Request& request) {
    try {
        if (!std::filesystem::is_regular_file(filename)) return;
        CacheMetaData cached = LoadCacheMetaData(metaFilename);
        if (Varies(cached, request.headers)) return;
        contents = LoadCacheContents();
        expired = !IsFresh(cached.responseHeaders);
        metadata = std::move(cached);
    } catch (const std::exception&) {
        // A damaged entry is as good as none.
    }
}

bool CacheInfo::AnswerIfFresh(Request& request) const {
    if (!expired) Answer(request);
    return !expired;
}

bool CacheInfo::HandleCacheAfterRequest(Request& request, bool useCacheOnError) {
    const auto response = request.response();
    const int status = response ? response->status : 0;
    if (status == HTTPStatus::OK) {
        Store(request, *response);
        return false;
    }
    if (!metadata || (status != HTTPStatus::NOT_MODIFIED && !useCacheOnError)) return false;
    if (status == HTTPStatus::NOT_MODIFIED) UpdateCachedHeaders(request, *response);
    Answer(request);
    return true;
}

void CacheInfo::Store(const Request& request, const Response& response) const {
    const Headers& headers = response.headers;
    if (headers["ETag"].empty() && headers["Last-Modified"].empty() && !IsFresh(headers)) return;
    TryToWrite([&] {
        // In this order, no failure leaves validators beside contents that they do not describe.
        std::filesystem::remove(metaFilename);
        SaveCacheContents(response.bytes);
        SaveCacheMetaData(metaFilename, {DateTime::UtcNow(), headers, request.headers});
    });
}

void CacheInfo::UpdateCachedHeaders(const Request& request, const Response& notModified) {
    metadata->timestamp = DateTime::UtcNow();
    metadata->requestHeaders = request.headers;
    for (const std::string_view name : CACHED_HEADERS_TO_UPDATE) {
        if (!notModified.headers.Contains(name)) continue;
        metadata->responseHeaders.Remove(name);
        metadata->responseHeaders.SetAll(name, notModified.headers.GetAll(name));
    }
    TryToWrite([&] { SaveCacheMetaData(metaFilename, *metadata); });
}

void CacheInfo::SaveCacheContents(ByteView bytes) const {
    Files::Replace(filename, AsText(bytes), true);
}

Bytes CacheInfo::LoadCacheContents() const {
    return FileUtil::ReadAllBytes(filename);
}

void CacheInfo::Answer(Request& request) const {
    request.SetResponse(HTTPFactory::CreateResponse(metadata->responseHeaders, contents));
}

}  // namespace gorath::http
