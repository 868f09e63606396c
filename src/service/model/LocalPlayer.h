#pragma once

#include "base/OrderedMap.h"
#include "base/time/DateTime.h"
#include "gamedata/heroes/GorathData.h"
#include "gamedata/heroes/GorathSelection.h"
#include "gamedata/meta/Claimables.h"
#include "gamedata/meta/LevelUpData.h"
#include "gamedata/meta/MetaConstants.h"
#include "gamedata/units/AncientUnit.h"
#include "service/model/AI.h"
#include "service/model/AncientUnitSelection.h"
#include "service/model/DailyChallenge.h"
#include "service/model/LeaderBoard.h"
#include "service/model/Tournament.h"
#include "service/rewards/Rewards.h"

#include <memory>
#include <set>
#include <string>

namespace gorath {

/// All that the menus show of the local player. Each reply of the service is made into a new one.
struct LocalPlayer : AI {
    using ExperienceType = gorath::ExperienceType;
    using OneTimeClaim = gorath::OneTimeClaim;

    static constexpr auto ConsumableTypes = allConsumables;
    static constexpr auto GameCurrencyTypes = allCurrencies;
    static constexpr auto UpgradeablesTypes = allUpgradeables;
    static constexpr auto ExperienceTypes = allExperienceTypes;

    /// Takes into `player1` what only the client knows of `player2`: its pending rewards are added,
    /// its seen tips joined and its losing streak taken. Returns `player1`; `player2` is unchanged.
    friend LocalPlayer& operator+(LocalPlayer& player1, const LocalPlayer& player2);

    int BattlePoints = 0;
    int TutorialMatches = 0;
    bool TutorialCompleted = false;
    int TotalMatchesPlayed = 0;
    bool WonLastGame = false;
    int SkillUnlockedSoFar = 0;
    bool MadeAnyInAppPurhcase = false;
    int CurrentWinStreak = 0;
    std::string PlayerId;
    int ZoneId = 0;
    std::set<std::string> OneTimeClaimables;
    /// The same object as that hero's entry in `OwnedGoraths`; never null.
    std::shared_ptr<GorathSelection> SelectedGorath = std::make_shared<GorathSelection>();
    /// In these two tables each value keeps its own key alive.
    OrderedMap<const AncientUnit*, AncientUnitSelection> AncientUnitSelections;
    OrderedMap<const GorathData*, std::shared_ptr<GorathSelection>> OwnedGoraths;
    OrderedMap<GameCurrencyConstants, int> currency = EntryPerKind<int>(allCurrencies);
    OrderedMap<ConsumableConstants, int> Consumables = EntryPerKind<int>(allConsumables);
    gorath::Rewards Rewards;
    gorath::Tournament Tournament;
    LeaderBoard GlobalLeaderBoard;
    LeaderBoard LocalLeaderBoard;
    gorath::DailyChallenge DailyChallenge;
    std::set<std::string> TipsSeen;
    /// The local time before which no new match may start.
    DateTime CurrentlyPlaying;
    PlayerLevels levels = EntryPerKind<LevelUpData>(allExperienceTypes);
    /// The tier bought, and the highest that may be bought.
    OrderedMap<UpgradeablesConstants, int> CurrentUpgradeValues =
        EntryPerKind<int>(allUpgradeables);
    OrderedMap<UpgradeablesConstants, int> MaximumUpgradeValues =
        EntryPerKind<int>(allUpgradeables);
    /// Whether this player is in each A/B test.
    OrderedMap<std::string, bool> abTests;
    /// Counted by the client, for this run only.
    int LostStreak = 0;
    float AIDifficulty = 0;
};

}  // namespace gorath
