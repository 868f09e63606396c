#pragma once

#include "base/OrderedMap.h"
#include "base/reflect/Fields.h"
#include "base/time/DateTime.h"
#include "service/records/Rewards.h"
#include "service/records/Tournament.h"
#include "service/records/WireEnums.h"

#include <optional>
#include <string>
#include <vector>

namespace gorath::dto::Common {

/// An owned skin.
struct Skin {
    static void Describe(Fields<Skin>& fields);

    int Progress = 0;
    bool IslandMasteryUnlocked = false;
    int TokensToUnlockMastery = 0;
};

/// An owned hero. Skins go by combined skin id.
struct Gorath {
    static void Describe(Fields<Gorath>& fields);

    int GorathType = 0;
    /// By row, from 0.
    OrderedMap<int, SkillType> SkillTree;
    std::vector<int> DeselectedUnits;
    std::vector<int> DeselectedSpells;
    OrderedMap<int, Skin> Skins;
    int SelectedSkin = 0;
};

struct AncientUnitData {
    static void Describe(Fields<AncientUnitData>& fields);

    int AncientTokens = 0;
    /// 0 until the first upgrade unlocks the unit.
    int UpgradeLevel = 0;
};

/// The whole player, with which the service answers nearly every request. Times are UTC.
struct PlayerResponse {
    static void Describe(Fields<PlayerResponse>& fields);

    int Experience = 0;
    int ParagonExperience = 0;
    OrderedMap<CurrencyType, int> Wallet;
    int ManaCharges = 0;
    int PowerCharges = 0;
    std::optional<DateTime> CurrentlyPlaying;
    std::optional<int> AncientUnitSelected;
    int GorathSelected = 0;
    OrderedMap<int, Gorath> Goraths;
    int DailyChallengeTier = 0;
    DailyChallengeRewardStateType DailyChallengeReward{};
    DateTime DailyChallengeEnd;
    /// Granted with this reply, and already counted in the other fields.
    dto::Common::Rewards Rewards;
    std::optional<dto::Common::Tournament> Tournament;
    int NumberOfGamesPlayed = 0;
    int Rating = 0;
    int SkillsUnlocked = 0;
    std::vector<std::string> OneTimeClaimables;
    int GamesWithExperienceBooster = 0;
    int GamesWithBattlePointBooster = 0;
    std::vector<std::string> TipsSeen;
    int BattlePoints = 0;
    std::string Name;
    std::string Country;
    OrderedMap<UpgradeType, int> CurrentUpgradeLevels;
    OrderedMap<UpgradeType, int> MaximumUpgradeLevels;
    float ArtificialIntelligenceLevel = 0;
    DateTime LastVideoAdSeen;
    std::optional<DateTime> BlockedFromStartingNewGameUntil;
    bool WonLastGame = false;
    int TutorialStep = 0;
    bool MadeAnyInAppPurchase = false;
    int CurrentWinStreak = 0;
    std::string PlayerId;
    int ZoneId = 0;
    /// By unit id.
    OrderedMap<int, AncientUnitData> AncientUnits;
};

}  // namespace gorath::dto::Common
