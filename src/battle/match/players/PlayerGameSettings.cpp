#include "battle/match/players/PlayerGameSettings.h"

#include <algorithm>
#include <stdexcept>

#include "app/GameManager.h"
#include "base/math/Math.h"
#include "battle/match/ai/AIController.h"
#include "engine/room/RoomClient.h"
#include "engine/scene/Random.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/meta/MetaGameData.h"
#include "service/LocalPlayerManager.h"
#include "tutorial/records/TutorialMatchData.h"

namespace gorath {
namespace {

void GiveWholeDeck(PlayerGameSettings& settings, const GorathData& hero) {
    settings.gorathID = hero.ID;
    settings.units = hero.GetAllowedOrbIDs(OrbType::Unit);
    settings.spells = hero.GetAllowedOrbIDs(OrbType::Spell);
}

int DrawSkinID(const GorathData& hero, Vector2 allowedIndices) {
    const int index = Math::ToInt(Random::Range(allowedIndices.x, allowedIndices.y + 1));
    if (hero.skins.empty()) return 0;
    return hero.skins[index >= 0 && index < std::ssize(hero.skins) ? index : 0]->skinID;
}

std::vector<int> DrawSkills(int likeCount, int difference) {
    std::vector<int> skills(
        std::max(0, likeCount + PlayerGameSettings::GetRandomDifference(difference)));
    for (int& choice : skills) choice = Random::Range(0, 2);
    return skills;
}

/// How much easier the tutorial's opponent gets for a player who keeps losing.
float LosingStreakMercy() {
    const int streak = GameManager::PlayerProfile().Model->LostStreak;
    if (streak <= 0) return 0;
    return streak == 1 ? 0.05f : 0.025f;
}

}  // namespace

bool PlayerGameSettings::isLocalPlayer() const {
    const RoomClient& room = RoomClient::instance();
    if (room.offlineMode() || room.inRoom()) _isLocalPlayer = playerID == room.actorNumber();
    return _isLocalPlayer && !isAI;
}

PlayerGameSettings PlayerGameSettings::CreateAI(const PlayerGameSettings& localPlayerGameSettings) {
    const std::vector<GorathData*> heroes = InterfaceStaticData::GetAllGorathData(false);
    const GorathData* hero = heroes.at(Random::Range(0, static_cast<int>(heroes.size())));
    return CreateAI(localPlayerGameSettings, hero->ID);
}

PlayerGameSettings PlayerGameSettings::CreateAI(const PlayerGameSettings& localPlayerGameSettings,
                                                int gorathID) {
    const GorathData* hero = InterfaceStaticData::GetGorathData(gorathID);
    if (!hero) throw std::invalid_argument("No hero has the id " + std::to_string(gorathID));
    const PlayerGameSettings& local = localPlayerGameSettings;
    const AIProfileData& profile = AIController::Profile();
    const MetaGameData& meta = *InterfaceStaticData::metaGameSettings();
    const auto near = [&](int value, UpgradeablesConstants upgrade, int difference) {
        return DifferantiateAIUpgradeConstants(value, meta.UpgradeablesProperties.at(upgrade),
                                               difference);
    };

    using enum UpgradeablesConstants;
    PlayerGameSettings ai{
        .username = local.aiUsername,
        .countryID = local.aiCountryID,
        .gorathSkinID = DrawSkinID(*hero, profile.allowedSkinIndices),
        .isAI = true,
        .matchingAIDifficulty = local.matchingAIDifficulty,
        .startingHealth = near(local.startingHealth, HitPoints, profile.maxHpDifference),
        .maxMana = near(local.maxMana, Mana, profile.maxManaDifference),
        .numManaBundles =
            near(local.numManaBundles, ManaChargeCapacity, profile.numManaChargeDifference),
        .maxManaBundles = meta.generalData.MaxManaChargesPerGame,
        .numGorathPowers =
            near(local.numGorathPowers, PowerChargeCapacity, profile.numGorathPowerDifference),
        .maxGorathPowers = meta.generalData.MaxPowerChargesPerGame,
        // Whether it has one is drawn when its first deck is filled.
        .ancientUnit = -1,
        .ancientUnitUpgrade = local.ancientUnitUpgrade,
        .skillPoints =
            DrawSkills(static_cast<int>(local.skillPoints.size()), profile.skillTreeDifference),
        .aiMatchmakingRating = local.aiMatchmakingRating,
    };
    GiveWholeDeck(ai, *hero);
    return ai;
}

PlayerGameSettings PlayerGameSettings::ForTutorial(const TutorialMatchData& tutorialMatchData,
                                                   const PlayerGameSettings& profile) {
    const TutorialRuleData& rules = tutorialMatchData.rules;
    const bool isAI = profile.isAI;
    return {
        .username = isAI ? tutorialMatchData.tutorialAIName() : profile.username,
        .countryID = profile.countryID,
        .gorathID = (isAI ? rules.aiGorath : rules.playerGorath).gorathID,
        .gorathSkinID = isAI ? rules.aiSkinID : profile.gorathSkinID,
        .isAI = isAI,
        .matchingAIDifficulty = Math::Clamp01(rules.difficulty - (isAI ? LosingStreakMercy() : 0)),
        .startingHealth = profile.startingHealth,
        .maxMana = profile.maxMana,
        .numManaBundles = profile.numManaBundles,
        .maxManaBundles = profile.maxManaBundles,
        .numGorathPowers = profile.numGorathPowers,
        .maxGorathPowers = profile.maxGorathPowers,
        .units = OrbRefToID(isAI ? rules.aiUnits : rules.playerUnits),
        .spells = OrbRefToID(isAI ? rules.aiSpells : rules.playerSpells),
        .ancientUnit = profile.ancientUnit,
        .skillPoints = profile.skillPoints,
    };
}

int PlayerGameSettings::DifferantiateAIUpgradeConstants(
    int startingValue, const UpgradeablesConstantsProperties& constantProperties, int difference) {
    const int step = constantProperties.upgradeMultipliers;
    const int lowest = constantProperties.startingUpgradeConstant;
    const int highest = lowest + static_cast<int>(constantProperties.prices.size()) * step;
    return Math::Clamp(startingValue + GetRandomDifference(difference) * step, lowest, highest);
}

int PlayerGameSettings::GetRandomDifference(int diff) {
    return Random::Range(-diff, diff + 1);
}

bool PlayerGameSettings::SetNextAIGorath() {
    const auto& everyHero = InterfaceStaticData::goraths();
    const std::vector<GorathData*> playable = InterfaceStaticData::GetAllGorathData(false);
    const auto current = std::ranges::find(everyHero, gorathID, &GorathData::ID);
    const auto next = (current == everyHero.end() ? 0 : current - everyHero.begin()) + 1;
    const bool wraps = next >= std::ssize(playable);
    GiveWholeDeck(*this, *playable.at(wraps ? 0 : next));
    return wraps;
}

}  // namespace gorath
