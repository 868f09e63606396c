#include "drive/online/LossyLink.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <system_error>

#include "engine/room/protocol/Endpoint.h"

namespace gorath::drive {
namespace {

sockaddr_in Loopback(std::uint16_t port) {
    return {AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
}

sockaddr* Generic(sockaddr_in& address) {
    return reinterpret_cast<sockaddr*>(&address);
}

}  // namespace

LossyLink::LossyLink(std::uint16_t relayPort, Quality quality, std::uint64_t seed)
    : quality(quality),
      chance(seed),
      descriptor(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)),
      relay(Loopback(relayPort)) {
    sockaddr_in own = Loopback(0);
    socklen_t size = sizeof own;
    if (bind(descriptor, Generic(own), size) != 0 ||
        getsockname(descriptor, Generic(own), &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot open a proxy");
    }
    ownPort = ntohs(own.sin_port);
    thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

LossyLink::~LossyLink() {
    thread = {};
    close(descriptor);
}

void LossyLink::Cut(double seconds) {
    cutUntil = SteadySeconds() + seconds;
}

void LossyLink::Run(const std::stop_token& stop) {
    constexpr double idleWait = 0.02;
    while (!stop.stop_requested()) {
        const double wait =
            underWay.empty() ? idleWait : underWay.front().dueTime - SteadySeconds();
        pollfd watched{descriptor, POLLIN, 0};
        if (poll(&watched, 1, std::max(0, static_cast<int>(std::ceil(wait * 1000)))) > 0) Receive();

        for (; !underWay.empty() && underWay.front().dueTime <= SteadySeconds();
             underWay.pop_front()) {
            Datagram& due = underWay.front();
            sendto(descriptor, due.bytes.data(), due.bytes.size(), 0, Generic(due.to),
                   sizeof due.to);
        }
    }
}

void LossyLink::Receive() {
    std::array<std::uint8_t, 4096> buffer;
    sockaddr_in from{};
    socklen_t size = sizeof from;
    const ssize_t length =
        recvfrom(descriptor, buffer.data(), buffer.size(), 0, Generic(from), &size);
    if (length <= 0) return;

    const bool isFromRelay = from.sin_port == relay.sin_port;
    if (!isFromRelay) client = from;
    byteCount += static_cast<std::uint64_t>(length);
    if (SteadySeconds() < cutUntil || chance.Value() < quality.lossChance) return;
    underWay.push_back({SteadySeconds() + quality.delaySeconds, isFromRelay ? client : relay,
                        Bytes(buffer.begin(), buffer.begin() + length)});
}

}  // namespace gorath::drive
