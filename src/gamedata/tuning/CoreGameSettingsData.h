#pragma once

#include "base/math/Vector2.h"
#include "base/math/Vector4.h"
#include "base/reflect/Fields.h"
#include "gamedata/tuning/AIProfileData.h"

#include <string>
#include <vector>

namespace gorath {

/// A downloadable content package.
struct CDNPackage {
    static void Describe(Fields<CDNPackage>& fields);

    std::string referenceName;
    std::string url;
    int version = 0;
};

/// The battle's tuning constants. Times are seconds; the design data must give those that start at
/// 0.
struct CoreGameSettingsData {
    static void Describe(Fields<CoreGameSettingsData>& fields);

    CoreGameSettingsData Clone() const { return *this; }

    int startingMana = 0;
    /// Per point of mana; also how often the computer thinks.
    float manaRegenTime = 0;
    /// Where the island looks more damaged: three percentages of its health, then an absolute one.
    Vector4 VillageDamageStages;
    float firstOrbCoolDown = 0;
    float unitOrbCoolDown = 0;
    float spellOrbCoolDown = 0;
    /// The places in the first deck, counted from 1, among which the ancient is put.
    Vector2 ancientSeed{5, 15};
    float gorathPowerCoolDown = 0;
    int manaPotionEffect = 0;
    float manaPotionCoolDown = 0;

    float cannonFirstAttackDelay = 0.2f;
    /// Shots a second.
    float cannonAttackSpeed = 0.25f;
    float cannonDamage = 1;
    float neutralizeCannonTime = 2;
    float captureCannonTime = 2;
    /// How long all towers must be held for an overcharge.
    float overchargeTime = 0;
    int overchargeDamage = 0;

    float gameFlyinTime = 5;
    float gameStartTime = 10;
    float specialOrbShowTime = 2;
    float uiTweenTime = 2;
    float unitSpawnTime = 0;
    float unitVictoryRemovalTime = 0;
    float minimumSpellCastTime = 0;
    /// The fractions of a lane before and after which a unit is sheltered.
    float enterLaneDistance = 0.1f;
    float exitLaneDistance = 0.95f;
    /// How long a unit of speed 1 takes to the tower.
    float baseMovementDuration = 0;
    float attackImpactDelay = 0;
    /// The distance between neighbouring lanes, for abilities that reach across.
    float crossLaneDistance = 4;

    int numberOfHPDots = 0;
    int criticalHp = 10;
    float hotspotFadeUpDuration = 0.2f;

    /// The battle uses the first.
    std::vector<AIProfileData> aiProfiles;
    float StartingArtificialIntelligenceLevel = 0;
    /// How far a match moves the difficulty, per point of difference in village health.
    float ArtificialIntelligenceModifier = 0;
    float emoteChanceGREETINGS = 0;
    /// The chance that the computer answers an emote, and how long it hesitates.
    float generalEmoteChance = 0;
    Vector2 hesitationRangeInSecs;

    /// How long matchmaking tries each of the rating ranges.
    float joinRoomTimeout = 5;
    Vector4 searchRanges{10, 50, 100, 1000};
    int maxDifferenceInHP = 5;

    std::string filesVersion = "v1";
    std::vector<CDNPackage> packages;
    float coolDownBetweenEmotes = 2;
    int maxAllowedEmotesPerMatch = 20;
};

}  // namespace gorath
