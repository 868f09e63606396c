/*
 * Performs a GET on a worker thread and leaves its outcome in a shared future that the owner
 * polls. Fetch picks the path by the address: Download repeats Exchange for as long as it is
 * redirected, while DecodeData unpacks a "data:" address in place. The helpers report trouble by
 * throwing, and Fetch turns that into an Outcome with an error text. The worker gets its own copy
 * of the address and a stop token, so it shares no state with the request object but the future
 * and the stop request.
 */
#include "engine/web/WebRequest.h"

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "base/codec/Base64.h"
#include "base/codec/Uri.h"
#include "base/net/TcpStream.h"
#include "base/net/TlsStream.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"

namespace gorath {
namespace {

using namespace std::chrono_literals;
using Outcome = WebRequest::Outcome;

constexpr auto silenceLimit = 30s;
constexpr int redirectLimit = 8;
constexpr std::size_t sizeLimit = 256 << 20;
constexpr std::string_view dataScheme = "data:";
constexpr std::string_view endOfHead = "\r\n\r\n";

struct Response {
    int status = 0;
    std::string head;
    std::string body;

    std::optional<std::string> Header(std::string_view name) const {
        for (const std::string& line : Str::Split(head, "\r\n")) {
            const auto [key, value] = Str::Cut(line, ":");
            if (Str::EqualsIgnoreCase(key, name)) return std::string(Str::Trim(value));
        }
        return std::nullopt;
    }
};

std::unique_ptr<Stream> Open(const Uri& uri, const std::stop_token& stop) {
    if (uri.scheme() != "http" && uri.scheme() != "https")
        throw NetError("Unsupported scheme " + uri.scheme());
    auto tcp = std::make_unique<TcpStream>(
        uri.host(), uri.port(), TcpOptions{silenceLimit, silenceLimit, silenceLimit, stop});
    if (uri.scheme() == "http") return tcp;
    return std::make_unique<TlsStream>(std::move(tcp), uri.host());
}

// Appends one block and returns false at the end of the stream. The limit applies to the text
// gathered so far, so it also stops a body that states no length or too great a one.
bool ReadMore(Stream& stream, std::string& text) {
    std::array<std::uint8_t, 16384> block;
    const std::size_t count = stream.Read(block);
    text += AsText({block.data(), count});
    if (text.size() > sizeLimit) throw NetError("The response is too large");
    return count > 0;
}

Response ReadHead(Stream& stream) {
    std::string text;
    while (!Str::Contains(text, endOfHead)) {
        // Checked before each read, so a head may grow past 64 KiB by at most one block before it
        // is refused.
        if (text.size() > 65536 || !ReadMore(stream, text))
            throw NetError("The response is not HTTP");
    }
    // Reads do not stop at the blank line, so whatever followed it is already the beginning of the
    // body.
    const auto [head, body] = Str::Cut(text, endOfHead);
    // "HTTP/1.1 404 Not Found" is cut at its first space, and the three characters after that give
    // 404.
    const auto status = TryParse<int>(Str::Cut(head, " ").second.substr(0, 3));
    if (!head.starts_with("HTTP/") || !status) throw NetError("The response is not HTTP");
    return {*status, std::string(head), std::string(body)};
}

Response Exchange(const Uri& uri, const std::stop_token& stop) {
    const auto stream = Open(uri, stop);
    // Asking in HTTP/1.0 rules out chunks: a body ends at its stated length, or with the stream.
    stream->Write(AsBytes(Format("GET {0} HTTP/1.0\r\nHost: {1}\r\nConnection: close\r\n\r\n",
                                 uri.pathAndQuery(), uri.authority())));
    Response response = ReadHead(*stream);
    if (const auto stated = response.Header("Content-Length")) {
        const auto length = Parse<std::size_t>(*stated);
        while (response.body.size() < length) {
            if (!ReadMore(*stream, response.body)) throw NetError("The response was cut short");
        }
        // The last block, or the one that ended the head, may have brought more than the stated
        // length.
        response.body.resize(length);
    } else {
        while (ReadMore(*stream, response.body)) continue;
    }
    return response;
}

Outcome Download(Uri uri, const std::stop_token& stop) {
    // The first exchange is not a redirect, so up to nine are made: the original and eight
    // redirects.
    for (int redirects = 0; redirects <= redirectLimit; ++redirects) {
        Response response = Exchange(uri, stop);
        const auto location =
            response.status / 100 == 3 ? response.Header("Location") : std::nullopt;
        // A 3xx answer without a Location, such as 304, ends here too and is reported as an error.
        if (!location) {
            return {response.status, std::move(response.body),
                    response.status / 100 == 2 ? "" : Format("HTTP status {0}", response.status)};
        }
        const Uri next = uri.Resolve(*location);
        // Going from http to https is allowed, but a request that began or became encrypted must
        // not continue in the clear.
        if (uri.scheme() == "https" && next.scheme() != "https")
            throw NetError("Redirected to an insecure address");
        uri = next;
    }
    throw NetError("Too many redirects");
}

Outcome DecodeData(std::string_view url) {
    if (!Str::Contains(url, ",")) throw FormatError("A data address needs a comma");
    const auto [mediaType, escaped] = Str::Cut(url, ",");
    const std::string data = Uri::UnescapeDataString(escaped);
    // The escapes are undone before the Base64: "data:text/plain;base64,SGk%3D" becomes "SGk=" and
    // then "Hi".
    return {200, mediaType.ends_with(";base64") ? std::string(AsText(Base64::Decode(data))) : data};
}

Outcome Fetch(const std::string& url, const std::stop_token& stop) {
    // An exception stored in the future would come out of result.get() in the accessors, which are
    // meant not to throw.
    try {
        return url.starts_with(dataScheme) ? DecodeData(url) : Download(Uri(url), stop);
    } catch (const std::exception& failure) {
        return {.error = failure.what()};
    }
}

bool IsReady(const std::shared_future<Outcome>& result) {
    return result.valid() && result.wait_for(0s) == std::future_status::ready;
}

/// Keeps a cancelled worker until it ends. It may be stuck in a name look-up, and the frame must
/// not wait for that.
void Abandon(std::shared_future<Outcome> result) {
    // The last future of a std::async task blocks in its destructor until the task ends. Holding
    // it here moves that wait out of the frame; finished ones are dropped at the next call.
    static std::vector<std::shared_future<Outcome>> abandoned;
    std::erase_if(abandoned, IsReady);
    abandoned.push_back(std::move(result));
}

}  // namespace

WebRequest::WebRequest(std::string url) : address(std::move(url)) {
    const bool isLocal = address.starts_with(dataScheme);
    result = std::async(isLocal ? std::launch::deferred : std::launch::async, Fetch, address,
                        cancellation.get_token());
    // A deferred task runs inside the first wait, on this thread. Without it the future would
    // never report ready and isDone() would stay false.
    if (isLocal) result.wait();
}

WebRequest::~WebRequest() {
    cancellation.request_stop();
    // A request that was moved from has no valid future and so nothing to abandon.
    if (result.valid() && !isDone()) Abandon(std::move(result));
}

bool WebRequest::isDone() const {
    return IsReady(result);
}

const Outcome& WebRequest::outcome() const {
    static const Outcome pending;
    return isDone() ? result.get() : pending;
}

}  // namespace gorath
