#include "backend/http/internal/ResponseReader.h"

#include <algorithm>
#include <charconv>

#include "backend/http/HTTPException.h"
#include "base/codec/Base64.h"
#include "base/codec/Gzip.h"
#include "base/text/Parse.h"
#include "base/text/Str.h"
#include "foundation/storage/Checksum.h"

namespace gorath::http {
namespace {

// Bounds on what a server may send, so that a broken or hostile one cannot make the game read
// without end or hold more than it could ever use.
constexpr std::size_t longestLine = 64 * 1024;
constexpr int mostHeaderLines = 1000;
constexpr std::uint64_t largestBody = Gzip::DefaultLimit;

bool IsGzipped(const Response& response) {
    return Str::Contains(response.headers["Content-Encoding"], "gzip");
}

std::uint64_t ParseChunkSize(const std::string& line) {
    std::uint64_t size = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), size, 16);
    if (error != std::errc() || end != line.data() + line.size())
        throw FormatError("Bad chunk size");
    return size;
}

}  // namespace

Response ResponseReader::ReadFromStream() {
    Response response;
    ReadFromStream(response);
    return response;
}

void ResponseReader::ReadFromStream(Response& response) {
    ReadStatusLine(response);
    ReadHeaderLines(response.headers);
    // After an interim response the real one is still to come.
    isOpenEnded = response.category() == ResponseCategory::Informational;
    if (!HasBody(response)) return;

    const bool isGzipped = IsGzipped(response);
    if (response.headers["Transfer-Encoding"] == "chunked") {
        ReadChunks(response);
    } else {
        ReadWholeBody(response);
    }
    // Unpacked once whole rather than chunk by chunk: streams in a row are joined, so each chunk
    // may be a gzip stream of its own or, as most servers send it, a piece of one stream.
    if (isGzipped && !response.bytes.empty()) response.bytes = Gzip::Decompress(response.bytes);
}

void ResponseReader::ReadStatusLine(Response& response) {
    const std::string line = Fill() ? ReadLine() : "";
    const auto [code, message] = Str::Cut(Str::Cut(line, " ").second, " ");
    const std::optional<int> status = TryParse<int>(code);
    if (!status) throw HTTPException("Bad Status Code in response");
    response.status = *status;
    response.message = message;
}

void ResponseReader::ReadHeaderLines(Headers& headers) {
    for (int count = 0; count < mostHeaderLines; ++count) {
        const std::string line = ReadLine();
        if (line.empty()) return;
        if (!Str::Contains(line, ":")) throw HTTPException("Invalid header in response");
        const auto [name, value] = Str::Cut(line, ":");
        headers.Add(Str::Trim(name), Str::Trim(value));
    }
    throw HTTPException("Too many headers in response");
}

bool ResponseReader::HasBody(const Response& response) const {
    return !options.isAnswerToHead && response.category() != ResponseCategory::Informational &&
           response.status != HTTPStatus::NO_CONTENT && response.status != HTTPStatus::NOT_MODIFIED;
}

void ResponseReader::ReadChunks(Response& response) {
    ResponseChunks& list = *response.chunks;
    {
        const std::scoped_lock lock(list._chunksLock);
        list._chunks.clear();
        list.isReading = true;
    }
    const auto stop = [&] {
        const std::scoped_lock lock(list._chunksLock);
        list._chunks.clear();
        list.isReading = false;
    };
    try {
        std::uint64_t received = 0;
        while (const std::uint64_t size = ParseChunkSize(ReadLine())) {
            // The bound is on the whole body, taken chunks included.
            if (size > largestBody - received) throw HTTPException("The response is too large");
            received += size;
            Bytes chunk;
            ReadFully(size, chunk);
            {
                const std::scoped_lock lock(list._chunksLock);
                list._chunks.push_back(std::move(chunk));
            }
            Bytes lineEnd;
            ReadFully(2, lineEnd);
        }
        {
            // The last chunk, which is empty.
            const std::scoped_lock lock(list._chunksLock);
            list._chunks.emplace_back();
        }
        ReadHeaderLines(response.headers);
    } catch (...) {
        stop();
        throw;
    }
    const std::scoped_lock lock(list._chunksLock);
    for (const Bytes& chunk : list._chunks) {
        response.bytes.insert(response.bytes.end(), chunk.begin(), chunk.end());
    }
    list._chunks.clear();
    list.isReading = false;
}

void ResponseReader::ReadWholeBody(Response& response) {
    const std::int64_t length = response.headers.Get("Content-Length", std::int64_t{-1});
    // A body that only the closing of the connection would end is not read.
    isOpenEnded = length < 0;
    if (length < 1) return;
    ReadFully(static_cast<std::uint64_t>(length), response.bytes);

    const std::string digest = options.ignoreContentMD5 ? "" : response.headers.Get("Content-MD5");
    if (!digest.empty() && digest != Base64::Encode(Checksum::ComputeMD5(response.bytes))) {
        throw HTTPException("Content-MD5 digest mismatch. Data is corrupted.");
    }
}

// A stream that ends in the middle of the head or of a chunk is an error, not an empty line: taken
// as one, a cut-off reply would pass for a whole one with fewer headers or a shorter body.
std::string ResponseReader::ReadLine() {
    std::string line;
    for (std::size_t length = 0; length < longestLine; ++length) {
        if (!Fill()) throw HTTPException("The response was cut short");
        const std::uint8_t byte = unread.front();
        unread = unread.subspan(1);
        if (byte == '\n') return std::string(Str::Trim(line));
        if (byte != '\r') line += byte < 0x80 ? static_cast<char>(byte) : '?';
    }
    throw HTTPException("A line of the response is too long");
}

void ResponseReader::ReadFully(std::uint64_t count, Bytes& into) {
    if (count > largestBody - into.size()) throw HTTPException("The response is too large");
    while (count > 0) {
        if (!Fill()) throw HTTPException("The response was cut short");
        const ByteView piece = unread.first(std::min<std::size_t>(count, unread.size()));
        into.insert(into.end(), piece.begin(), piece.end());
        unread = unread.subspan(piece.size());
        count -= piece.size();
    }
}

bool ResponseReader::Fill() {
    if (!unread.empty()) return true;
    if (hasReceived && options.beforeWaiting) options.beforeWaiting();
    unread = ByteView(buffer).first(stream.Read(buffer));
    hasReceived |= !unread.empty();
    return !unread.empty();
}

}  // namespace gorath::http
