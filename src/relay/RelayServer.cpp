#include "relay/RelayServer.h"

namespace gorath::relay {

void RelayServer::Run() {
    using Kind = Endpoint::Event::Kind;
    // Also the grain of the resend timers while no traffic comes in.
    constexpr std::chrono::milliseconds patience(10);

    const double startTime = SteadySeconds();
    while (!isStopping) {
        const std::optional<Endpoint::Event> event = endpoint.Poll(patience);
        relay.Advance(SteadySeconds() - startTime);
        if (!event) continue;
        switch (event->kind) {
            case Kind::Opened: relay.OnOpened(event->link); break;
            case Kind::Packet: relay.OnPacket(event->link, event->packet); break;
            case Kind::Closed: relay.OnClosed(event->link); break;
        }
    }

    // All are cut off before any leaves its room, so that nobody is told that an opponent gave up.
    for (const LinkId link : relay.links()) endpoint.Drop(link);
    for (const LinkId link : relay.links()) relay.OnClosed(link);
}

}  // namespace gorath::relay
