#pragma once

#include "gamedata/heroes/GorathData.h"
#include "gamedata/orbs/IOrbData.h"
#include "gamedata/orbs/OrbType.h"
#include "gamedata/spells/SpellData.h"
#include "gamedata/tuning/CoreGameSettingsData.h"
#include "gamedata/units/UnitData.h"

#include <memory>
#include <vector>

namespace gorath {

class StaticDataManager;
struct MetaGameData;
struct SkillPointGroupData;
struct TutorialMatchData;

/// How battle and menu code read the design data.
///
/// A lookup that misses is logged and answers null. Once the application is quitting and the
/// manager has gone, everything misses and the lists are empty.
class InterfaceStaticData {
public:
    static bool isReady();

    static CoreGameSettingsData* gameSettings();
    static MetaGameData* metaGameSettings();
    static const std::vector<std::shared_ptr<GorathData>>& goraths();
    static const std::vector<std::shared_ptr<UnitData>>& units();
    static const std::vector<std::shared_ptr<SpellData>>& spells();
    static const std::vector<std::shared_ptr<SkillPointGroupData>>& skillPointGroups();
    static const std::vector<std::shared_ptr<TutorialMatchData>>& tutorialMatches();

    static GorathData* GetGorathData(int gorathID);
    static UnitData* GetUnitData(int unitID);
    static SpellData* GetSpellData(int spellID);
    static IOrbData* GetOrbData(OrbType orbType, int orbID);
    static TutorialMatchData* GetTutorialMatchData(int tutorialID);
    static std::vector<UnitData*> GetAncientUnits(bool includeDevAncients);
    static std::vector<GorathData*> GetAllGorathData(bool includeDevGoraths);

    static StaticDataManager* GetCoreDataManager();
};

}  // namespace gorath
