/*
 * Places a pooled burst at a point in a lane, mirrors it when the owner is not the local player,
 * plays it and hands it back to the pool after five seconds.
 */
#include "battle/presentation/scenery/spells/SpellFXBoulderExplosion.h"

#include "base/reflect/Fields.h"
#include "battle/match/players/PlayerController.h"

namespace gorath {

namespace {

constexpr float showSeconds = 5;

}  // namespace

GORATH_REGISTER(SpellFXBoulderExplosion);

void SpellFXBoulderExplosion::Describe(Fields<SpellFXBoulderExplosion>& fields) {
    fields.Base<PooledFX>();
}

void SpellFXBoulderExplosion::Init(Vector3 position, PlayerController& owner,
                                   LaneController& lane) {
    PlaceAt(position, lane);
    MirrorIf(!owner.isLocalPlayer());
    Play("impact");
    ReturnAfter(showSeconds);
}

}  // namespace gorath
