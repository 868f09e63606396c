#pragma once

#include "gamedata/spells/SpellVisualEffectType.h"

namespace gorath {

class IDestructibleController;
class PlayerController;

/// Starts the visual that shows a spell landing on a target. It holds nothing, so its one entry
/// is static and there is no instance to make.
class VisualEffectsManager {
public:
    /// The spell takes effect in `impactDelay` seconds. Some types show nothing here, since their
    /// spell is seen by its condition or as an object on the lane; nor does a target whose lane
    /// is unknown. The visual type alone chooses the effect, so the spell itself is not asked for.
    static void ShowSpellEffect(SpellVisualEffectType visualEffectType, PlayerController& caster,
                                IDestructibleController& destructible, float impactDelay);
};

}  // namespace gorath
