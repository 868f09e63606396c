#pragma once

#include "base/reflect/Enum.h"

namespace gorath {

/// What a spell shows on each of its targets.
GORATH_NAMED_ENUM(SpellVisualEffectType, Fireball, HealWave, ArcaneMissile, Freeze, FastAttack, Hex,
                  CaptureTower, DestroyTower, SlowWalk, EvacuateLane, LightningBolt, Roots,
                  SpellShield, FastAttackAll, GeniePower, None);

}  // namespace gorath
