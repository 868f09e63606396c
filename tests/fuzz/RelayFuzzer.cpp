// Plays a few clients against the relay. The input is a row of turns: a byte that picks the client
// and what it does, a length, and a packet of that length.

#include <algorithm>

#include "base/FormatError.h"
#include "base/Log.h"
#include "relay/Relay.h"

namespace gorath {
namespace {

/// Whatever the relay sends must be readable; an exception here is a finding.
struct ReadingOutlet : relay::Relay::Outlet {
    void Send(LinkId, ByteView packet, Delivery) override {
        try {
            wire::ReadRelayPacket(packet);
        } catch (const FormatError&) {
            std::abort();
        }
    }
    void Drop(LinkId) override {}
    std::size_t backlog(LinkId) const override { return 0; }
};

void Play(ByteView input) {
    ReadingOutlet outlet;
    relay::Relay relay(outlet);
    for (double time = 0; input.size() >= 2; time += 0.5) {
        const LinkId link = input[0] & 3;
        const int action = input[0] >> 2 & 3;
        const ByteView packet = input.subspan(2, std::min<std::size_t>(input[1], input.size() - 2));
        input = input.subspan(2 + packet.size());

        relay.Advance(time);
        if (action == 0) relay.OnOpened(link);
        if (action == 1) relay.OnClosed(link);
        relay.OnPacket(link, packet);
    }
    for (const LinkId link : relay.links()) relay.OnClosed(link);
    if (relay.roomCount() != 0) std::abort();
}

}  // namespace
}  // namespace gorath

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gorath::Log::SetConsoleLevel(std::nullopt);
    gorath::Play({data, size});
    try {
        gorath::wire::ReadRelayPacket({data, size});
    } catch (const gorath::FormatError&) {
        // What a client does with a hostile relay's packet.
    }
    return 0;
}
