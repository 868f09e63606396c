/*
 * Builds the record that describes one player of a match, from explicit values, from a tutorial's
 * rules, from what a peer announced, or by chance for a computer opponent. CreateAI starts from
 * the local player's record and varies its strength within the limits of the AI profile, so that
 * the two stay comparable. The random helpers share one convention: an integer range leaves out
 * its upper bound. SetNextAIGorath later moves an existing record on to the next hero.
 */
#include "battle/match/players/PlayerGameSettings.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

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

// The hero and both orb lists change together, so a record never pairs one hero with another's
// orbs. The skin is left to the caller.
void GiveWholeDeck(PlayerGameSettings& settings, const GorathData& hero) {
    settings.gorathID = hero.ID;
    settings.units = hero.GetAllowedOrbIDs(OrbType::Unit);
    settings.spells = hero.GetAllowedOrbIDs(OrbType::Spell);
}

int DrawSkinID(const GorathData& hero, Vector2 allowedIndices) {
    const int index = Math::ToInt(Random::Range(allowedIndices.x, allowedIndices.y + 1));
    if (hero.skins.empty()) return 0;
    // The index comes from a range in the AI profile, which knows nothing of this hero's skins.
    // With two skins, an index of 3 falls back to the first.
    return hero.skins[index >= 0 && index < std::ssize(hero.skins) ? index : 0]->skinID;
}

