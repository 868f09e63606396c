/*
 * Gives the reflection system the keys of the five lists, which `GorathAudioManager` fills from
 * one text and then searches for the set it needs.
 */
#include "foundation/sound/StaticGameAudioData.h"

#include "base/reflect/Fields.h"

namespace gorath {

void StaticGameAudioData::Describe(Fields<StaticGameAudioData>& fields) {
    fields.Add("mainMenu", &StaticGameAudioData::mainMenu);
    fields.Add("goraths", &StaticGameAudioData::goraths);
    fields.Add("units", &StaticGameAudioData::units);
    fields.Add("spells", &StaticGameAudioData::spells);
    fields.Add("coreGame", &StaticGameAudioData::coreGame);
}
GORATH_REGISTER(StaticGameAudioData);

}  // namespace gorath
