#pragma once

#include "base/reflect/Enum.h"
#include "base/reflect/Fields.h"
#include "battle/presentation/scenery/heroes/GorathState.h"
#include "gamedata/spells/SpellReference.h"
#include "gamedata/spells/TargetTypes.h"
#include "gamedata/units/UnitReference.h"

namespace gorath {

GORATH_NAMED_ENUM(TutorialActionType, None, SpawnUnitOrb, SpawnSpellOrb, SpawnEnemyUnit,
                  ToggleUnitAutoDraw, ToggleSpellAutoDraw, EnableVillageDamage,
                  DisabledVillageDamage, ShowManaBundle, ShowGorathPower, PlayGorathAnimation,
                  LimitUnitOrbs, LimitSpellOrbs, OnlySpawnOnUncaptured, ToggleManaGain,
                  AbortRandomHitSpells, ResetAIMana);

/// Something that a story does to the battle. Each kind reads only the fields it needs.
struct TutorialStoryActionData {
    using TutorialActionType = gorath::TutorialActionType;

    static void Describe(Fields<TutorialStoryActionData>& fields);

    TutorialActionType action = TutorialActionType::None;
    UnitReference unit;
    SpellReference spell;
    /// A lane, or -1 and -2 to have one chosen.
    int laneID = -1;
    /// Whose hero plays `animation`.
    PlayerTargetType target = PlayerTargetType::Friendly;
    GorathState animation = GorathState::ReactionPositive;
    /// The animation plays when the story ends, not when it begins.
    bool onDissapear = true;
    bool enable = true;
    /// Seconds until a limited orb is ready.
    float spawnTime = 1;
};

}  // namespace gorath
