/*
 * Pairs a text key with a member pointer for each sound of the struct, in the order of
 * declaration, and registers the type for reflection. The pointers say where a definition sits
 * inside a CoreGameAudio, not which one, so a single description serves every instance.
 */
#include "foundation/sound/CoreGameAudio.h"

#include "base/reflect/Fields.h"

namespace gorath {

void CoreGameAudio::Describe(Fields<CoreGameAudio>& fields) {
    // A sound added to the struct needs an entry here as well, or code that goes through the
    // fields will not see it.
    fields.Add("battleMusic", &CoreGameAudio::battleMusic);
    fields.Add("ambience", &CoreGameAudio::ambience);
    fields.Add("battleOver", &CoreGameAudio::battleOver);
    fields.Add("islandSwooshIn", &CoreGameAudio::islandSwooshIn);
    fields.Add("localCapture", &CoreGameAudio::localCapture);
    fields.Add("remoteCapture", &CoreGameAudio::remoteCapture);
    fields.Add("towerFire", &CoreGameAudio::towerFire);
    // All these members have the same type, so the compiler accepts a key paired with the wrong
    // pointer. Take care with near twins such as overcharging and overcharge.
    fields.Add("overcharging", &CoreGameAudio::overcharging);
    fields.Add("overchargingAborted", &CoreGameAudio::overchargingAborted);
    fields.Add("overcharge", &CoreGameAudio::overcharge);
    fields.Add("spawnAncient", &CoreGameAudio::spawnAncient);
    fields.Add("unitDeath", &CoreGameAudio::unitDeath);
    fields.Add("orbBarSwooshIn", &CoreGameAudio::orbBarSwooshIn);
    fields.Add("specialOrbsSwooshIn", &CoreGameAudio::specialOrbsSwooshIn);
    fields.Add("specialOrbFill", &CoreGameAudio::specialOrbFill);
    fields.Add("healthBarSwooshIn", &CoreGameAudio::healthBarSwooshIn);
    fields.Add("startManaFillUp", &CoreGameAudio::startManaFillUp);
    fields.Add("orbSpawn", &CoreGameAudio::orbSpawn);
    fields.Add("pickupOrb", &CoreGameAudio::pickupOrb);
    fields.Add("activateOrb", &CoreGameAudio::activateOrb);
    fields.Add("orbHoverLane", &CoreGameAudio::orbHoverLane);
    // GorathAudio uses this key too, but each type has a description of its own.
    fields.Add("manaPotion", &CoreGameAudio::manaPotion);
    fields.Add("manaPotionReady", &CoreGameAudio::manaPotionReady);
    fields.Add("gorathPowerReady", &CoreGameAudio::gorathPowerReady);
    fields.Add("manaFull", &CoreGameAudio::manaFull);
    fields.Add("notEnoughMana", &CoreGameAudio::notEnoughMana);
    fields.Add("noTargets", &CoreGameAudio::noTargets);
    fields.Add("chargesSlideIn", &CoreGameAudio::chargesSlideIn);
    fields.Add("chargesManaPotionAdd", &CoreGameAudio::chargesManaPotionAdd);
    fields.Add("chargesGorathPowerAdd", &CoreGameAudio::chargesGorathPowerAdd);
    fields.Add("chargesReturn", &CoreGameAudio::chargesReturn);
}
GORATH_REGISTER(CoreGameAudio);

}  // namespace gorath
