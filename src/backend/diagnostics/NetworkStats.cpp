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

void NetworkStats::Direction::Sample(std::uint64_t total) {
    packetSizes.push_back(static_cast<int>(total - std::exchange(lastByteCount, total)));
    biggestByteCount = std::max(biggestByteCount, packetSizes.back());
}

void NetworkStats::Awake() {
    InGameEvents::OnGameOver().Connect(this, &NetworkStats::InGameEvents_OnGameOver);
}

void NetworkStats::SampleNetworkData() {
    const RoomClient& room = RoomClient::instance();
    if (!room.isConnected() || TimeManager::networkTime() - gameStartTime <= settlingSeconds)
        return;
    outgoing.Sample(room.traffic().bytesSent);
    incoming.Sample(room.traffic().bytesReceived);
}

void NetworkStats::InGameEvents_OnGameOver(const GameResults&) {
    InGameEvents::OnGameOver().DisconnectAll(this);
    if (!outgoing.packetSizes.empty()) ExportPacketData();
}

void NetworkStats::ExportPacketData() const {
    Export(outgoing.packetSizes, BuildSettings::current().outgoingPacketDataFile);
    Export(incoming.packetSizes, BuildSettings::current().incomingPacketDataFile);
}

}  // namespace gorath
