#include "backend/diagnostics/NetworkStats.h"

#include <algorithm>

#include "battle/match/session/InGameEvents.h"
#include "battle/match/session/TimeManager.h"
#include "engine/room/RoomClient.h"
#include "engine/storage/UserFolders.h"
#include "foundation/config/BuildSettings.h"
#include "foundation/storage/FileUtil.h"

namespace gorath {
namespace {

constexpr double settlingSeconds = 3;
constexpr std::size_t lastExportedSample = 780;

void Export(const std::vector<int>& samples, const std::string& file) {
    std::string text;
    // The first sample holds all that came before the sampling.
    for (std::size_t i = 1; i < samples.size() && i <= lastExportedSample; ++i) {
        text += std::to_string(samples[i]) + ",";
    }
    FileUtil::WriteAllBytes(UserFolders::Data() / file, AsBytes(text));
}

}  // namespace

GORATH_REGISTER(NetworkStats);

void NetworkStats::Sample(int totalOut, int totalIn) {
    newByteCountOut = totalOut;
    newByteCountIn = totalIn;
    deltaByteCountOut = newByteCountOut - lastByteCountOut;
    deltaByteCountIn = newByteCountIn - lastByteCountIn;
    packetSizesOut.push_back(deltaByteCountOut);
    packetSizesIn.push_back(deltaByteCountIn);
    biggestByteCountOut = std::max(biggestByteCountOut, deltaByteCountOut);
    biggestByteCountIn = std::max(biggestByteCountIn, deltaByteCountIn);
    lastByteCountOut = newByteCountOut;
    lastByteCountIn = newByteCountIn;
}

void NetworkStats::Awake() {
    InGameEvents::OnGameOver().Connect(this, &NetworkStats::InGameEvents_OnGameOver);
}

void NetworkStats::SampleNetworkData() {
    const RoomClient& room = RoomClient::instance();
    if (!room.isConnected() || TimeManager::networkTime() - gameStartTime <= settlingSeconds)
        return;
    Sample(static_cast<int>(room.traffic().bytesSent),
           static_cast<int>(room.traffic().bytesReceived));
}

void NetworkStats::InGameEvents_OnGameOver(const GameResults&) {
    if (!packetSizesOut.empty()) ExportPacketData();
    InGameEvents::OnGameOver().DisconnectAll(this);
}

void NetworkStats::ExportPacketData() const {
    Export(packetSizesOut, BuildSettings::current().outgoingPacketDataFile);
    Export(packetSizesIn, BuildSettings::current().incomingPacketDataFile);
}

}  // namespace gorath
