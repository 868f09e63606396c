#pragma once

#include <netinet/in.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <thread>

#include "base/Bytes.h"
#include "engine/scene/Random.h"

namespace gorath::drive {

/// A proxy on loopback between one client and a relay, which delays and drops their datagrams.
class LossyLink {
public:
    struct Quality {
        /// Each way.
        double delaySeconds = 0;
        float lossChance = 0;
    };

    LossyLink(std::uint16_t relayPort, Quality quality, std::uint64_t seed);
    ~LossyLink();

    /// Where the client is to connect.
    std::uint16_t port() const { return ownPort; }
    /// Drops everything for a while.
    void Cut(double seconds);
    /// The payload offered in both directions.
    std::uint64_t bytesCarried() const { return byteCount; }

private:
    struct Datagram {
        double dueTime;
        sockaddr_in to;
        Bytes bytes;
    };

    void Run(const std::stop_token& stop);
    void Receive();

    const Quality quality;
    RandomGenerator chance;
    int descriptor;
    std::uint16_t ownPort = 0;
    sockaddr_in relay{};
    sockaddr_in client{};
    std::deque<Datagram> underWay;
    std::atomic<double> cutUntil = 0;
    std::atomic<std::uint64_t> byteCount = 0;
    std::jthread thread;
};

}  // namespace gorath::drive
