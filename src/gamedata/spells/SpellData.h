#pragma once

#include "base/reflect/Fields.h"
#include "gamedata/IGorathEditorDataObject.h"
#include "gamedata/ILocalizedDataObject.h"
#include "gamedata/orbs/AIOrbData.h"
#include "gamedata/orbs/IOrbData.h"
#include "gamedata/orbs/OrbType.h"
#include "gamedata/spells/SpellVisualEffectType.h"

#include <string>

namespace gorath {

/// The design record of a spell orb or hero power.
struct SpellData : IOrbData, IGorathEditorDataObject, ILocalizedDataObject {
    static void Describe(Fields<SpellData>& fields);

    int gorathEditorDataID() const override { return ID; }
    std::string gorathEditorDataName() const override;
    OrbType orbType() const override { return OrbType::Spell; }
    int orbID() const override { return ID; }
    int orbCost() const override { return cost; }
    int orbRarity() const override { return rarity; }
    const std::string& orbReferenceName() const override { return referenceName; }
    bool orbIsAncient() const override { return ancient; }
    const AIOrbData& aiOrbData() const override { return aiSpellData; }
    int orbHP() const { return 0; }
    std::string localizedName() const override;
    std::string localizedDescription() const override;
    void InitStrings() override;

    /// Seconds for which the spell lasts on a target, before skills.
    virtual float GetDuration() const = 0;

    AIOrbData aiSpellData;
    /// Below 256: a cast carries it in one byte.
    int ID = 0;
    std::string referenceName = "New Spell";
    int cost = 0;
    int rarity = 0;
    bool ancient = false;
    /// Seconds before the first random hit, and before a lane laser starts to move.
    float initialDelay = 0;
    /// The caster sees the spell's name over each unit that it affects.
    bool showTextFeedback = false;
    SpellVisualEffectType visualEffect = SpellVisualEffectType::Fireball;
    std::string LocalizedNameId;
    std::string LocalizedDescriptionId;
};

}  // namespace gorath
