#include <algorithm>
#include <list>
#include <thread>

#include "base/Log.h"
#include "base/text/Format.h"
#include "drive/Command.h"
#include "drive/Options.h"
#include "drive/online/OnlineMatch.h"
#include "drive/online/RelayAttack.h"
#include "engine/room/protocol/HostAndPort.h"
#include "engine/storage/UserFolders.h"
#include "relay/ConnectionFlood.h"

namespace gorath::drive {
namespace {

constexpr std::chrono::milliseconds pollInterval(100);

// The flood that `--flood` sends: more requests than the relay has links, from one address.
constexpr std::size_t floodRequests = 4100;
constexpr double floodSeconds = 0.1;
constexpr double floodInterval = 3;
const std::string floodAddress = "127.0.0.2";

/// Bursts of connection requests that are never answered, until it is destroyed or its time is up.
class Flood {
public:
    Flood(const HostAndPort& relay, double seconds)
        : thread(
              [this, relay, seconds](const std::stop_token& stop) { Run(stop, relay, seconds); }) {}

    int bursts() const { return burstCount; }
    bool isOn() const { return !isOver; }

private:
    void Run(const std::stop_token& stop, const HostAndPort& relay, double seconds) {
        const double end = SteadySeconds() + seconds;
        for (double next = SteadySeconds(); !stop.stop_requested() && next < end;
             next += floodInterval) {
            const relay::ConnectionFlood burst(relay, floodAddress, floodRequests, floodSeconds);
            ++burstCount;
            while (!stop.stop_requested() && SteadySeconds() < next + floodInterval)
                std::this_thread::sleep_for(pollInterval);
        }
        isOver = true;
    }

    std::atomic<int> burstCount = 0;
    std::atomic<bool> isOver = false;
    std::jthread thread;
};

/// The figures of all matches.
class Tally {
public:
    explicit Tally(Mishap mishap) : mishap(mishap) {}

    /// True when the match came to its proper end.
    bool Add(const std::vector<Json>& players) {
        ++matches;
        const bool isOneKilled = mishap == Mishap::KillMaster || mishap == Mishap::KillGuest;
        const auto hasWinner = [](const Json& player) {
            return player.Find("winner") && !player.At("winner").isNull();
        };
        bool isAgreed = false;
        if (players.size() == (isOneKilled ? 1 : 2) && std::ranges::all_of(players, hasWinner)) {
            ++finished;
            isAgreed = players.front().At("winner") == players.back().At("winner");
            agreed += isAgreed;
        }
        if (!isAgreed && mishap != Mishap::KillRelay) {
            // What each side reported is what a failure of this command is read from.
            for (const Json& player : players)
                Log::Warning(
                    Format("Match {0} did not end as it should: {1}", matches, player.ToString()));
        }
        for (const Json& player : players) {
            for (const auto& [key, value] : player.AsObject()) {
                if (!value.isNull())
                    sums[key] += value.isBool() ? value.AsBool() : value.AsNumber();
            }
        }
        return isAgreed;
    }

