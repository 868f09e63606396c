#pragma once

#include "battle/match/spells/effects/SpellEffect.h"
#include "gamedata/spells/TargetTypes.h"

namespace gorath {

/// Marks a spell as meant for cannons. It has no effect of its own.
class SpellEffectCannon : public SpellEffect {
public:
    static void Describe(Fields<SpellEffectCannon>& fields);

    PlayerTargetType owner = PlayerTargetType::None;
};

}  // namespace gorath
