/*
 * Turns a visual effect type into a pooled effect and starts it on the target. ShowSpellEffect
 * looks up the lane first, then takes the effect from its pool and hands over target, caster, lane
 * and delay. From then on the effect runs by itself and finds its own way back to the pool.
 */
#include "battle/presentation/scenery/spells/VisualEffectsManager.h"

#include "battle/presentation/scenery/spells/SpellFXArcaneMissileController.h"
#include "battle/presentation/scenery/spells/SpellFXCaptureTower.h"
#include "battle/presentation/scenery/spells/SpellFXDeathMarchImpactController.h"
#include "battle/presentation/scenery/spells/SpellFXEvacuateLaneController.h"
#include "battle/presentation/scenery/spells/SpellFXFastAttackImpactController.h"
#include "battle/presentation/scenery/spells/SpellFXFireballController.h"
#include "battle/presentation/scenery/spells/SpellFXFreezeImpactController.h"
#include "battle/presentation/scenery/spells/SpellFXHexController.h"
#include "battle/presentation/scenery/spells/SpellFXLightningBoltController.h"
#include "battle/presentation/scenery/spells/SpellHealFXController.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/lanes/LaneManager.h"
#include "battle/simulation/stats/IDestructibleController.h"
#include "foundation/pools/PoolManager.h"

namespace gorath {

namespace {

// Gives null for a type that has no impact effect here; the caller must check for it. An effect
// that does come back has left its pool and must be started, because its own Init arranges the
// return.
Ref<IImpactVFXController> TakeImpactEffect(SpellVisualEffectType type) {
    using enum SpellVisualEffectType;
    // There is no default case, so a compiler can warn when a new type is added to the enum but
    // not here.
    switch (type) {
        case Fireball: return PoolManager::GetPoolable<SpellFXFireballController>();
        case HealWave: return PoolManager::GetPoolable<SpellHealFXController>();
        case ArcaneMissile: return PoolManager::GetPoolable<SpellFXArcaneMissileController>();
        case Freeze: return PoolManager::GetPoolable<SpellFXFreezeImpactController>();
        case FastAttack: return PoolManager::GetPoolable<SpellFXFastAttackImpactController>();
        case Hex: return PoolManager::GetPoolable<SpellFXHexController>();
        case CaptureTower: return PoolManager::GetPoolable<SpellFXCaptureTower>();
        case EvacuateLane: return PoolManager::GetPoolable<SpellFXEvacuateLaneController>();
        case LightningBolt: return PoolManager::GetPoolable<SpellFXLightningBoltController>();
        case FastAttackAll: return PoolManager::GetPoolable<SpellFXDeathMarchImpactController>();
        // These types are listed to show that they have no effect on purpose.
        case DestroyTower:
        case SlowWalk:
        case Roots:
        case SpellShield:
        case GeniePower:
        case None: return nullptr;
    }
    return nullptr;  // a number that names no kind, read from the design data
}

}  // namespace

void VisualEffectsManager::ShowSpellEffect(SpellVisualEffectType visualEffectType,
                                           PlayerController& caster,
                                           IDestructibleController& destructible,
                                           float impactDelay) {
    // Before the effect leaves its pool: one that could not start would never go back.
    const Ref<LaneController> lane = LaneManager::instance()->GetLane(destructible.laneID());
    if (!lane) return;
    const Ref<IImpactVFXController> effect = TakeImpactEffect(visualEffectType);
    if (!effect) return;
    // Each effect decides what to do with the delay: the lightning bolt waits for it, the fireball
    // ignores it. The effect may be back in its pool when this returns, as when a capture is
    // foiled, so it is not touched afterwards.
    effect->Init(destructible, &caster, *lane, impactDelay);
}

}  // namespace gorath
