#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace gorath {

struct GameResults;

/// Samples the room's traffic during a match, and writes the samples out at game over to the two
/// files that the settings name.
class NetworkStats : public Component {
public:
    /// One direction of the traffic, in bytes.
    struct Direction {
        void Sample(std::uint64_t total);

        std::uint64_t lastByteCount = 0;
        int biggestByteCount = 0;
        std::vector<int> packetSizes;
    };

    /// Notes what has passed since the last call, except in the first three seconds of the match.
    void SampleNetworkData();
    void ExportPacketData() const;

    /// On the match clock.
    double gameStartTime = 0;
    Direction outgoing;
    Direction incoming;

private:
    void Awake() override;
    void InGameEvents_OnGameOver(const GameResults& gameResults);
};

}  // namespace gorath
