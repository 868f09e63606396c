#pragma once

#include "base/math/Vector2.h"
#include "base/reflect/Fields.h"
#include "gamedata/heroes/GorathReference.h"
#include "gamedata/spells/SpellReference.h"
#include "gamedata/units/UnitReference.h"

#include <vector>

namespace gorath {

/// The set-up of a tutorial match. A negative health or mana keeps the normal value.
struct TutorialRuleData {
    static void Describe(Fields<TutorialRuleData>& fields);

    bool isIntroMatch = false;
    bool showVillageHP = true;
    bool showManaBundle = true;
    bool showGorathPower = true;
    float dmgMarkerSize = 1;
    bool manaGain = true;
    /// Potions and powers are ready at once and spend none of the player's charges.
    bool freeManaBundles = false;
    bool freeGorathPowers = false;
    bool surrenderAllowed = true;
    /// A loss offers a retry in place of the results.
    bool restartOnFail = false;

    GorathReference playerGorath;
    int playerHP = 100;
    int playerStartMana = 7;
    bool autoDraw = true;
    /// The first is the ancient that this match introduces.
    std::vector<UnitReference> ancientUnits;
    std::vector<UnitReference> playerUnits;
    std::vector<SpellReference> playerSpells;

    GorathReference aiGorath;
    int aiSkinID = 0;
    int aiHP = 100;
    int aiStartMana = 7;
    Vector2 aiSpawnTime;
    float difficulty = 0;
    std::vector<UnitReference> aiUnits;
    std::vector<SpellReference> aiSpells;
};

}  // namespace gorath
