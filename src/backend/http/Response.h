#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "backend/http/HTTPStatus.h"
#include "backend/http/Headers.h"
#include "base/Bytes.h"

namespace gorath {

class Texture;

enum class ResponseCategory {
    Unknown,
    Informational,
    Successful,
    Redirection,
    ClientError,
    ServerError
};

/// The chunks of a chunked body that have arrived so far, oldest first. Shared by the worker that
/// reads them and anyone who drains them meanwhile.
struct ResponseChunks {
    std::mutex _chunksLock;
    std::deque<Bytes> _chunks;
    bool isReading = false;
};

/// What a server answered, with the body already unchunked and unpacked.
struct Response {
    /// A body as UTF-8, decoded by the "charset" of the headers where that is known.
    static std::string ContentAsString(ByteView bytes, const Headers& headers);

    ResponseCategory category() const;
    std::string ToString() const { return ContentAsString(bytes, headers); }

    bool IsJSON() const;
    bool IsTexture() const;
    /// Null when the body is no picture.
    std::shared_ptr<Texture> AsTexture() const;

    /// Removes and returns the oldest chunk that has arrived, while a chunked body is being read.
    /// A chunk taken here is no part of the body. Chunks come as they were sent, so those of a
    /// packed body are still packed.
    std::optional<Bytes> TakeChunk() const;

    int status = HTTPStatus::OK;
    std::string message = "OK";
    Headers headers;
    Bytes bytes;
    /// Holds chunks only while a chunked body is being read. Made with the response, so that a
    /// reader on another thread never sees it change.
    std::shared_ptr<ResponseChunks> chunks = std::make_shared<ResponseChunks>();
};

/// A response as its readers see it.
using IResponse = const Response;

}  // namespace gorath
