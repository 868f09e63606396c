#pragma once

#include "base/math/Vector3.h"
#include "base/reflect/Enum.h"
#include "base/reflect/Fields.h"
#include "battle/simulation/abilities/UnitAbility.h"
#include "battle/simulation/stats/DestructibleStatType.h"
#include "battle/simulation/stats/DestructibleStatsEntity.h"
#include "battle/simulation/units/UnitTraits.h"
#include "gamedata/IGorathEditorDataObject.h"
#include "gamedata/ILocalizedDataObject.h"
#include "gamedata/orbs/AIOrbData.h"
#include "gamedata/orbs/IOrbData.h"
#include "gamedata/orbs/OrbType.h"
#include "gamedata/units/AnimControllerType.h"
#include "gamedata/units/UnitLevel.h"

#include <memory>
#include <string>
#include <vector>

namespace gorath {

/// How readily the loading screen shows a unit as its tip.
GORATH_NAMED_ENUM(TipPriority, Low = 1, Mid, High);

/// The design record of a unit kind: its orb, stats, abilities, menu pose and ancient levels.
struct UnitData : IOrbData, IGorathEditorDataObject, ILocalizedDataObject {
    static void Describe(Fields<UnitData>& fields);

    int gorathEditorDataID() const override { return ID; }
    std::string gorathEditorDataName() const override;
    OrbType orbType() const override { return OrbType::Unit; }
    int orbID() const override { return ID; }
    int orbCost() const override { return cost; }
    int orbRarity() const override { return rarity; }
    const std::string& orbReferenceName() const override { return referenceName; }
    bool orbIsAncient() const override { return ancient; }
    const AIOrbData& aiOrbData() const override { return aiUnitData; }
    std::string localizedName() const override;
    std::string localizedDescription() const override;
    void InitStrings() override;
    // A whole copy, lists included. The lists are values here, so a copy that shared them would
    // have to make every copy of a record share them, and one record's change would then show in
    // another that was read from the same document.
    virtual std::shared_ptr<UnitData> Clone() const { return std::make_shared<UnitData>(*this); }

    /// The base value; 0 for a stat that the unit lacks.
    float GetStatValue(DestructibleStatType statType) const;
    /// Null for an unknown level and for units that are not ancient.
    const UnitLevel* GetLevel(int levelIndex) const;
    const std::vector<UnitLevelData>* GetLevelStatData(int levelIndex) const;
    /// Applies the steps up to `level`. Additions accumulate; a factor states the whole result
    /// against `value`, and so discards the steps before it.
    float ModifyStatValueBasedOnLevel(int level, DestructibleStatType statType, float value) const;
    float GetStatValueBasedOnLevel(int level, DestructibleStatType statType) const;

    AIOrbData aiUnitData;
    int ID = 0;
    bool ancient = false;
    bool unique = false;
    /// Only abilities and spells bring it into play; it is never dealt.
    bool isSpawn = false;
    std::string modelPath = "/Giant/";
    std::string orbIconName;
    /// The part of an attack that passes before the blow lands.
    float attackImpactDelay = 0.5f;
    UnitAbility::VisualEffectType attackVisual = UnitAbility::VisualEffectType::None;
    AnimControllerType animCtrlType = AnimControllerType::Generic;
    /// Seconds added to the wait after each use of an ability.
    float customTickOffset = 0;
    float HpDotsOffsetY = 0.5f;
    float HpDotsOffsetX = 0;
    bool devUnit = false;
    std::string referenceName = "New Unit";
    int cost = 0;
    int rarity = 0;
    /// The length that the unit takes up on its lane.
    float colliderWidth = 1;
    std::vector<DestructibleStatsEntity> stats;
    UnitAttackType attackType = UnitAttackType::Melee;
    ProjectileType projectileType = ProjectileType::None;
    UnitIntangiblenessType intangibleness = UnitIntangiblenessType::Solid;
    bool canCapture = true;
    std::vector<UnitAbility> unitAbilities;
    Vector3 loadingPositionUI;
    Vector3 loadingRotationUI;
    Vector3 loadingScaleUI{1, 1, 1};
    TipPriority loadingPriority = TipPriority::Low;
    bool TrackStats = false;
    /// In ascending order of level.
    std::vector<UnitLevel> unitLevels;
    std::string LocalizedNameId;
    std::string LocalizedDescriptionId;
};

}  // namespace gorath
