#pragma once

#include <memory>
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

    int status = HTTPStatus::OK;
    std::string message = "OK";
    Headers headers;
    Bytes bytes;
};

/// A response as its readers see it.
using IResponse = const Response;

}  // namespace gorath
