#pragma once

#include "foundation/singletons/Monoton.h"
#include "gamedata/StaticGameData.h"
#include "gamedata/heroes/GorathData.h"
#include "gamedata/meta/MetaGameData.h"
#include "gamedata/orbs/IOrbData.h"
#include "gamedata/orbs/OrbType.h"
#include "gamedata/spells/SpellData.h"
#include "gamedata/tuning/CoreGameSettingsData.h"
#include "gamedata/units/UnitData.h"
#include "tutorial/records/TutorialMatchData.h"

#include <memory>
#include <string>
#include <vector>

namespace gorath {

/// Holds the installed design data and finds its records by id.
///
/// A lookup that misses is logged and answers null; before the first `Init` all of them miss.
/// Records stay valid for the whole run, also after other design data has replaced them.
class StaticDataManager : public Monoton<StaticDataManager> {
public:
    static constexpr const char* textAssetPath = "Core/Static Data/gorath_static_data";

    /// Whether any design data was ever installed.
    static bool isLoaded();
    /// Parses the design data that ships with the game, without installing it.
    static std::shared_ptr<StaticGameData> ReadBuiltIn();

    void Init(std::shared_ptr<StaticGameData> staticGameData);

    /// Null until `Init`. The accessors below answer an empty document until then.
    StaticGameData* coreGameData() const { return isLoaded() ? installed.get() : nullptr; }
    CoreGameSettingsData& coreGameSettings() const { return installed->settings; }
    MetaGameData& metaGameData() const { return installed->metaGameSettings; }
    const auto& goraths() const { return installed->goraths; }
    const auto& units() const { return installed->units; }
    const auto& spells() const { return installed->spells; }
    const auto& skillPointGroups() const { return installed->skillPointGroups; }
    const auto& tutorialMatchData() const { return installed->tutorialMatches; }

    GorathData* GetGorathData(int gorathID) const;
    UnitData* GetUnitData(int unitID) const;
    SpellData* GetSpellData(int spellID) const;
    IOrbData* GetOrbData(OrbType orbType, int orbID) const;
    TutorialMatchData* GetTutorialMatchData(int tutorialID) const;
    std::vector<UnitData*> GetAncientUnitData(bool includeDevAncients) const;
    std::vector<GorathData*> GetNonDevGoraths() const;
    /// How many orbs of that type the hero's full deck holds.
    int GetNumberOfOrbs(OrbType type, int gorathID) const;

    /// The position of that very record in its list, or -1.
    int GetID(const UnitData* data) const;
    int GetID(const SpellData* data) const;
    int GetID(const GorathData* data) const;

    std::string GetSaveString() const { return ""; }

    /// A slot for the design data as a text asset; nothing reads it, as the text is read by path.
    std::string staticDataAsset;

private:
    std::shared_ptr<StaticGameData> installed = std::make_shared<StaticGameData>();
};

}  // namespace gorath
