#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace gorath {

struct GameResults;

/// Samples the room's traffic during a match, and writes the samples out at game over to the two
/// files that the settings name.
class NetworkStats : public Component {
public:
    /// Notes what has passed since the last call, except in the first three seconds of the match.
    void SampleNetworkData();
    /// Takes the room's totals in bytes as they stand now.
    void Sample(int totalOut, int totalIn);
    void ExportPacketData() const;

    // In bytes: the totals now and at the last sample, the largest and the latest difference.
    int newByteCountOut = 0;
    int newByteCountIn = 0;
    int lastByteCountOut = 0;
    int lastByteCountIn = 0;
    int biggestByteCountOut = 0;
    int biggestByteCountIn = 0;
    int deltaByteCountOut = 0;
    int deltaByteCountIn = 0;
    /// On the match clock.
    double gameStartTime = 0;
    std::vector<int> packetSizesOut;
    std::vector<int> packetSizesIn;
    // Kept for whoever would time the sampling; the sampler is called, it does not call itself.
    int samplesPerSecond = 4;
    float sampleRate = 0;

private:
    void Awake() override;
    void InGameEvents_OnGameOver(const GameResults& gameResults);
};

}  // namespace gorath
