#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Bytes.h"
#include "engine/room/protocol/HostAndPort.h"

namespace gorath {

/// Names a connection of an endpoint. The number is used again after the connection has closed.
using LinkId = std::size_t;

enum class Delivery {
    /// Arrives once and in order.
    Reliable,
    /// May be lost, and never waits behind another packet.
    Prompt,
};

/// One UDP socket with its connections, which carry packets. For one thread at a time.
class Endpoint {
public:
    struct Event {
        enum class Kind { Opened, Packet, Closed };

        Kind kind;
        LinkId link;
        Bytes packet;
    };

    static constexpr std::size_t mostLinks = 4000;

    /// The numeric form of an address; empty when the name is unknown. May block.
    static std::optional<HostAndPort> Resolve(const HostAndPort& address);

    /// With `listenOn` it accepts connections, though only so many from one address and only so
    /// many from crowded addresses together, and ends handshakes that are left unfinished. Raises
    /// `std::runtime_error` without a socket.
    explicit Endpoint(std::size_t linkCount, const std::optional<HostAndPort>& listenOn = {});
    ~Endpoint();

    std::uint16_t port() const;

    /// Begins to connect to a numeric address; `Opened` or `Closed` follows.
    LinkId Connect(const HostAndPort& address);
    /// Closes once all that was sent has arrived; `Closed` follows.
    void Close(LinkId link);
    /// Closes at once, with one unconfirmed notice to the other end and no event.
    void Drop(LinkId link);

    /// Queues a packet for the next `Poll` or `Flush`.
    void Send(LinkId link, ByteView packet, Delivery delivery);
    void Flush();
    /// The bytes sent on a link that the other end has not confirmed.
    std::size_t backlog(LinkId link) const;
    /// The numeric address of the other end.
    std::string address(LinkId link) const;

    /// Moves traffic both ways and returns the next event, waiting at most `patience` for one.
    std::optional<Event> Poll(std::chrono::milliseconds patience = {});

private:
    struct State;

    std::unique_ptr<State> state;
};

/// Seconds on a clock that never jumps.
double SteadySeconds();

}  // namespace gorath
