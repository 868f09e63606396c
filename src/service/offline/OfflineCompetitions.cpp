// The made-up rivals of tournaments and leaderboards, and the daily challenge.
#include <algorithm>
#include <functional>
#include <utility>

#include "base/math/Math.h"
#include "gamedata/GameData.h"
#include "platform/country/CountryData.h"
#include "service/offline/OfflineRules.h"

namespace gorath {
namespace {

using ChallengeState = dto::Common::DailyChallengeRewardStateType;
using Participant = dto::Common::TournamentParticipant;
using ParticipantType = dto::Common::TournamentParticipantType;

// The player's entry makes the board one longer, and the response drops the last place, so 200 + 1
// - 1 = 200 entries are sent.
constexpr int leaderBoardRivals = 200;
// With the player's own entry a tournament has 15 participants, enough to fill all five ranks of
// RankAt.
constexpr int tournamentRivals = 14;
constexpr int tournamentHours = 10;
constexpr int challengeMinutes = 10;

bool IsThePlayer(const Participant& participant) {
    return participant.TournamentParticipantType == ParticipantType::ActivePlayer;
}

// Needs a tournament that holds the player's entry, as CreateTournament leaves it, because the
// search result is dereferenced straight away.
Participant& OwnEntry(dto::Common::Tournament& tournament) {
    return *std::ranges::find_if(tournament.Participants, IsThePlayer);
}

/// The podium has a rank for each place, the rest of the top ten share one, and so do all others.
int RankAt(int position) {
    // Positions count from zero: 0, 1 and 2 keep their own rank, 3 to 9 give rank 3, and 10
    // onwards give rank 4.
    return position < 10 ? std::min(position, 3) : 4;
}

}  // namespace

// Drawn names are not compared with earlier ones, so two rivals may share a name; do not use it as
// a key.
std::string OfflineRules::DrawName() {
    return "Player " + std::to_string(random.Range(0, 10000));
}

OfflineRules::GeneratedLevels OfflineRules::DrawLevels() {
    // About half of them are past the last level.
    const auto& track = meta().LevelsContent.levelUps;
    const auto& paragons = meta().LevelsContent.paragons;
    // Without this return an empty track would make lastRow -1 and the lookup below would index an
    // empty list.
    if (track.empty()) return {};
    const int lastRow = static_cast<int>(track.size()) - 1;
    // With 51 rows lastRow is 50 and the draw goes up to 100. A draw of 30 takes row 30 and no
    // paragon experience; a draw of 70 takes row 50 and 20 times the experience a paragon needs.
    const int level = random.Range(0, 2 * lastRow);
    return {.Experience = track[std::min(level, lastRow)].experienceNeeded,
            .ParagonExperience = std::max(level - lastRow, 0) * paragons.experienceNeeded};
}

// A starting rating of 1200 gives rivals between 600 and 2400.
int OfflineRules::DrawRating() {
    const int startingRating = general().StartingRatingPoint;
    return random.Range(startingRating / 2, startingRating * 2);
}

// On the local board all rivals share the player's country; on the global one each rival draws its
// own.
void OfflineRules::RefreshLeaderBoards() {
    GenerateLeaderBoard(globalLeaderBoard, std::nullopt);
    GenerateLeaderBoard(localLeaderBoard, player.Country);
}

// Rivals are made up once per board and then kept. Later calls just bring the player's entry up to
// date, so the rivals do not change between two looks at the board.
void OfflineRules::GenerateLeaderBoard(OfflineLeaderBoard& leaderboard,
                                       const std::optional<std::string>& country) {
    if (!leaderboard.exists()) {
        std::vector<OfflineLeaderBoard::Entry> rivals(leaderBoardRivals);
        // Each rival's draws come in this order: levels, name, country, rating.
        for (OfflineLeaderBoard::Entry& rival : rivals) {
            // Drawn first though stored last: moving this down would hand the same random sequence
            // to different fields.
            const GeneratedLevels levels = DrawLevels();
            rival.Name = DrawName();
            rival.Country =
                country ? *country : Draw(CountryData::getListOfCountries()).countryCode;
            rival.RatingPoints = DrawRating();
            rival.Experience = levels.Experience;
            rival.ParagonExperience = levels.ParagonExperience;
        }
        leaderboard = {player.Country, std::move(rivals)};
    }
    leaderboard.Update(player);
}

void OfflineRules::GenerateTournament() {
    if (isInTutorial()) return;
    if (!player.Tournament) CreateTournament();

    // This reference points into the participants and must not be used after the sort below, which
    // moves the entries about.
    Participant& own = OwnEntry(*player.Tournament);
    own.BattlePoints = player.BattlePoints;
    own.Rating = player.Rating;
    own.Name = player.Name;

    std::vector<Participant>& standings = player.Tournament->Participants;
    // Sorts by battle points, highest first, and puts the player ahead on a tie: a player with 5
    // points stands before the rivals with 5.
    std::ranges::stable_sort(standings, std::greater(), [](const Participant& entry) {
        return std::pair(entry.BattlePoints, IsThePlayer(entry));
    });
    for (int i = 0; i < std::ssize(standings); ++i) standings[i].Rank = RankAt(i);
}

void OfflineRules::CreateTournament() {
    dto::Common::Tournament tournament{.Finish = Now().AddHours(tournamentHours)};
    // Each rival's draws come in this order: levels, battle points, name, rating.
    for (int i = 0; i < tournamentRivals; ++i) {
        Participant& rival = tournament.Participants.emplace_back();
        const GeneratedLevels levels = DrawLevels();
        rival.BattlePoints = random.Range(0, 10);
        rival.TournamentParticipantType = ParticipantType::Random;
        rival.Name = DrawName();
        rival.Rating = DrawRating();
        rival.Experience = levels.Experience;
        rival.ParagonExperience = levels.ParagonExperience;
    }
    // Battle points, rating and name are left out here because GenerateTournament fills them in on
    // every refresh, including the one that creates the tournament.
    tournament.Participants.push_back({.TournamentParticipantType = ParticipantType::ActivePlayer,
                                       .Experience = player.Experience,
                                       .ParagonExperience = player.ParagonExperience});
    // Must be stored before the next call, which works on player.Tournament and returns at once if
    // there is none.
    player.Tournament = std::move(tournament);
    UpdateTournamentWithFacebookFriends();
}

// The ids are kept as well as applied, so that tournaments created later can draw on them too.
void OfflineRules::UpdateFacebookFriends(std::vector<std::string> ids) {
    FacebookfriendIds = std::move(ids);
    UpdateTournamentWithFacebookFriends();
}

void OfflineRules::UpdateTournamentWithFacebookFriends() {
    if (!player.Tournament) return;
    // A copy, since ids are removed as they are used and the full list is needed again for the
    // next tournament.
    std::vector<std::string> pool = FacebookfriendIds;
    for (Participant& rival : player.Tournament->Participants) {
        if (IsThePlayer(rival)) {
            rival.FacebookId = yourFbId;
            continue;
        }
        // An empty pool is tested first, so no random number is spent once the friends have run
        // out.
        if (pool.empty() || random.Range(0, 3) != 0) continue;
        rival.TournamentParticipantType = ParticipantType::Friend;
        rival.FacebookId = Draw(pool);
        // Takes the drawn id out of the pool, so that the same entry cannot be given to two rivals
        // in one pass.
        pool.erase(std::ranges::find(pool, rival.FacebookId));
    }
}

// Pays out and drops a tournament whose finish has passed. The rank is the one left by the last
// GenerateTournament; nothing is sorted again here.
void OfflineRules::VailidateIfTournamentFinished() {
    if (!player.Tournament || player.Tournament->Finish >= Now()) return;

    const int rank = OwnEntry(*player.Tournament).Rank;
    // Design data without tournament ranks pays nothing, rather than taking a rank modulo zero.
    if (const auto& ranks = meta().TournamentRanks; !ranks.empty()) {
        // The modulo keeps the index inside a shorter prize list: with three rows, rank 4 is paid
        // from row 1.
        auto prizes = GameData::ConvertRewardsToServerSettings(ranks[rank % ranks.size()].rewards);
        if (!prizes.empty())
            prizes.insert(prizes.begin(),
                          {.type = dto::Common::RewardType::TournamentRank, .amount = rank});
        AddRewards(player.Rewards.Tournament, prizes);
    }
    // The points start again from zero even when nothing was paid, and with the tournament gone
    // the next GenerateTournament creates a new one.
    player.BattlePoints = 0;
    player.Tournament.reset();
}

void OfflineRules::GenerateDailyChallenge() {
    if (isInTutorial()) {
        player.DailyChallengeEnd = DateTime::MaxValue;
        player.DailyChallengeReward = ChallengeState::Unavailable;
        return;
    }
    const DateTime now = Now();
    // The tutorial leaves the end at the latest time there is, which no clock passes: the first
    // refresh after it starts a challenge, or the player would never have one again.
    const bool isFirst = player.DailyChallengeEnd == DateTime::MaxValue;
    if (!isFirst && now <= player.DailyChallengeEnd) return;

    // Has to be read before the state is reset below. A claimed challenge of tier 3 leads to tier
    // 4, while one left unclaimed leads back to tier 1.
    const bool wasClaimed = player.DailyChallengeReward == ChallengeState::Claimed;
    player.DailyChallengeEnd = now.AddMinutes(challengeMinutes);
    player.DailyChallengeTier = wasClaimed ? player.DailyChallengeTier + 1 : 1;
    player.DailyChallengeReward = ChallengeState::Unavailable;
}

void OfflineRules::ClaimDailyChallengeReward(bool withVideo) {
    if (player.DailyChallengeReward == ChallengeState::Available) {
        const DailyChallengeRewardData& design = meta().dailyChallengeReward;
        const float multiplier = withVideo ? design.VideoWatchedMultiplier : 1;
        auto rewards = GameData::ConvertRewardsToServerSettings(design.Rewards);
        for (RewardData& reward : rewards) {
            // The bonus is added to every reward before multiplying: 100 with a bonus of 10 and a
            // multiplier of 2 becomes 220.
            reward.amount =
                Math::ToInt(static_cast<float>(reward.amount + facebookBonus) * multiplier);
        }
        AddRewards(player.Rewards.DailyChallenge, rewards);
        player.DailyChallengeReward = ChallengeState::Claimed;
    }
    // Comes after the claim is recorded, so that a challenge already past its end is followed by
    // the next tier and not by the first.
    GenerateDailyChallenge();
}

}  // namespace gorath
