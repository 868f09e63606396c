/*
 * Describes a hero's voice set for reflection and ties it to its hero by id and record. The set's
 * name is not stored but read from the hero's record on each call.
 */
#include "foundation/sound/GorathAudio.h"

#include "base/reflect/Fields.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/heroes/GorathData.h"

namespace gorath {

void GorathAudio::Describe(Fields<GorathAudio>& fields) {
    fields.Add("gorath", &GorathAudio::gorath);
    fields.Add("enter", &GorathAudio::enter);
    fields.Add("enterAlt", &GorathAudio::enterAlt);
    fields.Add("win", &GorathAudio::win);
    fields.Add("lose", &GorathAudio::lose);
    fields.Add("manaPotion", &GorathAudio::manaPotion);
    fields.Add("gorathPower", &GorathAudio::gorathPower);
    fields.Add("positive", &GorathAudio::positive);
    fields.Add("negative", &GorathAudio::negative);
    fields.Add("villageShotImpact", &GorathAudio::villageShotImpact);
    fields.Add("panningDegree", &GorathAudio::panningDegree);
}
GORATH_REGISTER(GorathAudio);

std::string GorathAudio::name() const {
    // Looks up by id and not through the gorathData pointer, so an id alone is enough for a name.
    // If no record is found the name is empty.
    const GorathData* data = InterfaceStaticData::GetGorathData(gorath.gorathID);
    return data ? data->referenceName : std::string();
}

void GorathAudio::SetGorath(const GorathData& gorathData) {
    gorath.gorathID = gorathData.ID;
    gorath.gorathData = &gorathData;
}

}  // namespace gorath
