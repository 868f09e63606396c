/*
 * Works out a match before it is set up: the settings of the local player's side, and the kind of
 * match with its difficulty. Both functions depend on their arguments alone and keep no state. The
 * lobby builds the settings first and then, for a scripted or guaranteed computer match,
 * overwrites their difficulty with that of the choice.
 */
#include "screens/lobby/MatchChoice.h"

#include <algorithm>

#include "gamedata/GameData.h"
#include "gamedata/meta/GeneralMetaData.h"
#include "service/model/LocalPlayer.h"

namespace gorath {
namespace {

constexpr const char* breakLosingStreakTest = "ab_break_losing_streak";

template <class Orbs>
std::vector<int> IdsOf(const Orbs& orbs) {
    std::vector<int> ids;
    for (const auto& orb : orbs) ids.push_back(orb->ID);
    return ids;
}

}  // namespace

PlayerGameSettings BuildLocalSettings(const LocalPlayer& player, const LocalPlayer& profile,
                                      const GameData& design, const AncientUnitSelection& selection,
                                      const AI& opponent) {
    using enum UpgradeablesConstants;
    // Turns the player's stored upgrade value into the effective one. It reads `player`, whereas
    // the orb ids and the level below come from `profile`.
    const auto upgraded = [&](UpgradeablesConstants kind) {
        return design.UpgradeEffectiveValue(kind, player.CurrentUpgradeValues.at(kind));
    };
    const GorathSelection& hero = *player.SelectedGorath;
    // Passed on twice: as the skin worn, and as the last argument, which is 0 while the skin's
    // island mastery is locked.
    const int skin = hero.SelectedSkinInfo->skin->skinID;
    // Its number of levels bounds the chosen upgrade level below: with 3 levels, 5 is passed on as
    // 3 and -1 as 0.
    const UnitData& ancient = *selection.unit->unitData;

    // The selected unit and spell ids, as the profile manager's GetSelectedUnitsIDs and
    // GetSelectedSpellsIDs give them: every orb of the selected hero, deselected ones included.
    return PlayerGameSettings(
        player.Name, player.Country, static_cast<float>(player.MatchmakingRating),
        hero.Gorath->gorathData->ID, skin, upgraded(HitPoints), upgraded(Mana),
        player.Consumables.at(ConsumableConstants::ManaCharge), upgraded(ManaChargeCapacity),
        player.Consumables.at(ConsumableConstants::PowerCharge), upgraded(PowerChargeCapacity),
        IdsOf(profile.SelectedGorath->Gorath->units), IdsOf(profile.SelectedGorath->Gorath->spells),
        ancient.ID,
        std::clamp(selection.UpgradeLevel, 0, static_cast<int>(ancient.unitLevels.size())),
        hero.SkillSelections, player.AIDifficulty, opponent.Name, opponent.Country,
        opponent.MatchmakingRating, player.ZoneId, design.GetCurrentLevel(profile.levels).level,
        hero.SelectedSkinInfo->IslandMasteryUnlocked ? skin : 0);
}

MatchChoice ChooseMatch(const LocalPlayer& player, const GameData& design, int tutorialMatchCount,
                        const GeneralMetaData& general) {
    if (!player.TutorialCompleted) return {MatchKind::Tutorial, player.AIDifficulty};

    const auto& scripted = design.PostMatches->matches;
    const int count = static_cast<int>(scripted.size());
    // A player who finished the tutorial in fewer matches than it holds takes the first entry;
    // without entries there is nothing to take.
    if (count > 0 && player.TotalMatchesPlayed < count + tutorialMatchCount) {
        // With 5 tutorial matches and 3 entries, the scripted matches last while fewer than 8 have
        // been played: 6 played gives entry 1, and 4 gives -1, raised to 0.
        const int entry = std::clamp(player.TotalMatchesPlayed - tutorialMatchCount, 0, count - 1);
        return {MatchKind::PostTutorial, scripted[entry].AiDifficulty};
    }

    const auto test = player.abTests.find(breakLosingStreakTest);
    const bool breaksStreaks = test != player.abTests.end() && test->second;
    if (breaksStreaks && player.LostStreak >= general.NumberOfmatchesUntilGuaranteedAI) {
        // The setting is used as a plain factor, with no division by 100: 0.5 halves the player's
        // difficulty.
        return {MatchKind::GuaranteedComputer,
                player.AIDifficulty * general.PercentageDifficultyGuaranteedAI};
    }
    return {MatchKind::Online, player.AIDifficulty};
}

}  // namespace gorath
