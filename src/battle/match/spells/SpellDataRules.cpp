#include "gamedata/spells/UnitSpellData.h"

namespace gorath {

// TODO: not built yet.
float UnitSpellData::GetDuration() const {
    return 0;
}

}  // namespace gorath
