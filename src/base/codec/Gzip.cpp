/*
 * Packs and unpacks gzip data with zlib, in memory, block by block or on demand. `Compress` and
 * `DecompressInto` drive a local stream through `Pump`, and `Decompress` merely collects the
 * blocks of `DecompressInto`. `Reader` keeps its stream between calls and inflates straight into
 * the caller's buffer. Both ways of unpacking count the output over all joined streams against one
 * limit.
 */
#include "base/codec/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>

namespace gorath::Gzip {
namespace {

// Adding 16 makes zlib write and expect a gzip header and trailer instead of its own.
constexpr int gzipWindowBits = MAX_WBITS + 16;
using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

// The stream only borrows `input`, which must outlive it. Copying the result is fine here because
// no codec has been set up yet; afterwards zlib's state points back at its `z_stream`, which must
// then stay where it is.
z_stream StreamOver(ByteView input) {
    // zlib counts input in a `uInt`, so a larger size would be cut down by the cast below.
    if (input.size() > std::numeric_limits<uInt>::max())
        throw std::length_error("Too much to gzip");
    z_stream stream{};
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

/// Runs the codec for one block of output and returns its status.
int Pump(z_stream& stream, int (*codec)(z_stream*, int), int flush, Bytes& output) {
    std::array<std::uint8_t, 16384> block;
    stream.next_out = block.data();
    stream.avail_out = block.size();
    const int status = codec(&stream, flush);
    // The codec has moved `next_out` past the last byte it wrote, so only the used part of the
    // block is appended.
    output.insert(output.end(), block.data(), stream.next_out);
    return status;
}

}  // namespace

Bytes Compress(ByteView bytes) {
    z_stream stream = StreamOver(bytes);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzipWindowBits, 8,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    const StreamGuard guard(&stream, deflateEnd);
    // With Z_FINISH, Z_OK means that the block filled up before the trailer was out, so the loop
    // goes on with a new one.
    Bytes packed;
    while (Pump(stream, deflate, Z_FINISH, packed) == Z_OK) continue;
    return packed;
}

Bytes Decompress(ByteView packed, std::size_t limit) {
    Bytes bytes;
    DecompressInto(
        packed, [&](ByteView block) { bytes.insert(bytes.end(), block.begin(), block.end()); },
        limit);
    return bytes;
}

void DecompressInto(ByteView packed, const std::function<void(ByteView)>& sink, std::size_t limit) {
    z_stream stream = StreamOver(packed);
    if (inflateInit2(&stream, gzipWindowBits) != Z_OK) throw std::bad_alloc();
    // Frees zlib's state also when the sink or one of the checks below throws.
    const StreamGuard guard(&stream, inflateEnd);
    std::size_t unpacked = 0;
    for (Bytes block;;) {
        block.clear();
        const int status = Pump(stream, inflate, Z_NO_FLUSH, block);
        unpacked += block.size();
        // Checked before the sink is called, so it never receives a block that crosses the limit.
        if (unpacked > limit) throw FormatError("The gzip data unpacks to too much");
        if (!block.empty()) sink(block);
        if (status == Z_OK) continue;
        // Input that ends too early shows up here as Z_BUF_ERROR, since inflate can make no
        // progress. Empty input fails in the same way.
        if (status != Z_STREAM_END) throw FormatError("The gzip data is damaged or cut short");
        if (stream.avail_in == 0) return;
        // Resets the decoder but keeps the input position, so the next round reads the stream that
        // follows.
        inflateReset(&stream);
    }
}

struct Reader::State {
    explicit State(Bytes bytes, std::size_t limit) : packed(std::move(bytes)), limit(limit) {
        // Points at the member, not the parameter, whose bytes have been moved away by now.
        stream = StreamOver(packed);
        if (inflateInit2(&stream, gzipWindowBits) != Z_OK) throw std::bad_alloc();
    }
    ~State() { inflateEnd(&stream); }
    // A copy would share zlib's state and end it twice.
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    Bytes packed;
    std::size_t limit;
    std::size_t unpacked = 0;
    bool finished = false;
    z_stream stream{};
};

Reader::Reader(Bytes packed, std::size_t limit)
    : state(std::make_unique<State>(std::move(packed), limit)) {}
Reader::~Reader() = default;
// Moving passes on the pointer only, so the `z_stream` keeps its address. A reader that was moved
// from has no state and must not be read.
Reader::Reader(Reader&&) noexcept = default;
Reader& Reader::operator=(Reader&&) noexcept = default;

// Returns as soon as a call yields output, so a short count does not mean the end. An empty buffer
// gives 0 at once.
std::size_t Reader::Read(std::span<std::uint8_t> buffer) {
    State& s = *state;
    if (buffer.size() > std::numeric_limits<uInt>::max())
        buffer = buffer.first(std::numeric_limits<uInt>::max());
    // A call may end a stream without giving anything; go on until there is output or no input.
    while (!s.finished && !buffer.empty()) {
        s.stream.next_out = buffer.data();
        s.stream.avail_out = static_cast<uInt>(buffer.size());
        const int status = inflate(&s.stream, Z_NO_FLUSH);
        const auto made = static_cast<std::size_t>(s.stream.next_out - buffer.data());
        s.unpacked += made;
        if (s.unpacked > s.limit) throw FormatError("The gzip data unpacks to too much");
        if (status == Z_STREAM_END) {
            if (s.stream.avail_in == 0) {
                // The last bytes may arrive together with the end of the stream; they are returned
                // now, and the next call returns 0.
                s.finished = true;
            } else {
                inflateReset(&s.stream);
            }
        } else if (status != Z_OK) {
            throw FormatError("The gzip data is damaged or cut short");
        } else if (made == 0 && s.stream.avail_in == 0) {
            // Neither output nor input is left, yet the stream has not ended.
            throw FormatError("The gzip data is damaged or cut short");
        }
        if (made > 0) return made;
    }
    return 0;
}

}  // namespace gorath::Gzip
