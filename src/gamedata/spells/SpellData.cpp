/*
 * Describes the fields that the spell kinds share and derives a spell's editor name and default
 * text keys from its `ID`. The localized getters look up the keys as they stand, so `InitStrings`
 * has to run once `ID` is known and before the texts are asked for.
 */
#include "gamedata/spells/SpellData.h"

#include "foundation/text/Strings.h"

#include <fmt/format.h>

namespace gorath {

void SpellData::Describe(Fields<SpellData>& fields) {
    fields.Add("aiSpellData", &SpellData::aiSpellData);
    fields.Add("ID", &SpellData::ID);
    fields.Add("referenceName", &SpellData::referenceName);
    fields.Add("cost", &SpellData::cost);
    fields.Add("rarity", &SpellData::rarity);
    fields.Add("ancient", &SpellData::ancient);
    fields.Add("initialDelay", &SpellData::initialDelay);
    fields.Add("showTextFeedback", &SpellData::showTextFeedback);
    fields.Add("visualEffect", &SpellData::visualEffect);
    fields.Add("LocalizedNameId", &SpellData::LocalizedNameId).Names("text");
    fields.Add("LocalizedDescriptionId", &SpellData::LocalizedDescriptionId).Names("text");
}

std::string SpellData::gorathEditorDataName() const {
    return fmt::format("{} - {}", ID, referenceName);
}

std::string SpellData::localizedName() const {
    return Strings::Get(LocalizedNameId);
}

std::string SpellData::localizedDescription() const {
    return Strings::Get(LocalizedDescriptionId);
}

void SpellData::InitStrings() {
    // For `ID` 12 the default keys are `SPELL_12_NAME` and `SPELL_12_DESCRIPTION`.
    SetDefaultKey(LocalizedNameId, fmt::format("SPELL_{}_NAME", ID));
    SetDefaultKey(LocalizedDescriptionId, fmt::format("SPELL_{}_DESCRIPTION", ID));
}

}  // namespace gorath
