/*
 * Ties a set of sounds to a kind of unit by id, and looks its name up in the game data on each
 * call.
 */
#include "foundation/sound/UnitAudio.h"

#include "base/reflect/Fields.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/units/UnitData.h"

namespace gorath {

void UnitAudio::Describe(Fields<UnitAudio>& fields) {
    fields.Add("unit", &UnitAudio::unit);
    fields.Add("enterBattleField", &UnitAudio::enterBattleField);
    fields.Add("spawn", &UnitAudio::spawn);
    fields.Add("attack", &UnitAudio::attack);
    fields.Add("attackRanged", &UnitAudio::attackRanged);
    fields.Add("impact", &UnitAudio::impact);
    fields.Add("enterVillage", &UnitAudio::enterVillage);
    fields.Add("sustainWhileAlive", &UnitAudio::sustainWhileAlive);
    fields.Add("sustainIntro", &UnitAudio::sustainIntro);
    fields.Add("sustainOutro", &UnitAudio::sustainOutro);
    // The one list among the keys; the other sounds are single fields.
    fields.Add("abilities", &UnitAudio::abilities);
}
GORATH_REGISTER(UnitAudio);

std::string UnitAudio::name() const {
    const UnitData* data = InterfaceStaticData::GetUnitData(unit.orbID);
    return data ? data->referenceName : std::string();
}

void UnitAudio::SetUnit(const UnitData& unitData) {
    unit.orbID = unitData.ID;
}

void UnitAudio::SyncAbilities(const UnitData& unitData) {
    // With 2 entries and 3 abilities, a default-constructed third is added; with 1 ability, the
    // second entry is dropped. Growing may move the entries, so addresses taken earlier no longer
    // hold.
    abilities.resize(unitData.unitAbilities.size());
}

}  // namespace gorath
