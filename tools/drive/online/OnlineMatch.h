#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/json/Json.h"
#include "base/reflect/Enum.h"
#include "drive/online/ChildProcess.h"
#include "drive/online/LossyLink.h"

namespace gorath::drive {

/// What befalls a match some seconds into its battle.
GORATH_NAMED_ENUM(Mishap, None, KillMaster, KillGuest, Outage, KillRelay);

/// Two game processes that meet through a relay, each behind a link of its own.
class OnlineMatch {
public:
    struct Setup {
        std::uint16_t relayPort = 0;
        LossyLink::Quality quality;
        Mishap mishap = Mishap::None;
        std::uint64_t seed = 0;
        /// Empty for a new player's.
        std::string health;
        /// Seconds after the first player that the second starts; at once by default, so that
        /// both may find nothing and open a room.
        double secondStart = 0;
    };

    /// Starts the players. `number` keeps the pair apart from the others.
    OnlineMatch(Setup setup, int number);

    /// Brings the mishap about when its time has come. False once both players have ended.
    bool Advance();
    /// Whether the time of the mishap has come.
    bool isUnderWay() const { return hasStruck; }

    /// The last line of each player that was not killed, with "bytes" added. Repeats their errors.
    std::vector<Json> Reports() const;

private:
    struct Seat {
        std::optional<LossyLink> link;
        std::optional<ChildProcess> player;
        std::uint64_t bytesBeforeBattle = 0;
        bool wasKilled = false;
    };

    void StartPlayer(int index);
    void Strike();

    Setup setup;
    int number;
    std::array<Seat, 2> seats;
    /// Known once the battle has begun.
    std::optional<int> masterSeat;
    std::optional<double> battleStartTime;
    double startTime;
    bool hasStruck = false;
};

}  // namespace gorath::drive
