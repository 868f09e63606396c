// Feeds the response reader. The first byte chooses its options and how much arrives at a time.

#include <algorithm>

#include "backend/http/HTTPException.h"
#include "backend/http/internal/ResponseReader.h"
#include "base/FormatError.h"

namespace gorath {
namespace {

struct MemoryStream : Stream {
    std::size_t Read(std::span<std::uint8_t> buffer) override {
        // Hands out at most one piece per call, so the reader meets lines and lengths split at
        // awkward places. As a piece has at least one byte, 0 is returned just for an empty buffer
        // or at the end of the reply.
        const std::size_t count = std::min({buffer.size(), rest.size(), pieceSize});
        std::ranges::copy(rest.first(count), buffer.begin());
        rest = rest.subspan(count);
        return count;
    }
    void Write(ByteView) override {}

    ByteView rest;
    std::size_t pieceSize = 1;
};

void Read(std::uint8_t choices, ByteView reply) {
    MemoryStream stream;
    stream.rest = reply;
    // The lowest two bits are the options and the other six the size. A first byte of 11 sets both
    // options and, as 11 >> 2 is 2, delivers three bytes at a time; the range is 1 to 64.
    stream.pieceSize = 1 + (choices >> 2);
    try {
        const Response response =
            http::ResponseReader(stream, {(choices & 1) != 0, (choices & 2) != 0}).ReadFromStream();
        response.ToString();
        // Looks up a header so that this code also meets whatever names and values were read.
        response.headers.Get("Retry-After", {}, true);
    } catch (const HTTPException&) {
    } catch (const FormatError&) {
    }
}

}  // namespace
}  // namespace gorath

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 0) gorath::Read(data[0], {data + 1, size - 1});
    return 0;
}
