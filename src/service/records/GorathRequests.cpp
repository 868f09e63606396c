/*
 * Maps the hero set-up requests to named fields by member pointer, with one Describe for each
 * record. The names are literals apart from the C++ identifiers, so renaming a member doesn't
 * change the name given here.
 */
#include "service/records/GorathRequests.h"

namespace gorath::dto::Gorath {

void DeselectUnitsAndSpellsRequest::Describe(Fields<DeselectUnitsAndSpellsRequest>& fields) {
    fields.Add("GorathType", &DeselectUnitsAndSpellsRequest::GorathType);
    // Units and spells go in separate lists, so unit 3 and spell 3 can't be confused.
    fields.Add("UnitsToDeselect", &DeselectUnitsAndSpellsRequest::UnitsToDeselect);
    fields.Add("SpellsToDeselect", &DeselectUnitsAndSpellsRequest::SpellsToDeselect);
}

void UnlockIslandMasteryRequest::Describe(Fields<UnlockIslandMasteryRequest>& fields) {
    fields.Add("GorathId", &UnlockIslandMasteryRequest::GorathId);
    fields.Add("SkinId", &UnlockIslandMasteryRequest::SkinId);
}

void UpdateSkinsRequest::Describe(Fields<UpdateSkinsRequest>& fields) {
    // Pairs heroes with skins, so one request can carry the choice for several heroes.
    fields.Add("GorathsSelectedSkin", &UpdateSkinsRequest::GorathsSelectedSkin);
}

void SelectGorathRequest::Describe(Fields<SelectGorathRequest>& fields) {
    fields.Add("GorathType", &SelectGorathRequest::GorathType);
    fields.Add("Currency", &SelectGorathRequest::Currency);
}

void SelectGorathSkinRequest::Describe(Fields<SelectGorathSkinRequest>& fields) {
    fields.Add("GorathType", &SelectGorathSkinRequest::GorathType);
    fields.Add("Skin", &SelectGorathSkinRequest::Skin);
    fields.Add("Currency", &SelectGorathSkinRequest::Currency);
}

}  // namespace gorath::dto::Gorath
