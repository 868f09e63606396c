/*
 * Registers the match command, which plays a number of matches in the stepped scene and writes
 * their figures into a JSON report. PlayMatches sets up the world, the design data and the texts,
 * then either hands over to PlayNewcomer, which leads a new player through a career, or pits the
 * computer against itself over the pairs from Pairings. In both loops a fresh Stepper drives each
 * ComputerMatch and takes the pictures, and the outcome goes to a tally, Scoreboard or
 * NewcomerTally, that leaves out unfinished matches. A CallDigest lives through the whole loop and
 * is written at the end.
 */
#include <fmt/format.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

#include "base/text/Str.h"
#include "drive/Command.h"
#include "drive/Options.h"
#include "drive/match/CallDigest.h"
#include "drive/match/Career.h"
#include "drive/match/ComputerMatch.h"
#include "drive/match/Newcomer.h"
#include "engine/host/SteppedHost.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "foundation/text/Strings.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/StaticDataManager.h"

namespace gorath::drive {
namespace {

/// The step of the physics, below which pictures could come no closer together.
constexpr double frameSeconds = 0.02;

/// By then the caches and pools of a run have filled.
constexpr int warmUpMatches = 5;

// The second field of statm counts resident pages; the first has to be read to get past it. With
// pages of 4096 bytes, 25600 of them make 100 MiB.
double ResidentMiB() {
    long size = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// The name is compared without regard to case, the id as its exact text, so 07 does not find hero
// 7. The design data must have been read.
int HeroID(const std::string& nameOrID) {
    for (const auto& hero : InterfaceStaticData::goraths()) {
        if (Str::ToLower(hero->referenceName) == Str::ToLower(nameOrID) ||
            std::to_string(hero->ID) == nameOrID) {
            return hero->ID;
        }
    }
    throw std::runtime_error("--heroes: there is no hero " + nameOrID);
}

/// The form of `--heroes`; whether there are such heroes is known once the design data is read.
std::optional<std::string> HeroPair(const std::string& value) {
    const auto names = Str::Split(value, ",");
    if (names.size() == 2 && !Str::Trim(names[0]).empty() && !Str::Trim(names[1]).empty())
        return std::nullopt;
    return "expected two names or ids, as in Giant,Ent, not \"" + value.substr(0, 60) + '"';
}

/// Options that the others would leave without effect, and pictures that would never be taken.
std::optional<std::string> CheckTogether(const Arguments& arguments) {
    const bool isNewcomer = arguments.Text("--policy") == "newcomer";
    if (arguments.given.contains("--career") && !isNewcomer)
        return "--career: only for --policy newcomer, whose players have careers";
    if (arguments.given.contains("--heroes") && isNewcomer)
        return "--heroes: not for --policy newcomer, whose hero is a new player's and whose "
               "opponent's is drawn";
    for (const char* picturing : {"--every", "--from", "--until"}) {
        // `given` is asked rather than the value, because --every and --until have defaults and so
        // a value even when nobody typed them.
        if (arguments.given.contains(picturing) && !arguments.Has("--shots"))
            return std::string(picturing) + ": only with --shots, a folder for the pictures";
    }
    if (!arguments.Has("--shots")) return std::nullopt;
    // The first picture is due at --every when --from is left out.
    const std::string first = arguments.Has("--from") ? "--from" : "--every";
    // With --every 15 and --until 10 the first picture would be due at 15, so the run is refused;
    // equal times pass, as the Stepper still takes a picture due exactly at --until.
    if (arguments.Number<double>(first) <= arguments.Number<double>("--until")) return std::nullopt;
    return (arguments.Has("--from") ? "--from" : "--until") +
           std::string(": the first picture, at ") + arguments.Text(first) +
           " s, would come after --until, " + arguments.Text("--until") +
           " s, so there would be none";
}

/// The pairs to play in turn: the one that was asked for, or each hero against every other.
std::vector<std::pair<int, int>> Pairings(const Arguments& arguments) {
    if (arguments.Has("--heroes")) {
        const auto names = Str::Split(arguments.Text("--heroes"), ",");
        if (names.size() != 2) throw std::runtime_error("--heroes: expected two, as in Giant,Ent");
        return {{HeroID(std::string(names[0])), HeroID(std::string(names[1]))}};
    }
    const std::vector<GorathData*> heroes = InterfaceStaticData::GetAllGorathData(false);
    std::vector<std::pair<int, int>> pairs;
    // Each round pairs every hero with the one `gap` places further on, wrapping round. Heroes A,
    // B and C give AB, BC, CA, then AC, BA, CB: each pair comes up with the sides both ways, and a
    // hero sits once on each side in a round.
    for (std::size_t gap = 1; gap < heroes.size(); ++gap) {
        for (std::size_t i = 0; i < heroes.size(); ++i) {
            pairs.emplace_back(heroes[i]->ID, heroes[(i + gap) % heroes.size()]->ID);
        }
    }
    return pairs;
}

/// The figures of the matches that came to an end.
class Scoreboard {
public:
    void Add(std::pair<int, int> heroes, const ComputerMatch::Outcome& outcome) {
        if (!outcome.winningHero) return;
        lengths.push_back(outcome.seconds);
        // Both heroes have played but one has won. A hero against itself gets two played and one
        // won, a rate of 0.5.
        ++records[heroes.first].played;
        ++records[heroes.second].played;
        ++records[*outcome.winningHero].won;
    }

    void Write(Json& report) {
        std::ranges::sort(lengths);
        report["finished"] = lengths.size();
        // For an even number this is the upper of the two middle values: of 100 and 200 s it gives
        // 200.
        report["medianSeconds"] =
            lengths.empty() ? 0.0f : static_cast<float>(lengths[lengths.size() / 2]);
        Json& rates = report["winRateByHero"] = Json::Object{};
        for (const auto& [gorathID, record] : records) {
            rates[InterfaceStaticData::GetGorathData(gorathID)->referenceName] =
                record.won / record.played;
        }
    }

private:
    struct Record {
        float played = 0;
        float won = 0;
    };

    std::vector<double> lengths;
    std::map<int, Record> records;
};

/// What became of a newcomer's matches, by their place in the player's career and by the level at
/// which they were played.
class NewcomerTally {
public:
    void Add(int place, int shownLevel, const Career::Match& match,
             const ComputerMatch::Outcome& outcome) {
        if (!outcome.results) return;
        const PlayerResult& local = *outcome.results->local;
        const bool hasWon = local.gameStateType == PlayerResult::GameStateType::Win;
        lengths.push_back(outcome.seconds);
        Record& byPlace = places[place];
        Record& byLevel = levels[shownLevel];
        // The three records share one update, so the sums over the places and over the levels each
        // equal the total. The references stay good because a std::map does not move its entries.
        for (Record* record : {&total, &byPlace, &byLevel}) {
            ++record->played;
            record->won += hasWon ? 1 : 0;
            record->difficulty += match.local.matchingAIDifficulty;
        }
        cardsPlayed += local.orbsUsedCount;
        chargesUsed += local.gorathPowerUsed + local.manaChargeUsed;
        ++kinds[KindName(match.kind)];
    }

    void Write(Json& report) const {
        std::vector<double> sorted = lengths;
        std::ranges::sort(sorted);
        report["finished"] = total.played;
        report["won"] = total.won;
        report["medianSeconds"] =
            sorted.empty() ? 0.0f : static_cast<float>(sorted[sorted.size() / 2]);
        report["cardsPlayed"] = cardsPlayed;
        report["chargesUsed"] = chargesUsed;
        Json& byKind = report["matchesByKind"] = Json::Object{};
        for (const auto& [name, count] : kinds) byKind[name] = count;
        WriteRecords(report["byMatch"], places);
        WriteRecords(report["byLevel"], levels);
    }

private:
    struct Record {
        int played = 0;
        int won = 0;
        /// Summed, to be averaged.
        double difficulty = 0;
    };

    static const char* KindName(MatchKind kind) {
        switch (kind) {
            case MatchKind::Tutorial: return "tutorial";
            case MatchKind::PostTutorial: return "afterTutorial";
            case MatchKind::GuaranteedComputer: return "streakBreaker";
            case MatchKind::Online: return "search";
        }
        return "";
    }

    static void WriteRecords(Json& into, const std::map<int, Record>& records) {
        into = Json::Object{};
        for (const auto& [key, record] : records) {
            Json& entry = into[std::to_string(key)] = Json::Object{};
            entry["played"] = record.played;
            entry["won"] = record.won;
            // Add raises `played` whenever it creates a record, so this does not divide by zero.
            // Difficulties 0.2 and 0.4 over two matches are written as 0.3.
            entry["difficulty"] = static_cast<float>(record.difficulty / record.played);
        }
    }

    Record total;
    std::map<int, Record> places;
    std::map<int, Record> levels;
    std::map<std::string, int> kinds;
    std::vector<double> lengths;
    int cardsPlayed = 0;
    int chargesUsed = 0;
};

/// Steps one frame of match `number`, saving a picture into `folder` at set times.
Action<> Stepper(SteppedHost& host, const Arguments& arguments, int number) {
    const std::filesystem::path folder = arguments.Text("--shots");
    if (folder.empty()) return [&host] { host.Step(); };
    const auto every = arguments.Number<float>("--every");
    const auto first = arguments.Has("--from") ? arguments.Number<float>("--from") : every;
    const auto last = arguments.Number<float>("--until");
    // The clock starts when the stepper is made, before the match is set up, so the wait for the
    // players counts too. `due` is kept between calls, hence mutable.
    return [&host, folder, number, every, last, start = Time::realtimeSinceStartup(),
            due = first]() mutable {
        host.Step();
        // With --every 15 and no --from, pictures come at 15, 30, 45 and so on. One call saves at
        // most one, in the first frame that reaches `due`, and the file bears the due time, padded
        // with zeros: match1-015.0s.png.
        if (Time::realtimeSinceStartup() - start < due || due > last) return;
        host.SaveScreenshot(folder / fmt::format("match{}-{:05.1f}s.png", number, due));
        due += every;
    };
}

/// A new player against the computer, match after match, as the menus would lead them.
void PlayNewcomer(SteppedHost& host, const Arguments& arguments, Json& report) {
    const int count = arguments.Number<int>("--count");
    const int careerLength = arguments.Has("--career") ? arguments.Number<int>("--career") : count;
    if (careerLength < 1) throw std::runtime_error("--career: at least one match");
    const auto health =
        arguments.Has("--health") ? std::optional(arguments.Number<int>("--health")) : std::nullopt;

    const CallDigest digest;
    Career career([&host] { host.Step(); });
    NewcomerTally tally;
    for (int number = 1; number <= count; ++number) {
        // With a career of 3, matches 1 to 7 have places 1, 2, 3, 1, 2, 3, 1, so matches 1, 4 and
        // 7 begin a new player. Without --career the length is the count, and only the first does.
        const int place = (number - 1) % careerLength + 1;
        if (place == 1) career.StartOver();
        Career::Match match = career.Next();
        if (health) match.local.startingHealth = match.remote.startingHealth = *health;
        ComputerMatch played(Stepper(host, arguments, number));
        const ComputerMatch::Outcome outcome = played.Play(match.local, match.remote, SeatNewcomer);
        // Sent in before the next match is set up, so that its rewards can count there; a match
        // without results is not sent in.
        if (outcome.results) career.Finish(*outcome.results);
        // The level is the one from before Finish, so a level gained by this match counts from the
        // next.
        tally.Add(place, match.shownLevel, match, outcome);
    }
    report["matches"] = count;
    tally.Write(report);
    report["digest"] = digest.ToString();
}

void PlayMatches(const Arguments& arguments, Json& report) {
    World world(arguments.Number<std::uint64_t>("--seed"));
    SteppedHost host(world);
    // Has to come before Pairings, HeroID and DrawPlayer, which look heroes up in the design data.
    StaticDataManager::instance()->Init(StaticDataManager::ReadBuiltIn());
    Strings::Init();
    Strings::SetLanguage(Strings::DefaultLanguage());

    const std::string policy = arguments.Text("--policy");
    if (policy == "newcomer") return PlayNewcomer(host, arguments, report);
    if (policy != "computer") throw std::runtime_error("--policy: computer or newcomer");

    const int count = arguments.Number<int>("--count");
    const auto health =
        arguments.Has("--health") ? std::optional(arguments.Number<int>("--health")) : std::nullopt;
    const std::vector<std::pair<int, int>> pairings = Pairings(arguments);
    const CallDigest digest;
    Scoreboard scores;
    std::optional<double> warmMiB;

    const auto began = std::chrono::steady_clock::now();
    for (int number = 1; number <= count; ++number) {
        // Starts over once the pairs run out: with six, match 7 plays the first again.
        const auto heroes = pairings.at((number - 1) % pairings.size());
        // The local side is drawn in a statement of its own. As two arguments of one call, the
        // draws could run in either order, and a seed might not give the same matches everywhere.
        const PlayerGameSettings local = DrawPlayer(heroes.first, health);
        ComputerMatch match(Stepper(host, arguments, number));
        scores.Add(heroes, match.Play(local, DrawPlayer(heroes.second, health)));
        // With fewer than five matches this stays empty and the growth is reported as 0.
        if (number == warmUpMatches) warmMiB = ResidentMiB();
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - began;

    report["matches"] = count;
    scores.Write(report);
    report["digest"] = digest.ToString();
    // Engine seconds per real second: 3600 s of play in 60 s of waiting give 60.
    report["speedup"] = static_cast<float>(Time::realtimeSinceStartup() / wall.count());
    report["rssGrowthMiB"] = static_cast<float>(warmMiB ? ResidentMiB() - *warmMiB : 0);
}

// The constant exists for its initialiser, which registers the command as the program starts, with
// PlayMatches to run it and CheckTogether to check the options against one another.
const bool isRegistered = Register(Command{
    "match",
    "Play whole matches against the computer, in the real scene, undrawn",
    {
        {"--seed", "The same seed gives the same matches", "1", Values::Seed()},
        {"--count", "How many matches to play", "1", Values::Whole(1)},
        {"--policy",
         "Who plays the local side: computer, or newcomer (a new player just past the tutorial, "
         "who plays a card every few seconds, the cheapest, on a random lane, and never a potion "
         "or the hero power, against opponents chosen as the menus choose them)",
         "computer", Values::OneOf({"computer", "newcomer"})},
        {"--career", "For a newcomer: begin again with a new player every that many matches", "",
         Values::Whole(1)},
        {"--heroes",
         "Two names or ids, as in Giant,Ent; by default every pairing in turn (not for a "
         "newcomer, whose hero is a new player's and whose opponent's is drawn)",
         "", HeroPair},
        {"--health", "Of both villages; by default a new player's", "", Values::Whole(1)},
        {"--shots", "A folder to save pictures into", "", Values::FolderToWriteIn()},
        {"--every", "Seconds between two pictures, at least a frame's", "15",
         Values::Number(frameSeconds, maxSeconds)},
        {"--from", "The second of the first picture", "", Values::Number(0, maxSeconds)},
        {"--until", "The second after which there are no more", "3600",
         Values::Number(0, maxSeconds)},
    },
    PlayMatches,
    CheckTogether,
});

}  // namespace
}  // namespace gorath::drive
