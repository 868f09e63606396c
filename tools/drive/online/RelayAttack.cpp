#include "drive/online/RelayAttack.h"

#include "base/Log.h"
#include "base/codec/Guid.h"
#include "base/text/Format.h"
#include "battle/match/calls/RemoteCalls.h"
#include "battle/match/connection/Matchmaking.h"
#include "drive/match/ComputerMatch.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/StaticDataManager.h"

namespace gorath::drive {
namespace {

/// More than the relay's 4,000 links, 64 from each of a few dozen addresses.
constexpr int hoardAddresses = 72;
constexpr std::size_t hoardLinksEach = 64;
constexpr double hoardQueryInterval = 3;
/// For the hoard to take what it can before the first match starts.
constexpr std::chrono::seconds hoardHeadStart(5);
constexpr std::size_t silentLinks = 4;
constexpr double longestAttack = 60 * 60;
constexpr double roomPatience = 5;
constexpr double secondStartApart = 3;

const std::string silentAddress = "127.0.0.4";

/// The settings message that an honest peer sends as its battle loads, under the actor number that
/// the relay gave it.
RoomCall Announce(const PlayerGameSettings& s, int actorNumber, const Guid& matchID) {
    return {std::string(calls::AddPlayer.name), calls::AddPlayer.targets,
            calls::AddPlayer.Pack(actorNumber, s.username, s.countryID, s.matchmakingRating,
                                  s.gorathID, s.gorathSkinID, s.startingHealth, s.maxMana,
                                  s.numManaBundles, s.maxManaBundles, s.numGorathPowers,
                                  s.maxGorathPowers, s.units, s.spells, s.ancientUnit,
                                  s.skillPoints, s.isAI, s.matchingAIDifficulty, s.aiUsername,
                                  s.aiCountryID, s.aiMatchmakingRating, s.Level,
                                  s.ancientUnitUpgrade, matchID.ToString(), s.islandSkinID)};
}

}  // namespace

RelayAttack::RelayAttack(Attack attack, const HostAndPort& relay) : attack(attack), relay(relay) {
    switch (attack) {
        case Attack::None: break;
        case Attack::HoldLinks: {
            std::vector<std::string> addresses;
            for (int i = 0; i < hoardAddresses; ++i)
                addresses.push_back(Format("127.0.2.{0}", 2 + i));
            hoard.emplace(relay, addresses, hoardLinksEach, hoardQueryInterval);
            thread = std::jthread(
                [this](const std::stop_token& stop) { hoard->Run(longestAttack, stop); });
            std::this_thread::sleep_for(hoardHeadStart);
            break;
        }
        case Attack::AbandonRoom:
        case Attack::StallingMaster:
        case Attack::StallingGuest:
            // The room's properties are those the players search for, from the design data.
            world.emplace();
            StaticDataManager::instance()->Init(StaticDataManager::ReadBuiltIn());
            break;
        case Attack::SilentOpponent:
            silent.emplace(relay, silentAddress, Lobby{"Gorath Lobby", LobbyType::Sql},
                           silentLinks);
            thread = std::jthread(
                [this](const std::stop_token& stop) { silent->Run(longestAttack, stop); });
            break;
    }
}

RelayAttack::~RelayAttack() {
    if (thread.joinable()) {
        thread.request_stop();
        thread.join();
    }
    stallingThreads.clear();
}

void RelayAttack::BeforeMatch(int number, std::optional<int> health) {
    if (attack == Attack::None || attack == Attack::HoldLinks || attack == Attack::SilentOpponent)
        return;
    const std::vector<GorathData*> heroes = InterfaceStaticData::GetAllGorathData(false);
    PlayerGameSettings host = DrawPlayer(heroes.at(0)->ID, health);
    host.ZoneID = number;
    if (attack == Attack::StallingMaster) return StallMaster(number, host);
    if (attack == Attack::StallingGuest) return StallGuest(number, host);
    // Each from an address of its own: the relay keeps an address whose rooms went silent out of
    // later matches, and every match is to meet an abandoned room.
    const std::string address = Format("127.0.3.{0}", 1 + number % 250);
    relay::AbandonedRoom& room = abandoned.emplace_back(relay, address, Matchmaking::RoomFor(host));
    if (room.Open(roomPatience)) {
        ++roomsOpened;
    } else {
        Log::Error(Format("Match {0}: the room to abandon did not open", number));
    }
}

void RelayAttack::StallMaster(int number, const PlayerGameSettings& host) {
    // The settings and the ready report that an honest master sends as its battle loads.
    const auto announce = [host, matchID = Guid::NewGuid()](int actorNumber) {
        return std::vector<RoomCall>{
            Announce(host, actorNumber, matchID),
            {std::string(calls::ReportReady.name), calls::ReportReady.targets,
             calls::ReportReady.Pack(actorNumber)},
        };
    };
    const std::string address = Format("127.0.5.{0}", 1 + number % 250);
    relay::StallingMaster& master =
        stalling.emplace_back(relay, address, Matchmaking::RoomFor(host), announce);
    if (!master.Open(roomPatience)) {
        Log::Error(Format("Match {0}: the stalling master's room did not open", number));
        return;
    }
    ++roomsOpened;
    stallingThreads.emplace_back(
        [&master](const std::stop_token& stop) { master.Run(longestAttack, stop); });
}

void RelayAttack::StallGuest(int number, const PlayerGameSettings& guest) {
    // An honest guest's settings carry no match id: the master makes it.
    const auto announce = [guest](int actorNumber) {
        return std::vector<RoomCall>{Announce(guest, actorNumber, Guid::Empty)};
    };
    const float widest = InterfaceStaticData::gameSettings()->searchRanges.w;
    relay::StallingGuest& client =
        stallingGuests.emplace_back(relay, Format("127.0.6.{0}", 1 + number % 250),
                                    Matchmaking::SearchFor(guest, widest), announce);
    stallingThreads.emplace_back(
        [&client](const std::stop_token& stop) { client.Run(longestAttack, stop); });
}

double RelayAttack::secondStart() const {
    // Each player then opens a room of its own and waits in it, as those who search at different
    // moments do, and the silent opponents have time to find both, or the stalling guest the
    // first.
    const bool isApart = attack == Attack::SilentOpponent || attack == Attack::StallingGuest;
    return isApart ? secondStartApart : 0;
}

void RelayAttack::Write(Json& report) const {
    if (hoard) {
        report["hoardOpenLinks"] = static_cast<int>(hoard->openLinks());
        report["hoardEndedLinks"] = static_cast<int>(hoard->endedLinks());
    }
    if (silent) report["silentJoins"] = silent->roomsJoined();
    if (attack == Attack::AbandonRoom) report["abandonedRooms"] = roomsOpened;
    if (attack == Attack::StallingMaster) {
        report["stallingRooms"] = roomsOpened;
        report["stalledGuests"] =
            static_cast<int>(std::ranges::count_if(stalling, &relay::StallingMaster::wasJoined));
    }
    if (attack == Attack::StallingGuest) {
        report["stallingGuests"] = static_cast<int>(stallingGuests.size());
        report["stalledMasters"] = static_cast<int>(
            std::ranges::count_if(stallingGuests, &relay::StallingGuest::wasJoined));
        report["guestsLeft"] =
            static_cast<int>(std::ranges::count_if(stallingGuests, &relay::StallingGuest::wasLeft));
    }
}

}  // namespace gorath::drive
