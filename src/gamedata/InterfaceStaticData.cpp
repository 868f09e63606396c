/*
 * Gives static access to the design data held by StaticDataManager, so that callers need not deal
 * with a missing manager themselves. Lookups by id go through Ask, which forwards a member
 * function of the manager. The lists go through ListOf, which picks a member of the installed
 * document. Both reach the manager through GetCoreDataManager, which logs when there is none.
 */
#include "gamedata/InterfaceStaticData.h"

#include "base/Log.h"
#include "gamedata/StaticDataManager.h"
#include "gamedata/StaticGameData.h"
#include "gamedata/meta/MetaGameData.h"
#include "gamedata/skills/SkillPointGroupData.h"
#include "tutorial/records/TutorialMatchData.h"

namespace gorath {

namespace {

/// Asks the manager, or answers with an empty result when it has gone.
template <class Query, class... Args>
auto Ask(Query query, Args... args) {
    const StaticDataManager* manager = InterfaceStaticData::GetCoreDataManager();
    using Result = decltype((manager->*query)(args...));
    // The call inside decltype is never evaluated, so a null manager does no harm there. Result{}
    // is a null pointer for the lookups of one record and an empty vector for those that collect
    // several.
    return manager ? (manager->*query)(args...) : Result{};
}

template <class List>
const List& ListOf(List StaticGameData::* list) {
    // The result is a reference, so the empty answer needs storage that outlives the call. It is
    // used both when the manager has gone and when coreGameData is null because nothing was
    // installed yet.
    static const List none;
    const StaticGameData* data = Ask(&StaticDataManager::coreGameData);
    return data ? data->*list : none;
}

}  // namespace

bool InterfaceStaticData::isReady() {
    return StaticDataManager::isLoaded();
}

CoreGameSettingsData* InterfaceStaticData::gameSettings() {
    const StaticDataManager* manager = GetCoreDataManager();
    // Ask returns by value and would copy the settings, so the address is taken here directly.
    // Before the first Init this points into the manager's empty placeholder document, not null;
    // fetch it again once data is installed.
    return manager ? &manager->coreGameSettings() : nullptr;
}

MetaGameData* InterfaceStaticData::metaGameSettings() {
    const StaticDataManager* manager = GetCoreDataManager();
    return manager ? &manager->metaGameData() : nullptr;
}

const std::vector<std::shared_ptr<GorathData>>& InterfaceStaticData::goraths() {
    return ListOf(&StaticGameData::goraths);
}

const std::vector<std::shared_ptr<UnitData>>& InterfaceStaticData::units() {
    return ListOf(&StaticGameData::units);
}

const std::vector<std::shared_ptr<SpellData>>& InterfaceStaticData::spells() {
    return ListOf(&StaticGameData::spells);
}

const std::vector<std::shared_ptr<SkillPointGroupData>>& InterfaceStaticData::skillPointGroups() {
    return ListOf(&StaticGameData::skillPointGroups);
}

const std::vector<std::shared_ptr<TutorialMatchData>>& InterfaceStaticData::tutorialMatches() {
    return ListOf(&StaticGameData::tutorialMatches);
}

GorathData* InterfaceStaticData::GetGorathData(int gorathID) {
    return Ask(&StaticDataManager::GetGorathData, gorathID);
}

UnitData* InterfaceStaticData::GetUnitData(int unitID) {
    return Ask(&StaticDataManager::GetUnitData, unitID);
}

SpellData* InterfaceStaticData::GetSpellData(int spellID) {
    return Ask(&StaticDataManager::GetSpellData, spellID);
}

IOrbData* InterfaceStaticData::GetOrbData(OrbType orbType, int orbID) {
    return Ask(&StaticDataManager::GetOrbData, orbType, orbID);
}

TutorialMatchData* InterfaceStaticData::GetTutorialMatchData(int tutorialID) {
    return Ask(&StaticDataManager::GetTutorialMatchData, tutorialID);
}

std::vector<UnitData*> InterfaceStaticData::GetAncientUnits(bool includeDevAncients) {
    return Ask(&StaticDataManager::GetAncientUnitData, includeDevAncients);
}

std::vector<GorathData*> InterfaceStaticData::GetAllGorathData(bool includeDevGoraths) {
    std::vector<GorathData*> heroes;
    // Without a manager or installed data this walks the empty list and returns no heroes. The
    // pointers do not own their records.
    for (const auto& hero : goraths()) {
        if (includeDevGoraths || !hero->isDevGorath) heroes.push_back(hero.get());
    }
    return heroes;
}

StaticDataManager* InterfaceStaticData::GetCoreDataManager() {
    StaticDataManager* manager = StaticDataManager::instance();
    if (!manager) {
        Log::Error(
            "Cannot get static data from Core Data Manager. Please make sure that you have loaded "
            "'Load' scene first");
    }
    return manager;
}

}  // namespace gorath
