/*
 * Binds a hero's fields to their reflected names, derives its default text keys, and turns its
 * deck into orb ids or orb records. `InitStrings` builds the keys from `ID`, so `ID` has to be
 * filled in first; the text getters then look up whatever the key members hold. `GetOrbs` leans on
 * `GetAllowedOrbIDs` both for the ids and for turning away orb types that a deck does not list.
 */
#include "gamedata/heroes/GorathData.h"

#include "base/Log.h"
#include "foundation/text/Strings.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/orbs/IOrbData.h"

#include <fmt/format.h>

namespace gorath {

void GorathData::Describe(Fields<GorathData>& fields) {
    fields.Add("referenceName", &GorathData::referenceName);
    fields.Add("specialPower", &GorathData::specialPower);
    fields.Add("ID", &GorathData::ID);
    fields.Add("selectorOrder", &GorathData::selectorOrder);
    fields.Add("isDevGorath", &GorathData::isDevGorath);
    fields.Add("version", &GorathData::version);
    fields.Add("packName", &GorathData::packName);
    fields.Add("skins", &GorathData::skins);
    fields.Add("units", &GorathData::units);
    fields.Add("spells", &GorathData::spells);
    fields.Add("normalizedRotation", &GorathData::normalizedRotation);
    fields.Add("normalizedPosition", &GorathData::normalizedPosition);
    fields.Add("normalizedlScale", &GorathData::normalizedlScale);
    fields.Add("statisticsUiPosition", &GorathData::statisticsUiPosition);
    fields.Add("statisticsUiRotation", &GorathData::statisticsUiRotation);
    fields.Add("statisticsUiScale", &GorathData::statisticsUiScale);
    fields.Add("HQPosition", &GorathData::HQPosition);
    fields.Add("HQRotation", &GorathData::HQRotation);
    fields.Add("HQScale", &GorathData::HQScale);
    // The extra name tags the string as a text key rather than plain text.
    fields.Add("LocalizedNameId", &GorathData::LocalizedNameId).Names("text");
    fields.Add("LocalizedDescriptionId", &GorathData::LocalizedDescriptionId).Names("text");
    fields.Add("prices", &GorathData::prices);
}

void GorathData::InitStrings() {
    // A hero with `ID` 7 gets GORATH_7_NAME and GORATH_7_DESCRIPTION as its defaults.
    SetDefaultKey(LocalizedNameId, fmt::format("GORATH_{}_NAME", ID));
    SetDefaultKey(LocalizedDescriptionId, fmt::format("GORATH_{}_DESCRIPTION", ID));
}

std::string GorathData::localizedName() const {
    return Strings::Get(LocalizedNameId);
}

std::string GorathData::localizedDescription() const {
    return Strings::Get(LocalizedDescriptionId);
}

// Ids come out in deck order with duplicates kept: units with orb ids 4, 9, 4 give {4, 9, 4}. The
// special power is not included.
std::vector<int> GorathData::GetAllowedOrbIDs(OrbType orbType) const {
    std::vector<int> ids;
    if (orbType == OrbType::Unit) {
        for (const UnitReference& unit : units) ids.push_back(unit.orbID);
    } else if (orbType == OrbType::Spell) {
        for (const SpellReference& spell : spells) ids.push_back(spell.orbID);
    } else {
        // Other orb types are logged and yield an empty list, not an exception.
        Log::Error(fmt::format("No allowed orb IDs: {}", EnumName(orbType)));
    }
    return ids;
}

std::vector<IOrbData*> GorathData::GetOrbs(OrbType orbType) const {
    std::vector<IOrbData*> orbs;
    for (const int id : GetAllowedOrbIDs(orbType)) {
        if (orbType == OrbType::Unit) {
            orbs.push_back(InterfaceStaticData::GetUnitData(id));
        } else {
            // This branch sees spells alone, because for other non-unit types the id list is empty
            // and the loop never runs.
            orbs.push_back(InterfaceStaticData::GetSpellData(id));
        }
    }
    return orbs;
}

}  // namespace gorath
