/*
 * Ties each rule of a tutorial match to a name for the reflection layer, covering first the
 * display and general rules, then the player's side, then the opponent's.
 */
#include "tutorial/records/TutorialRuleData.h"

namespace gorath {

void TutorialRuleData::Describe(Fields<TutorialRuleData>& fields) {
    // The quoted name is separate from the member pointer, so renaming a member does not by itself
    // change the name given here.
    fields.Add("isIntroMatch", &TutorialRuleData::isIntroMatch);
    fields.Add("showVillageHP", &TutorialRuleData::showVillageHP);
    fields.Add("showManaBundle", &TutorialRuleData::showManaBundle);
    fields.Add("showGorathPower", &TutorialRuleData::showGorathPower);
    fields.Add("dmgMarkerSize", &TutorialRuleData::dmgMarkerSize);
    fields.Add("manaGain", &TutorialRuleData::manaGain);
    fields.Add("freeManaBundles", &TutorialRuleData::freeManaBundles);
    fields.Add("freeGorathPowers", &TutorialRuleData::freeGorathPowers);
    fields.Add("surrenderAllowed", &TutorialRuleData::surrenderAllowed);
    fields.Add("restartOnFail", &TutorialRuleData::restartOnFail);
    fields.Add("playerGorath", &TutorialRuleData::playerGorath);
    // Health and starting mana have the same defaults on both sides, 100 and 7, so a match that
    // changes neither starts even.
    fields.Add("playerHP", &TutorialRuleData::playerHP);
    fields.Add("playerStartMana", &TutorialRuleData::playerStartMana);
    fields.Add("autoDraw", &TutorialRuleData::autoDraw);
    fields.Add("ancientUnits", &TutorialRuleData::ancientUnits);
    fields.Add("playerUnits", &TutorialRuleData::playerUnits);
    fields.Add("playerSpells", &TutorialRuleData::playerSpells);
    fields.Add("aiGorath", &TutorialRuleData::aiGorath);
    fields.Add("aiSkinID", &TutorialRuleData::aiSkinID);
    fields.Add("aiHP", &TutorialRuleData::aiHP);
    fields.Add("aiStartMana", &TutorialRuleData::aiStartMana);
    // A Vector2, so two numbers sit under this one name.
    fields.Add("aiSpawnTime", &TutorialRuleData::aiSpawnTime);
    fields.Add("difficulty", &TutorialRuleData::difficulty);
    fields.Add("aiUnits", &TutorialRuleData::aiUnits);
    fields.Add("aiSpells", &TutorialRuleData::aiSpells);
}

}  // namespace gorath
