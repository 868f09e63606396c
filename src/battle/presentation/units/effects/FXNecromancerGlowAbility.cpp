/*
 * Plays an effect at its owner's place and sends it back to the pool after four seconds.
 */
#include "battle/presentation/units/effects/FXNecromancerGlowAbility.h"

#include "base/reflect/Fields.h"
#include "battle/simulation/abilities/UnitAbility.h"
#include "battle/simulation/units/UnitList.h"

namespace gorath {

GORATH_REGISTER(FXNecromancerGlowAbility);

Task FXNecromancerGlowAbility::Show(UnitList, const UnitAbility*) {
    PlaceAtOwner();
    Play();
    co_await ReturnAfter(4);
}

}  // namespace gorath
