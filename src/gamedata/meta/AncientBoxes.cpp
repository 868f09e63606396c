/*
 * Registers the nested tables of reward boxes: settings hold categories, categories hold weighted
 * bundles, and bundles hold rewards with an amount range. Each level has its own `Describe`, so a
 * new member has to be added at the level that declares it.
 */
#include "gamedata/meta/AncientBoxes.h"

namespace gorath {

void AncientBoxes::AncientBoxReward::Describe(Fields<AncientBoxReward>& fields) {
    fields.Add("item", &AncientBoxReward::item);
    fields.Add("MinimumAmount", &AncientBoxReward::MinimumAmount);
    fields.Add("MaximumAmount", &AncientBoxReward::MaximumAmount);
}

void AncientBoxes::AncientBoxBundle::Describe(Fields<AncientBoxBundle>& fields) {
    fields.Add("Weight", &AncientBoxBundle::Weight);
    fields.Add("Rewards", &AncientBoxBundle::Rewards);
}

void AncientBoxes::AncientBoxCategory::Describe(Fields<AncientBoxCategory>& fields) {
    fields.Add("ID", &AncientBoxCategory::ID);
    fields.Add("Weight", &AncientBoxCategory::Weight);
    fields.Add("Bundles", &AncientBoxCategory::Bundles);
}

void AncientBoxes::AncientBoxSettings::Describe(Fields<AncientBoxSettings>& fields) {
    fields.Add("ID", &AncientBoxSettings::ID);
    // Inside this struct the name means the string member, not the type `AncientBoxProperty`; it
    // holds an id that refers to such a record. `colapsed` is editor state and is left
    // unregistered.
    fields.Add("AncientBoxProperty", &AncientBoxSettings::AncientBoxProperty).Names("box kind");
    fields.Add("Categories", &AncientBoxSettings::Categories);
}

void AncientBoxes::Describe(Fields<AncientBoxes>& fields) {
    fields.Add("settings", &AncientBoxes::settings);
}

}  // namespace gorath
