#include "drive/online/OnlineMatch.h"

#include <algorithm>

#include "base/Log.h"
#include "base/text/Format.h"
#include "drive/online/PeerSignals.h"
#include "engine/room/protocol/Endpoint.h"
#include "engine/storage/UserFolders.h"

namespace gorath::drive {
namespace {

constexpr double secondsBeforeMishap = 10;
constexpr double outageSeconds = 3;

}  // namespace

OnlineMatch::OnlineMatch(Setup setup, int number)
    : setup(std::move(setup)), number(number), startTime(SteadySeconds()) {
    StartPlayer(0);
    if (this->setup.secondStart <= 0) StartPlayer(1);
}

void OnlineMatch::StartPlayer(int index) {
    const std::uint64_t seed = setup.seed * 10'000 + 2 * number + index;
    const LossyLink& link = seats[index].link.emplace(setup.relayPort, setup.quality, seed);
    std::vector<std::string> arguments{"online-peer", Format("127.0.0.1:{0}", link.port()),
                                       "--seed",      ToText(seed),
                                       "--zone",      ToText(number)};
    if (!setup.health.empty()) arguments.insert(arguments.end(), {"--health", setup.health});
    seats[index].player.emplace("gorath-drive", arguments,
                                UserFolders::Cache() / Format("peer-{0}", seed));
}

bool OnlineMatch::Advance() {
    if (!seats[1].player && SteadySeconds() > startTime + setup.secondStart) StartPlayer(1);
    if (!seats[1].player) return true;
    if (!masterSeat) {
        for (int index = 0; index < 2; ++index) {
            if (seats[index].player->FindLine(signals::master)) masterSeat = index;
        }
        if (masterSeat) {
            battleStartTime = SteadySeconds();
            for (Seat& seat : seats) seat.bytesBeforeBattle = seat.link->bytesCarried();
        }
    }
    if (battleStartTime && !hasStruck && SteadySeconds() > *battleStartTime + secondsBeforeMishap)
        Strike();
    return std::ranges::any_of(seats, [](Seat& seat) { return seat.player->isRunning(); });
}

void OnlineMatch::Strike() {
    hasStruck = true;
    if (setup.mishap == Mishap::Outage) seats[number % 2].link->Cut(outageSeconds);
    if (setup.mishap != Mishap::KillMaster && setup.mishap != Mishap::KillGuest) return;
    Seat& victim = seats[setup.mishap == Mishap::KillMaster ? *masterSeat : 1 - *masterSeat];
    victim.player->Kill();
    victim.wasKilled = true;
}

std::vector<Json> OnlineMatch::Reports() const {
    std::vector<Json> reports;
    for (const Seat& seat : seats) {
        if (seat.wasKilled) continue;
        const std::vector<std::string> lines = seat.player->lines();
        const bool isMaster = masterSeat && &seat == &seats[*masterSeat];
        for (const std::string& line : lines) {
            if (line.starts_with('{') || line == signals::seated || line == signals::playing ||
                line == signals::master)
                continue;
            Log::Warning(
                Format("Match {0}, {1}: {2}", number, isMaster ? "master" : "guest", line));
        }
        if (lines.empty() || !lines.back().starts_with('{')) {
            Log::Error(Format("Match {0}: a player has crashed", number));
            continue;
        }
        reports.push_back(Json::Parse(lines.back()));
        reports.back()["bytes"] = seat.link->bytesCarried() - seat.bytesBeforeBattle;
    }
    return reports;
}

}  // namespace gorath::drive
