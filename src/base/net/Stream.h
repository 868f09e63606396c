#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

#include "base/Bytes.h"

namespace gorath {

/// A connection could not be made, broke, or was cancelled.
struct NetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The peer stayed silent for longer than allowed.
struct NetTimeout : NetError {
    using NetError::NetError;
};

/// A blocking two-way stream of bytes, for one worker thread at a time. Destroying it closes it.
/// Failures raise `NetError`.
class Stream {
public:
    Stream() = default;
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    virtual ~Stream() = default;

    /// Waits for at least one byte and returns how many came; 0 once the peer has closed.
    virtual std::size_t Read(std::span<std::uint8_t> buffer) = 0;
    /// Sends all of `bytes`.
    virtual void Write(ByteView bytes) = 0;
};

}  // namespace gorath
