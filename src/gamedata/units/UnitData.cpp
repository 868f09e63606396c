/*
 * Describes a unit kind, fills its default text keys and works out its stats at a level.
 * `GetStatValueBasedOnLevel` picks the base number and `ModifyStatValueBasedOnLevel` runs it
 * through the level steps. `InitStrings` builds on `ID`, and the localized getters use the keys,
 * so they are needed in that order.
 */
#include "gamedata/units/UnitData.h"

#include "foundation/text/Strings.h"

#include <fmt/format.h>
#include <algorithm>

namespace gorath {

void UnitData::Describe(Fields<UnitData>& fields) {
    fields.Add("aiUnitData", &UnitData::aiUnitData);
    fields.Add("ID", &UnitData::ID);
    fields.Add("ancient", &UnitData::ancient);
    fields.Add("unique", &UnitData::unique);
    fields.Add("isSpawn", &UnitData::isSpawn);
    fields.Add("modelPath", &UnitData::modelPath);
    fields.Add("orbIconName", &UnitData::orbIconName);
    fields.Add("attackImpactDelay", &UnitData::attackImpactDelay);
    fields.Add("attackVisual", &UnitData::attackVisual);
    fields.Add("animCtrlType", &UnitData::animCtrlType);
    fields.Add("customTickOffset", &UnitData::customTickOffset);
    fields.Add("HpDotsOffsetY", &UnitData::HpDotsOffsetY);
    fields.Add("HpDotsOffsetX", &UnitData::HpDotsOffsetX);
    fields.Add("devUnit", &UnitData::devUnit);
    fields.Add("referenceName", &UnitData::referenceName);
    fields.Add("cost", &UnitData::cost);
    fields.Add("rarity", &UnitData::rarity);
    fields.Add("colliderWidth", &UnitData::colliderWidth);
    fields.Add("stats", &UnitData::stats);
    fields.Add("attackType", &UnitData::attackType);
    fields.Add("projectileType", &UnitData::projectileType);
    fields.Add("intangibleness", &UnitData::intangibleness);
    fields.Add("canCapture", &UnitData::canCapture);
    fields.Add("unitAbilities", &UnitData::unitAbilities);
    fields.Add("loadingPositionUI", &UnitData::loadingPositionUI);
    fields.Add("loadingRotationUI", &UnitData::loadingRotationUI);
    fields.Add("loadingScaleUI", &UnitData::loadingScaleUI);
    fields.Add("loadingPriority", &UnitData::loadingPriority);
    fields.Add("TrackStats", &UnitData::TrackStats);
    fields.Add("unitLevels", &UnitData::unitLevels);
    fields.Add("LocalizedNameId", &UnitData::LocalizedNameId).Names("text");
    fields.Add("LocalizedDescriptionId", &UnitData::LocalizedDescriptionId).Names("text");
}

std::string UnitData::gorathEditorDataName() const {
    return fmt::format("{} - {}", ID, referenceName);
}

std::string UnitData::localizedName() const {
    return Strings::Get(LocalizedNameId);
}

std::string UnitData::localizedDescription() const {
    return Strings::Get(LocalizedDescriptionId);
}

void UnitData::InitStrings() {
    SetDefaultKey(LocalizedNameId, fmt::format("UNIT_{}_NAME", ID));
    SetDefaultKey(LocalizedDescriptionId, fmt::format("UNIT_{}_DESCRIPTION", ID));
}

float UnitData::GetStatValue(DestructibleStatType statType) const {
    // The first entry wins if a stat is listed twice. A caller cannot tell a missing stat from one
    // stored as 0.
    const auto found = std::ranges::find(stats, statType, &DestructibleStatsEntity::statType);
    return found == stats.end() ? 0 : found->value;
}

const UnitLevel* UnitData::GetLevel(int levelIndex) const {
    const auto found = std::ranges::find(unitLevels, levelIndex, &UnitLevel::levelIndex);
    // The `ancient` test comes on top of the search, so an ordinary unit gets null even if it has
    // levels. The pointer leads into `unitLevels` and dangles once that list is changed or the
    // record is gone.
    return ancient && found != unitLevels.end() ? &*found : nullptr;
}

const std::vector<UnitLevelData>* UnitData::GetLevelStatData(int levelIndex) const {
    const UnitLevel* level = GetLevel(levelIndex);
    return level ? &level->statData : nullptr;
}

// Goes by `unitLevels` alone, without the `ancient` test of `GetLevel`.
float UnitData::ModifyStatValueBasedOnLevel(int level, DestructibleStatType statType,
                                            float value) const {
    float result = value;
    for (const UnitLevel& unitLevel : unitLevels) {
        // Relies on the ascending order: the first level above the wanted one ends the walk, and a
        // lower one behind it would be missed.
        if (unitLevel.levelIndex > level) break;
        const UnitLevelData* step = unitLevel.GetLevelData(statType);
        if (!step) continue;
        // From a value of 10, additions of 2 and 3 give 15. A factor of 2 after them gives 10 * 2
        // = 20, not 30, and a later addition of 1 makes 21.
        result = step->blendMode == StatBlendMode::Add ? result + step->statValue
                                                       : value * step->statValue;
    }
    return result;
}

float UnitData::GetStatValueBasedOnLevel(int level, DestructibleStatType statType) const {
    // The mana cost has its own field, so a `ManaCost` entry in `stats` has no effect here,
    // although `GetStatValue` would return it.
    const bool isCost = statType == DestructibleStatType::ManaCost;
    const float base = isCost ? static_cast<float>(cost) : GetStatValue(statType);
    return ModifyStatValueBasedOnLevel(level, statType, base);
}

}  // namespace gorath
