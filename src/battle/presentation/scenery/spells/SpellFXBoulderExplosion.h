#pragma once

#include "battle/presentation/scenery/spells/PooledFX.h"

namespace gorath {

class PlayerController;

/// A boulder bursting; its rubble flies on the way it rolled. There is no editor here in which a
/// key could replay it.
class SpellFXBoulderExplosion : public PooledFX {
public:
    static void Describe(Fields<SpellFXBoulderExplosion>& fields);

    void Init(Vector3 position, PlayerController& owner, LaneController& lane);
};

}  // namespace gorath