    void Write(Json& report) {
        report["matches"] = matches;
        report["finished"] = finished;
        report["agreed"] = agreed;
        for (const char* key : {"droppedCalls", "pauses", "tookOver", "disconnected", "errors"}) {
            report[key] = static_cast<int>(sums[key]);
        }
        const double seconds = std::max(1.0, sums["seconds"]);
        report["kbitPerPlayer"] = static_cast<float>(sums["bytes"] * 8 / 1000 / seconds);
        report["callsPerPlayerSecond"] = static_cast<float>(sums["calls"] / seconds);

        const bool isAsExpected =
            mishap == Mishap::KillRelay ? sums["disconnected"] == 2 * matches : agreed == matches;
        if (!isAsExpected) Log::Error("Not every match came to its proper end");
    }

private:
    Mishap mishap;
    int matches = 0;
    int finished = 0;
    int agreed = 0;
    std::map<std::string, double> sums;
};

std::uint16_t AwaitPort(ChildProcess& relay) {
    for (; relay.isRunning(); std::this_thread::sleep_for(pollInterval)) {
        if (const auto line = relay.FindLine("Listening on ")) {
            return HostAndPort::Parse(line->substr(line->rfind(' ') + 1)).port;
        }
    }
    throw std::runtime_error("gorath-relay did not start");
}

void PlayOnline(const Arguments& arguments, Json& report) {
    const auto mishap = ParseEnum<Mishap>(Str::Replace(arguments.Text("--mishap"), "-", ""));
    if (!mishap) throw std::runtime_error("--mishap: no such mishap");
    ChildProcess relay("gorath-relay", {"--listen", "127.0.0.1:0"}, UserFolders::Cache() / "relay");
    OnlineMatch::Setup setup{
        .relayPort = AwaitPort(relay),
        .quality = {arguments.Number<double>("--delay") / 1000,
                    arguments.Number<float>("--loss") / 100},
        .mishap = *mishap,
        .seed = arguments.Number<std::uint64_t>("--seed"),
        .health = arguments.Text("--health"),
    };

    const auto attack = ParseEnum<Attack>(Str::Replace(arguments.Text("--attack"), "-", ""));
    if (!attack) throw std::runtime_error("--attack: no such attack");
    RelayAttack hostile(*attack, HostAndPort{"127.0.0.1", setup.relayPort});
    setup.secondStart = hostile.secondStart();
    const std::optional<int> health =
        setup.health.empty() ? std::nullopt : std::optional(Parse<int>(setup.health));

    std::optional<Flood> flood;
    if (arguments.Has("--flood"))
        flood.emplace(HostAndPort{"127.0.0.1", setup.relayPort},
                      arguments.Number<double>("--flood"));

    Tally tally(*mishap);
    /// Each with whether it began while the relay was flooded.
    std::list<std::pair<OnlineMatch, bool>> running;
    int startedInFlood = 0;
    int endedWellInFlood = 0;
    long relayPeakKB = 0;
    const int count = arguments.Number<int>("--count");
    const auto mostAtOnce = arguments.Number<std::size_t>("--at-once");
    for (int started = 0; started < count || !running.empty();
         std::this_thread::sleep_for(pollInterval)) {
        if (started < count && running.size() < mostAtOnce) {
            const bool isInFlood = flood && flood->isOn();
            hostile.BeforeMatch(started + 1, health);
            running.emplace_back(std::piecewise_construct, std::forward_as_tuple(setup, ++started),
                                 std::forward_as_tuple(isInFlood));
            startedInFlood += isInFlood;
        }
        running.remove_if([&](std::pair<OnlineMatch, bool>& each) {
            if (each.first.Advance()) return false;
            endedWellInFlood += tally.Add(each.first.Reports()) && each.second;
            return true;
        });
        const auto isUnderWay = [](const auto& each) { return each.first.isUnderWay(); };
        if (*mishap == Mishap::KillRelay && std::ranges::all_of(running, isUnderWay)) relay.Kill();
        relayPeakKB = std::max(relayPeakKB, relay.memoryKB("VmHWM"));
    }
    tally.Write(report);
    hostile.Write(report);
    if (flood) {
        report["floodBursts"] = flood->bursts();
        report["startedInFlood"] = startedInFlood;
        report["agreedOfThose"] = endedWellInFlood;
        report["relayKB"] = relay.memoryKB("VmRSS");
        report["relayPeakKB"] = relayPeakKB;
    }
}

const bool isRegistered = Register(Command{
    "online",
    "Play matches between pairs of game processes through a relay, side by side and in real time",
    {
        {"--seed", "Chooses the heroes, the play and what is lost", "1", Values::Seed()},
        {"--count", "How many matches to play", "1", Values::Whole(1)},
        {"--at-once", "How many matches to play at the same time at most", "20", Values::Whole(1)},
        {"--health", "Of both villages; by default a new player's", "", Values::Whole(1)},
        {"--delay", "Milliseconds that each datagram takes, each way", "0",
         Values::Number(0, maxDelayMilliseconds)},
        {"--loss", "The percentage of datagrams that are lost", "0", Values::Number(0, 100)},
        {"--mishap", "Ten seconds into each battle: kill-master, kill-guest, outage or kill-relay",
         "none", Values::OneOf({"none", "kill-master", "kill-guest", "outage", "kill-relay"})},
        {"--flood",
         "Seconds for which to flood the relay from 127.0.0.2 as the matches are played: 4,100 "
         "connection requests that are never answered, in 0.1 s, every 3 s",
         "", Values::Number(0, maxSeconds, false)},
        {"--attack",
         "Hostile clients on the relay throughout: hold-links (72 addresses that each hold 64 "
         "links "
         "outside any room), abandon-room (a room that fits each pair, left silent once joined), "
         "silent-opponent (4 links that join every waiting room and say nothing), "
         "stalling-master (a room that fits each pair, whose master announces itself once joined "
         "but never starts the match) or stalling-guest (a client for each pair that joins the "
         "first one's room and announces itself, but never reports ready)",
         "none",
         Values::OneOf({"none", "hold-links", "abandon-room", "silent-opponent", "stalling-master",
                        "stalling-guest"})},
    },
    PlayOnline,
});

}  // namespace
}  // namespace gorath::drive
