/*
 * Sets up a player's four resources for a match and takes their later changes through one path.
 * `SetStatValue` stores the new value, tells the listeners, refreshes the health bar and then
 * plays the effect that suits the resource. Starting values come from the settings, the chosen
 * skills and, in a scripted match, its rules.
 */
#include "battle/simulation/players/PlayerStats.h"

#include <algorithm>
#include <utility>

#include "base/math/Math.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerGameSettings.h"
#include "battle/match/session/GameSceneController.h"
#include "battle/match/session/InGameEvents.h"
#include "battle/simulation/BattleLooks.h"
#include "battle/simulation/players/MatchRules.h"
#include "battle/simulation/players/SkillPointManager.h"
#include "gamedata/InterfaceStaticData.h"
#include "tutorial/records/TutorialRuleData.h"

namespace gorath {
namespace {

// Works out the starting values. It reads the skill manager and the rules in use at once, so both
// must be in place before a `PlayerStats` is made.
std::array<PlayerStatsEntity, 4> MakeEntities(const PlayerController& player,
                                              const PlayerGameSettings& settings) {
    int health = settings.startingHealth;
    int mana =
        InterfaceStaticData::gameSettings()->startingMana +
        Math::ToInt(player.skillPointManager->GetDefaultModifier(SPModifierType::StartingMana));

    if (const TutorialRuleData* rules = MatchRules::current().tutorialRules()) {
        const int ruledHealth = settings.isAI ? rules->aiHP : rules->playerHP;
        const int ruledMana = settings.isAI ? rules->aiStartMana : rules->playerStartMana;
        // A negative ruled value means that the rule leaves the normal one alone, while 0 counts
        // as a real value: -1 keeps the settings' health, 0 replaces it. Ruled mana replaces the
        // whole sum, skill bonus included.
        health = ruledHealth >= 0 ? ruledHealth : health;
        mana = ruledMana >= 0 ? ruledMana : mana;
    }
    // Only mana gets a range that later changes are held to. Potions and powers are capped just
    // here, at the start, and health has no upper limit.
    return {{
        {PlayerStatType::Health, health},
        {PlayerStatType::Mana, mana, {0, static_cast<float>(settings.maxMana)}},
        {PlayerStatType::ManaPotion, std::min(settings.numManaBundles, settings.maxManaBundles)},
        {PlayerStatType::GorathPower, std::min(settings.numGorathPowers, settings.maxGorathPowers)},
    }};
}

}  // namespace

PlayerStats::PlayerStats(PlayerController& player, const PlayerGameSettings& settings)
    : player(&player), statsEntities(MakeEntities(player, settings)) {}

const PlayerStatsEntity* PlayerStats::GetStat(PlayerStatType statType) const {
    const auto found = std::ranges::find(statsEntities, statType, &PlayerStatsEntity::statType);
    return found != statsEntities.end() ? &*found : nullptr;
}

PlayerStatsEntity* PlayerStats::GetStat(PlayerStatType statType) {
    // Casting const away is allowed because this overload runs only on an object reached as
    // non-const.
    return const_cast<PlayerStatsEntity*>(std::as_const(*this).GetStat(statType));
}

int PlayerStats::GetStatValue(PlayerStatType statType) const {
    const PlayerStatsEntity* stat = GetStat(statType);
    return stat ? stat->CurrentValue : 0;
}

void PlayerStats::SetStatValue(int value, PlayerStatType statType, int laneID,
                               bool resetLastUpdateTime) {
    PlayerStatsEntity* stat = GetStat(statType);
    // A dropped change leaves no trace: no value, no time stamp, no event and no effect.
    if (!stat || GameSceneController::instance()->isGameEnded ||
        (statType == PlayerStatType::Health && MatchRules::current().areVillagesProtected())) {
        return;
    }
    const double before = stat->CurrentValue;
    stat->SetValue(value, resetLastUpdateTime);
    // Measured from what was really stored, not from what was asked for: mana at 9 with a maximum
    // of 10 that is set to 12 reports a change of 1.
    const int change = Math::ToInt(stat->CurrentValue - before);
    // Raised after the value is stored, so a listener that reads the stat sees the new value.
    OnStatChanged(*player, statType, change);
    UpdateUI(statType, false);
    ShowChange(statType, change, laneID);
}

void PlayerStats::ShowChange(PlayerStatType statType, int change, int laneID) const {
    const bool isLocal = player->isLocalPlayer();
    // Only health looks at `change`, to leave out the hit marker when nothing was lost or gained.
    // The other resources react to every stored value, a change of 0 included.
    switch (statType) {
        case PlayerStatType::Health:
            InGameEvents::HealthChange(isLocal, change, laneID);
            if (change != 0) BattleLooks::current().ShowVillageHitMarker(isLocal, laneID, change);
            break;
        case PlayerStatType::Mana: InGameEvents::ManaTick(isLocal); break;
        case PlayerStatType::ManaPotion:
            BattleLooks::AnimateGorath(*player, GorathState::ManaPotion);
            break;
        case PlayerStatType::GorathPower:
            BattleLooks::AnimateGorath(*player, GorathState::SpellCast);
            break;
        case PlayerStatType::None: break;
    }
}

void PlayerStats::OnGameStart() {
    // The entities were stamped when they were made. Stamping them again keeps the wait before the
    // start from counting as regeneration time.
    for (PlayerStatsEntity& stat : statsEntities) stat.ResetLastUpdateTime();
    UpdateUI(true);
}

void PlayerStats::UpdateUI(bool isInit) const {
    for (const PlayerStatsEntity& stat : statsEntities) UpdateUI(stat.statType, isInit);
}

void PlayerStats::UpdateUI(PlayerStatType statType, bool isInit) const {
    if (statType != PlayerStatType::Health) return;
    const PlayerStatsEntity& health = *GetStat(PlayerStatType::Health);
    BattleLooks::current().SetVillageHealthBar(health.CurrentValue, health.InitialValue,
                                               player->isLocalPlayer(), isInit);
}

}  // namespace gorath
