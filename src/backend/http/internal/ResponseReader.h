#pragma once

#include <array>
#include <string>

#include "backend/http/Response.h"
#include "base/Action.h"
#include "base/net/Stream.h"

namespace gorath::http {

/// Reads one response from a stream. Memory grows with what arrives, never with what is announced.
class ResponseReader {
public:
    struct Options {
        bool isAnswerToHead = false;
        bool ignoreContentMD5 = true;
        /// Called before each further wait for bytes; it may raise to end the read.
        Action<> beforeWaiting;
    };

    ResponseReader(Stream& stream, Options options) : stream(stream), options(std::move(options)) {}

    /// Raises `HTTPException`, `FormatError` or `NetError` unless a whole response arrives.
    Response ReadFromStream();
    /// The same into a response that others may already hold, to drain its chunks meanwhile.
    void ReadFromStream(Response& response);

    bool hasBegun() const { return hasReceived; }
    /// Whether more has come, or may yet come, than the response accounts for. It would be taken
    /// for the answer to the connection's next request.
    bool hasLeftovers() const { return isOpenEnded || !unread.empty(); }

private:
    void ReadStatusLine(Response& response);
    void ReadHeaderLines(Headers& headers);
    bool HasBody(const Response& response) const;
    void ReadChunks(Response& response);
    void ReadWholeBody(Response& response);

    std::string ReadLine();
    void ReadFully(std::uint64_t count, Bytes& into);
    /// False at the end of the stream.
    bool Fill();

    Stream& stream;
    Options options;
    std::array<std::uint8_t, 16 * 1024> buffer;
    ByteView unread;
    bool hasReceived = false;
    bool isOpenEnded = false;
};

}  // namespace gorath::http