// A record here always holds a skill array, empty where none was given, so there is no missing
// array to answer with an empty one: an empty array is drawn like any other.
std::vector<int> DrawSkills(int likeCount, int difference) {
    // Only the number of skills follows the other player. A count of 5 with a difference of 2
    // gives 3 to 7 entries; a count of 1 with a difference of 3 could reach -2, which the max
    // turns into an empty array.
    std::vector<int> skills(
        std::max(0, likeCount + PlayerGameSettings::GetRandomDifference(difference)));
    // Each choice is 0 or 1.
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

// The ai fields do not describe this player: CreateAI reads them from the local record to name,
// place and rate the opponent. Many neighbouring parameters share a type, so swapped arguments
// would still compile; keep their order in step with the delegating constructor below.
PlayerGameSettings::PlayerGameSettings(std::string username, std::string countryID,
                                       float matchmakingRating, int gorathID, int gorathSkinID,
                                       int startingHealth, int maxMana, int numManaBundles,
                                       int maxManaBundles, int numGorathPowers, int maxGorathPowers,
                                       std::vector<int> units, std::vector<int> spells,
                                       int ancientUnit, int ancientUnitLevel,
                                       std::vector<int> skillPoints, float matchingAIDifficulty,
                                       std::string aiUsername, std::string aiCountryID,
                                       int aiRating, int ZoneID, int level, int islandSkinID)
    : username(std::move(username)),
      countryID(std::move(countryID)),
      matchmakingRating(matchmakingRating),
      gorathID(gorathID),
      gorathSkinID(gorathSkinID),
      islandSkinID(islandSkinID),
      matchingAIDifficulty(matchingAIDifficulty),
      startingHealth(startingHealth),
      maxMana(maxMana),
      numManaBundles(numManaBundles),
      maxManaBundles(maxManaBundles),
      numGorathPowers(numGorathPowers),
      maxGorathPowers(maxGorathPowers),
      units(std::move(units)),
      spells(std::move(spells)),
      ancientUnit(ancientUnit),
      ancientUnitUpgrade(ancientUnitLevel),
      skillPoints(std::move(skillPoints)),
      aiUsername(std::move(aiUsername)),
      aiCountryID(std::move(aiCountryID)),
      Level(level),
      ZoneID(ZoneID),
      aiMatchmakingRating(aiRating) {}

PlayerGameSettings::PlayerGameSettings(const TutorialMatchData& tutorialMatchData,
                                       std::string username, std::string countryID, bool isAI,
                                       int gorathSkinID, int startingHealth, int maxMana,
                                       int numManaBundles, int maxManaBundles, int numGorathPowers,
                                       int maxGorathPowers, int ancientUnit,
                                       std::vector<int> skillPoints)
    : username(isAI ? tutorialMatchData.tutorialAIName() : std::move(username)),
      countryID(std::move(countryID)),
      isAI(isAI),
      startingHealth(startingHealth),
      maxMana(maxMana),
      numManaBundles(numManaBundles),
      maxManaBundles(maxManaBundles),
      numGorathPowers(numGorathPowers),
      maxGorathPowers(maxGorathPowers),
      ancientUnit(ancientUnit),
      skillPoints(std::move(skillPoints)) {
    const TutorialRuleData& rules = tutorialMatchData.rules;
    this->gorathID = (isAI ? rules.aiGorath : rules.playerGorath).gorathID;
    // The parameter hides the member of the same name, so without this-> the value would go to the
    // parameter and be lost.
    this->gorathSkinID = isAI ? rules.aiSkinID : gorathSkinID;
    units = OrbRefToID(isAI ? rules.aiUnits : rules.playerUnits);
    spells = OrbRefToID(isAI ? rules.aiSpells : rules.playerSpells);
    // A difficulty of 0.6 becomes 0.55 for the computer after a single loss, while a human's
    // record keeps 0.6. The clamp stops a low difficulty from falling below 0.
    matchingAIDifficulty = Math::Clamp01(rules.difficulty - (isAI ? LosingStreakMercy() : 0));
}

PlayerGameSettings::PlayerGameSettings(
    int playerID, std::string username, std::string countryID, float matchmakingRating,
    int gorathID, int gorathSkinID, int startingHealth, int maxMana, int numManaBundles,
    int maxManaBundles, int numGorathPowers, int maxGorathPowers, std::vector<int> units,
    std::vector<int> spells, int ancientUnit, int ancientUpgrade, std::vector<int> skillPoints,
    bool isAI, float matchingAIDifficulty, std::string aiUsername, std::string aiCountryID,
    int aiRating, int level, int islandSkinID)
    // A peer announces every field of the local record but the zone, which it keeps to itself.
    : PlayerGameSettings(std::move(username), std::move(countryID), matchmakingRating, gorathID,
                         gorathSkinID, startingHealth, maxMana, numManaBundles, maxManaBundles,
                         numGorathPowers, maxGorathPowers, std::move(units), std::move(spells),
                         ancientUnit, ancientUpgrade, std::move(skillPoints), matchingAIDifficulty,
                         std::move(aiUsername), std::move(aiCountryID), aiRating, /*ZoneID=*/0,
                         level, islandSkinID) {
    // A delegating constructor can initialize no members of its own, so these two are assigned
    // afterwards.
    this->playerID = playerID;
    this->isAI = isAI;
}

// Outside a room this repeats the last answer found in one, which is why a const method updates a
// field. A record not yet asked in a room still has its initial value.
bool PlayerGameSettings::isLocalPlayer() const {
    const RoomClient& room = RoomClient::instance();
    // Refreshed only where the actor number means something: our room client answers 0 outside
    // a room, also while it is connected, and a refresh there would take a record that has no id
    // yet (0) for the local player and the real local player for somebody else.
    if (room.offlineMode() || room.inRoom()) _isLocalPlayer = playerID == room.actorNumber();
    // The computer check stays out of the remembered value, so a record that becomes the
    // computer's stops being local at once, even outside a room.
    return _isLocalPlayer && !isAI;
}

PlayerGameSettings PlayerGameSettings::CreateAI(const PlayerGameSettings& localPlayerGameSettings) {
    const std::vector<GorathData*> heroes = InterfaceStaticData::GetAllGorathData(false);
    // With no heroes to choose from, at() throws instead of reading past the end.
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
    // The player id is not set here and keeps its default, so the caller has to assign one before
    // the record can be told apart by id.
    PlayerGameSettings ai;
    ai.gorathID = gorathID;
    ai.gorathSkinID = DrawSkinID(*hero, profile.allowedSkinIndices);
    ai.matchingAIDifficulty = local.matchingAIDifficulty;
    ai.startingHealth = near(local.startingHealth, HitPoints, profile.maxHpDifference);
    ai.maxMana = near(local.maxMana, Mana, profile.maxManaDifference);
    ai.numManaBundles =
        near(local.numManaBundles, ManaChargeCapacity, profile.numManaChargeDifference);
    ai.numGorathPowers =
        near(local.numGorathPowers, PowerChargeCapacity, profile.numGorathPowerDifference);
    // The limits per game come straight from the shared game data; only the amounts held at the
    // start are varied.
    ai.maxManaBundles = meta.generalData.MaxManaChargesPerGame;
    ai.maxGorathPowers = meta.generalData.MaxPowerChargesPerGame;
    GiveWholeDeck(ai, *hero);
    // Whether it has one is drawn when its first deck is filled.
    ai.ancientUnit = -1;
    ai.isAI = true;
    ai.ancientUnitUpgrade = local.ancientUnitUpgrade;
    ai.username = local.aiUsername;
    ai.countryID = local.aiCountryID;
    ai.aiMatchmakingRating = local.aiMatchmakingRating;
    // The picks themselves are drawn afresh and do not copy the local player's.
    ai.skillPoints =
        DrawSkills(static_cast<int>(local.skillPoints.size()), profile.skillTreeDifference);
    return ai;
}

int PlayerGameSettings::DifferantiateAIUpgradeConstants(
    int startingValue, const UpgradeablesConstantsProperties& constantProperties, int difference) {
    const int step = constantProperties.upgradeMultipliers;
    const int lowest = constantProperties.startingUpgradeConstant;
    // Each price stands for one upgrade step. From a lowest value of 100, with a step of 10 and
    // five prices, the highest is 150. A starting value of 140 with a difference of 2 can then
    // move to between 120 and 160, and the clamp brings 160 back to 150. Without prices the result
    // is the lowest value.
    const int highest = lowest + static_cast<int>(constantProperties.prices.size()) * step;
    return Math::Clamp(startingValue + GetRandomDifference(difference) * step, lowest, highest);
}

int PlayerGameSettings::GetRandomDifference(int diff) {
    // The added 1 makes the range symmetric: a diff of 2 gives -2 to 2, and 0 gives 0.
    return Random::Range(-diff, diff + 1);
}

bool PlayerGameSettings::SetNextAIGorath() {
    const auto& everyHero = InterfaceStaticData::goraths();
    const std::vector<GorathData*> playable = InterfaceStaticData::GetAllGorathData(false);
    const auto current = std::ranges::find(everyHero, gorathID, &GorathData::ID);
    // A hero that is not found counts as the one at position 0, so the step leads to position 1.
    const auto next = (current == everyHero.end() ? 0 : current - everyHero.begin()) + 1;
    // With four playable heroes, position 1 leads to 2, while position 3 leads to 4, which wraps
    // to 0. The returned true tells the caller that the round has started again; with a single
    // playable hero that happens on every call.
    const bool wraps = next >= std::ssize(playable);
    GiveWholeDeck(*this, *playable.at(wraps ? 0 : next));
    return wraps;
}

}  // namespace gorath
