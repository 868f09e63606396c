/*
 * Describes the player as a tree of records: PlayerResponse holds Gorath entries, which hold Skin
 * entries, and a separate map of AncientUnitData. Each level lists just its own members by
 * pointer, so a new member of a nested record is added in that record's Describe and not in the
 * one for PlayerResponse. Some values are plain and others optional, and a reader must keep the
 * two apart: 0 is a value, an empty optional is none.
 */
#include "service/records/PlayerResponse.h"

namespace gorath::dto::Common {

void Skin::Describe(Fields<Skin>& fields) {
    fields.Add("Progress", &Skin::Progress);
    fields.Add("IslandMasteryUnlocked", &Skin::IslandMasteryUnlocked);
    fields.Add("TokensToUnlockMastery", &Skin::TokensToUnlockMastery);
}

void Gorath::Describe(Fields<Gorath>& fields) {
    // The hero record carries its own type, so it still identifies itself once taken out of the
    // Goraths map.
    fields.Add("GorathType", &Gorath::GorathType);
    fields.Add("SkillTree", &Gorath::SkillTree);
    fields.Add("DeselectedUnits", &Gorath::DeselectedUnits);
    fields.Add("DeselectedSpells", &Gorath::DeselectedSpells);
    fields.Add("Skins", &Gorath::Skins);
    fields.Add("SelectedSkin", &Gorath::SelectedSkin);
}

void AncientUnitData::Describe(Fields<AncientUnitData>& fields) {
    fields.Add("AncientTokens", &AncientUnitData::AncientTokens);
    fields.Add("UpgradeLevel", &AncientUnitData::UpgradeLevel);
}

void PlayerResponse::Describe(Fields<PlayerResponse>& fields) {
    fields.Add("Experience", &PlayerResponse::Experience);
    fields.Add("ParagonExperience", &PlayerResponse::ParagonExperience);
    fields.Add("Wallet", &PlayerResponse::Wallet);
    fields.Add("ManaCharges", &PlayerResponse::ManaCharges);
    fields.Add("PowerCharges", &PlayerResponse::PowerCharges);
    // Holds an optional time, not a flag, so a reader tests whether it is set.
    fields.Add("CurrentlyPlaying", &PlayerResponse::CurrentlyPlaying);
    // Optional, while GorathSelected is a plain int: the unit can be absent, but the hero field
    // always has a number.
    fields.Add("AncientUnitSelected", &PlayerResponse::AncientUnitSelected);
    fields.Add("GorathSelected", &PlayerResponse::GorathSelected);
    fields.Add("Goraths", &PlayerResponse::Goraths);
    fields.Add("DailyChallengeTier", &PlayerResponse::DailyChallengeTier);
    fields.Add("DailyChallengeReward", &PlayerResponse::DailyChallengeReward);
    fields.Add("DailyChallengeEnd", &PlayerResponse::DailyChallengeEnd);
    // A wallet that shows 150 after a grant of 50 already contains it; adding the reward again
    // would show 200.
    fields.Add("Rewards", &PlayerResponse::Rewards);
    fields.Add("Tournament", &PlayerResponse::Tournament);
    fields.Add("NumberOfGamesPlayed", &PlayerResponse::NumberOfGamesPlayed);
    fields.Add("Rating", &PlayerResponse::Rating);
    fields.Add("SkillsUnlocked", &PlayerResponse::SkillsUnlocked);
    fields.Add("OneTimeClaimables", &PlayerResponse::OneTimeClaimables);
    fields.Add("GamesWithExperienceBooster", &PlayerResponse::GamesWithExperienceBooster);
    fields.Add("GamesWithBattlePointBooster", &PlayerResponse::GamesWithBattlePointBooster);
    fields.Add("TipsSeen", &PlayerResponse::TipsSeen);
    fields.Add("BattlePoints", &PlayerResponse::BattlePoints);
    fields.Add("Name", &PlayerResponse::Name);
    fields.Add("Country", &PlayerResponse::Country);
    fields.Add("CurrentUpgradeLevels", &PlayerResponse::CurrentUpgradeLevels);
    // A map apart from the current levels but with the same key type, so comparing the two takes a
    // lookup in both.
    fields.Add("MaximumUpgradeLevels", &PlayerResponse::MaximumUpgradeLevels);
    fields.Add("ArtificialIntelligenceLevel", &PlayerResponse::ArtificialIntelligenceLevel);
    fields.Add("LastVideoAdSeen", &PlayerResponse::LastVideoAdSeen);
    // Can be empty, unlike LastVideoAdSeen, which always holds some DateTime.
    fields.Add("BlockedFromStartingNewGameUntil", &PlayerResponse::BlockedFromStartingNewGameUntil);
    fields.Add("WonLastGame", &PlayerResponse::WonLastGame);
    fields.Add("TutorialStep", &PlayerResponse::TutorialStep);
    fields.Add("MadeAnyInAppPurchase", &PlayerResponse::MadeAnyInAppPurchase);
    fields.Add("CurrentWinStreak", &PlayerResponse::CurrentWinStreak);
    fields.Add("PlayerId", &PlayerResponse::PlayerId);
    fields.Add("ZoneId", &PlayerResponse::ZoneId);
    fields.Add("AncientUnits", &PlayerResponse::AncientUnits);
}

}  // namespace gorath::dto::Common
