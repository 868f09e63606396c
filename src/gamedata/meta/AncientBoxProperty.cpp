/*
 * Registers a box kind's fields and derives its two text keys from its string `ID`, which must be
 * set before `InitStrings` runs.
 */
#include "gamedata/meta/AncientBoxProperty.h"

#include "base/text/Str.h"
#include "foundation/text/Strings.h"

namespace gorath {

void AncientBoxProperty::Describe(Fields<AncientBoxProperty>& fields) {
    fields.Add("ID", &AncientBoxProperty::ID);
    fields.Add("ResourceName", &AncientBoxProperty::ResourceName);
    fields.Add("Icon", &AncientBoxProperty::Icon);
    fields.Add("LocalizedNameId", &AncientBoxProperty::LocalizedNameId).Names("text");
    fields.Add("LocalizedDescriptionId", &AncientBoxProperty::LocalizedDescriptionId).Names("text");
}

void AncientBoxProperty::InitStrings() {
    // The upper-casing applies to the copy in the key, and `ID` keeps its own case. An `ID` of
    // "wood" gives BOX_WOOD_NAME and BOX_WOOD_DESCRIPTION, so ids that differ in case alone share
    // their default keys.
    const std::string stem = "BOX_" + Str::ToUpper(ID);
    SetDefaultKey(LocalizedNameId, stem + "_NAME");
    SetDefaultKey(LocalizedDescriptionId, stem + "_DESCRIPTION");
}

std::string AncientBoxProperty::localizedName() const {
    return Strings::Get(LocalizedNameId);
}

std::string AncientBoxProperty::localizedDescription() const {
    return Strings::Get(LocalizedDescriptionId);
}

}  // namespace gorath
