#pragma once

#include "foundation/pools/Poolable.h"

namespace gorath {

class IDestructibleController;
class PlayerController;
struct SpellData;

/// Base for a spell effect that steps itself every frame while it is shown. Every spell effect so
/// far shows its landing and then ends by itself, so none derives from it yet.
class SpellFXController : public Poolable {
public:
    static void Describe(Fields<SpellFXController>& fields);

    virtual void Init(PlayerController& caster, IDestructibleController& destructibleController,
                      float impactDelay, const SpellData* spellData);
    /// Sizes the effect to the lane of its target.
    void ScaleToLane(const IDestructibleController& destructibleController);
    virtual void ManualUpdate() = 0;
};

}  // namespace gorath
