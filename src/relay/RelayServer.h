#pragma once

#include <atomic>

#include "engine/room/protocol/Endpoint.h"
#include "relay/Relay.h"

namespace gorath::relay {

/// A `Relay` on a socket.
class RelayServer : private Relay::Outlet {
public:
    /// Port 0 takes any free one. Raises `std::runtime_error` when it cannot listen.
    explicit RelayServer(const HostAndPort& address) : endpoint(Endpoint::mostLinks, address) {}

    std::uint16_t port() const { return endpoint.port(); }

    /// Serves until `Stop`, then tells every client.
    void Run();
    /// Safe from another thread and from a signal handler.
    void Stop() { isStopping = true; }

private:
    void Send(LinkId link, ByteView packet, Delivery delivery) override {
        endpoint.Send(link, packet, delivery);
    }
    void Drop(LinkId link) override { endpoint.Drop(link); }
    std::size_t backlog(LinkId link) const override { return endpoint.backlog(link); }
    std::string address(LinkId link) const override { return endpoint.address(link); }

    Endpoint endpoint;
    Relay relay{*this};
    std::atomic<bool> isStopping = false;
};

}  // namespace gorath::relay
