#pragma once

#include "gamedata/spells/SpellVisualEffectType.h"

namespace gorath {

class IDestructibleController;
class PlayerController;
struct SpellData;

/// Starts the visual that shows a spell landing on a target.
class VisualEffectsManager {
public:
    // TODO: not built yet.
    static void ShowSpellEffect(SpellVisualEffectType /*visualEffectType*/,
                                PlayerController& /*caster*/,
                                IDestructibleController& /*destructible*/, float /*impactDelay*/,
                                const SpellData& /*spellData*/) {}
};

}  // namespace gorath
