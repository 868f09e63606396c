/*
 * Describes the menu data of the ancient units from the inside out: an upgrade step, a unit's
 * record with its steps, and the table of records.
 */
#include "gamedata/units/AncientProperties.h"

namespace gorath {

void AncientProperties::AncientUpgrade::Describe(Fields<AncientUpgrade>& fields) {
    fields.Add("Cost", &AncientUpgrade::Cost);
    fields.Add("AncientTokens", &AncientUpgrade::AncientTokens);
}

void AncientProperties::AncientProperty::Describe(Fields<AncientProperty>& fields) {
    // A step's index is the level it starts from, so inserting or removing one shifts the later
    // prices.
    fields.Add("upgrades", &AncientProperty::upgrades);
    fields.Add("tokenProperty", &AncientProperty::tokenProperty);
    fields.Add("position", &AncientProperty::position);
    fields.Add("rotation", &AncientProperty::rotation);
    fields.Add("scale", &AncientProperty::scale);
    fields.Add("startLevel", &AncientProperty::startLevel);
}

void AncientProperties::Describe(Fields<AncientProperties>& fields) {
    fields.Add("ancientProperties", &AncientProperties::ancientProperties);
}

}  // namespace gorath
