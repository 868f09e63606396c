/*
 * Describes the battle's tuning constants and the content packages listed among them. Each entry
 * ties a text name to a member, and the two are independent: renaming the member leaves the text
 * as it was, and a new member stays out of the description until it gets an entry here. The
 * starting values are in the header.
 */
#include "gamedata/tuning/CoreGameSettingsData.h"

namespace gorath {

// The package version is a number that starts at 0, unlike `filesVersion` in the settings, which
// is text.
void CDNPackage::Describe(Fields<CDNPackage>& fields) {
    fields.Add("referenceName", &CDNPackage::referenceName);
    fields.Add("url", &CDNPackage::url);
    fields.Add("version", &CDNPackage::version);
}

void CoreGameSettingsData::Describe(Fields<CoreGameSettingsData>& fields) {
    fields.Add("startingMana", &CoreGameSettingsData::startingMana);
    fields.Add("manaRegenTime", &CoreGameSettingsData::manaRegenTime);
    // The first three numbers scale with the island's health and the fourth does not, so they
    // cannot be compared with one another.
    fields.Add("VillageDamageStages", &CoreGameSettingsData::VillageDamageStages);
    fields.Add("firstOrbCoolDown", &CoreGameSettingsData::firstOrbCoolDown);
    fields.Add("unitOrbCoolDown", &CoreGameSettingsData::unitOrbCoolDown);
    fields.Add("spellOrbCoolDown", &CoreGameSettingsData::spellOrbCoolDown);
    // With places counted from 1, the default 5 and 15 are the indices 4 and 14 of a list that
    // counts from 0.
    fields.Add("ancientSeed", &CoreGameSettingsData::ancientSeed);
    fields.Add("gorathPowerCoolDown", &CoreGameSettingsData::gorathPowerCoolDown);
    fields.Add("manaPotionEffect", &CoreGameSettingsData::manaPotionEffect);
    fields.Add("manaPotionCoolDown", &CoreGameSettingsData::manaPotionCoolDown);
    fields.Add("cannonFirstAttackDelay", &CoreGameSettingsData::cannonFirstAttackDelay);
    // A rate, not an interval: the default 0.25 means one shot every 4 seconds, and a larger
    // number fires faster.
    fields.Add("cannonAttackSpeed", &CoreGameSettingsData::cannonAttackSpeed);
    fields.Add("cannonDamage", &CoreGameSettingsData::cannonDamage);
    fields.Add("neutralizeCannonTime", &CoreGameSettingsData::neutralizeCannonTime);
    fields.Add("captureCannonTime", &CoreGameSettingsData::captureCannonTime);
    fields.Add("overchargeTime", &CoreGameSettingsData::overchargeTime);
    fields.Add("overchargeDamage", &CoreGameSettingsData::overchargeDamage);
    fields.Add("gameFlyinTime", &CoreGameSettingsData::gameFlyinTime);
    fields.Add("gameStartTime", &CoreGameSettingsData::gameStartTime);
    fields.Add("specialOrbShowTime", &CoreGameSettingsData::specialOrbShowTime);
    fields.Add("uiTweenTime", &CoreGameSettingsData::uiTweenTime);
    fields.Add("unitSpawnTime", &CoreGameSettingsData::unitSpawnTime);
    fields.Add("unitVictoryRemovalTime", &CoreGameSettingsData::unitVictoryRemovalTime);
    fields.Add("minimumSpellCastTime", &CoreGameSettingsData::minimumSpellCastTime);
    // With the defaults 0.1 and 0.95 a unit is exposed on the 85 percent of the lane in between.
    // The entry fraction must stay below the exit fraction, or no exposed stretch is left.
    fields.Add("enterLaneDistance", &CoreGameSettingsData::enterLaneDistance);
    fields.Add("exitLaneDistance", &CoreGameSettingsData::exitLaneDistance);
    fields.Add("baseMovementDuration", &CoreGameSettingsData::baseMovementDuration);
    fields.Add("attackImpactDelay", &CoreGameSettingsData::attackImpactDelay);
    fields.Add("crossLaneDistance", &CoreGameSettingsData::crossLaneDistance);
    fields.Add("numberOfHPDots", &CoreGameSettingsData::numberOfHPDots);
    fields.Add("criticalHp", &CoreGameSettingsData::criticalHp);
    fields.Add("hotspotFadeUpDuration", &CoreGameSettingsData::hotspotFadeUpDuration);
    // The list starts empty and the battle uses its first profile, so the data must supply at
    // least one, and their order matters.
    fields.Add("aiProfiles", &CoreGameSettingsData::aiProfiles);
    fields.Add("StartingArtificialIntelligenceLevel",
               &CoreGameSettingsData::StartingArtificialIntelligenceLevel);
    // With a modifier of 0.02, a health difference of 10 points moves the difficulty by 0.2.
    // `AIProfileData::Lerp` clamps the outcome when it blends a pair.
    fields.Add("ArtificialIntelligenceModifier",
               &CoreGameSettingsData::ArtificialIntelligenceModifier);
    fields.Add("emoteChanceGREETINGS", &CoreGameSettingsData::emoteChanceGREETINGS);
    fields.Add("generalEmoteChance", &CoreGameSettingsData::generalEmoteChance);
    fields.Add("hesitationRangeInSecs", &CoreGameSettingsData::hesitationRangeInSecs);
    // The time applies to each search range, so the default 5 seconds over four ranges make 20
    // seconds in all.
    fields.Add("joinRoomTimeout", &CoreGameSettingsData::joinRoomTimeout);
    fields.Add("searchRanges", &CoreGameSettingsData::searchRanges);
    fields.Add("maxDifferenceInHP", &CoreGameSettingsData::maxDifferenceInHP);
    fields.Add("filesVersion", &CoreGameSettingsData::filesVersion);
    fields.Add("packages", &CoreGameSettingsData::packages);
    fields.Add("coolDownBetweenEmotes", &CoreGameSettingsData::coolDownBetweenEmotes);
    fields.Add("maxAllowedEmotesPerMatch", &CoreGameSettingsData::maxAllowedEmotesPerMatch);
}

}  // namespace gorath
