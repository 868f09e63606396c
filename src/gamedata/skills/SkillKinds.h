#pragma once

#include "base/reflect/Enum.h"
#include "base/reflect/Fields.h"
#include "gamedata/skills/SkillPointData.h"
#include "gamedata/spells/SpellReference.h"
#include "gamedata/units/UnitReference.h"

#include <string>

namespace gorath {

// The kinds of skill. A modifier keeps its sign (a discount is negative); its text shows the
// magnitude and leaves the direction to the wording.

GORATH_NAMED_ENUM(SPModifierType, None, UnitCaptureTime, ManaPotionAmount, StartingMana,
                  AncientOrbCost, AncientOrbHP, OverchargeDamage, UnitVillageDamage);

/// Changes one of the player's general battle values.
struct SPDefaultModifierData : SkillPointData {
    using SPModifierType = gorath::SPModifierType;

    static void Describe(Fields<SPDefaultModifierData>& fields);

    std::string localizedDescription() const override;

    SPModifierType type = SPModifierType::None;
    float modifier = 0;
};

struct SPEnableDeckBuidlingData : SkillPointData {
    static void Describe(Fields<SPEnableDeckBuidlingData>& fields);
};

/// A skill that improves one spell, which its texts name.
struct SPSpellData : SkillPointData {
    static void Describe(Fields<SPSpellData>& fields);

    std::string localizedName() const override;
    std::string localizedDescription() const override;
    virtual float amount() const = 0;

    SpellReference spell;
};

struct SPSpellCostData : SPSpellData {
    static void Describe(Fields<SPSpellCostData>& fields);

    float amount() const override { return static_cast<float>(costModifier); }

    int costModifier = 0;
};

struct SPSpellStatAmountData : SPSpellData {
    static void Describe(Fields<SPSpellStatAmountData>& fields);

    float amount() const override { return amountModifier; }

    float amountModifier = 0;
};

struct SPSpellStatDurationData : SPSpellData {
    static void Describe(Fields<SPSpellStatDurationData>& fields);

    float amount() const override { return durationModifier; }

    float durationModifier = 0;
};

struct SPSpellTargetCountData : SPSpellData {
    static void Describe(Fields<SPSpellTargetCountData>& fields);

    float amount() const override { return static_cast<float>(targetAmountModifier); }

    int targetAmountModifier = 0;
};

/// A skill that improves one unit kind, which its texts name.
struct SPUnitData : SkillPointData {
    static void Describe(Fields<SPUnitData>& fields);

    std::string localizedName() const override;
    std::string localizedDescription() const override;
    virtual int amount() const = 0;

    UnitReference unit;
};

struct SPUnitCostData : SPUnitData {
    static void Describe(Fields<SPUnitCostData>& fields);

    int amount() const override { return costModifier; }

    int costModifier = 0;
};

struct SPUnitHPData : SPUnitData {
    static void Describe(Fields<SPUnitHPData>& fields);

    int amount() const override { return hpModifier; }

    int hpModifier = 0;
};

}  // namespace gorath
