#pragma once

#include <filesystem>
#include <optional>

#include "backend/http/Request.h"

namespace gorath::http {

struct CacheMetaData {
    DateTime timestamp;
    Headers responseHeaders;
    Headers requestHeaders;
};

/// Raises when the file cannot be read.
CacheMetaData LoadCacheMetaData(const std::filesystem::path& file);
/// Never stores the access token.
void SaveCacheMetaData(const std::filesystem::path& file, const CacheMetaData& data);

/// What the disk cache holds for one GET, from before its sending until after its answer. Trouble
/// with the files never fails a request that the server has answered in full. The files can be
/// read by the user alone.
class CacheInfo {
public:
    static constexpr std::string_view META_DATA_SUFFIX = ".metadata";

    /// Looks the request up, and gives it the validators of an entry that has expired.
    CacheInfo(const std::filesystem::path& folder, Request& request);

    /// Removes whatever the folder holds for the request's address.
    static void Forget(const std::filesystem::path& folder, const Request& request);

    /// Answers the request if the entry has not expired.
    bool AnswerIfFresh(Request& request) const;
    /// Stores or refreshes the entry; true when it has replaced the request's outcome.
    bool HandleCacheAfterRequest(Request& request, bool useCacheOnError);

private:
    void Load(const Request& request);
    void SaveCacheContents(ByteView bytes) const;
    Bytes LoadCacheContents() const;
    void Store(const Request& request, const Response& response) const;
    /// Takes the new validators and the headers a 304 may change, and rewrites the metadata.
    void UpdateCachedHeaders(const Request& request, const Response& notModified);
    void Answer(Request& request) const;

    std::filesystem::path filename;
    std::filesystem::path metaFilename;
    /// Present while the entry is usable.
    std::optional<CacheMetaData> metadata;
    /// Read up front: validators are sent only for contents that are really there.
    Bytes contents;
    bool expired = true;
};

}  // namespace gorath::http
