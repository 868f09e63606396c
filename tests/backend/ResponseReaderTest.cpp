/*
 * Feeds canned replies to the response reader through a stream that yields at most three bytes a
 * read, and checks what can be taken from the body while it arrives. The reader calls the
 * `beforeWaiting` hook as it goes, and the hook takes chunks from the same `Response` that the
 * reader is filling.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "backend/http/internal/ResponseReader.h"

namespace gorath {
namespace {

/// Hands out a reply a few bytes at a time.
struct DrippingStream : Stream {
    std::size_t Read(std::span<std::uint8_t> buffer) override {
        // Three bytes a read split chunk sizes, line ends and data at awkward places. When nothing
        // is left the count is 0, which marks the end.
        const std::size_t count = std::min({buffer.size(), rest.size(), std::size_t{3}});
        std::ranges::copy(rest.first(count), buffer.begin());
        rest = rest.subspan(count);
        return count;
    }
    void Write(ByteView) override {}

    ByteView rest;
};

TEST(ResponseReaderTest, ChunksCanBeTakenWhileTheyArriveAndTheRestIsTheBody) {
    const Bytes reply = ToBytes(
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
        "3\r\nabc\r\n2\r\nde\r\n4\r\nfghi\r\n0\r\nTrailer-Note: late\r\n\r\n");
    for (const int taken : {0, 1, 2, 3}) {
        DrippingStream stream;
        stream.rest = reply;
        Response response;
        std::vector<std::string> drained;
        const auto drain = [&] {
            // Stops after `taken` chunks, so that the later ones stay in the response.
            if (static_cast<int>(drained.size()) == taken) return;
            if (const auto chunk = response.TakeChunk()) drained.emplace_back(AsText(*chunk));
        };
        http::ResponseReader(stream, {.beforeWaiting = drain}).ReadFromStream(response);

        const std::vector<std::string> chunks{"abc", "de", "fghi"};
        EXPECT_EQ(drained, std::vector(chunks.begin(), chunks.begin() + taken));
        std::string rest;
        // With `taken` 1, "abc" has been drained and "defghi" must be left as the body.
        for (int i = taken; i < 3; ++i) rest += chunks[i];
        EXPECT_EQ(AsText(response.bytes), rest) << taken;
        EXPECT_EQ(response.headers["Trailer-Note"], "late");
        // Once the body is whole, there is nothing more to take.
        EXPECT_FALSE(response.TakeChunk());
    }
}

TEST(ResponseReaderTest, NothingIsTakenFromABodyThatIsNotChunked) {
    DrippingStream stream;
    const Bytes reply = ToBytes("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello");
    stream.rest = reply;
    Response response;
    bool tookAny = false;
    // The flag only ever turns on, so one chunk taken at any call is enough to fail the test.
    const auto drain = [&] { tookAny |= response.TakeChunk().has_value(); };
    http::ResponseReader(stream, {.beforeWaiting = drain}).ReadFromStream(response);
    EXPECT_FALSE(tookAny);
    EXPECT_EQ(AsText(response.bytes), "hello");
}

}  // namespace
}  // namespace gorath
