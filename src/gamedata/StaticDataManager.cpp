/*
 * Installs design documents and searches the current one. Init checks a document, completes its
 * tutorial texts, adds it to a list held by World and only then makes it current. Because that
 * list never drops a document here, raw pointers handed out by the lookups survive a later Init.
 * The searches are linear and follow every record pointer unchecked, relying on the check made in
 * Init.
 */
#include "gamedata/StaticDataManager.h"

#include "base/Log.h"
#include "engine/scene/ContentFiles.h"
#include "engine/scene/World.h"
#include "service/GorathJsonSerializer.h"

#include <fmt/format.h>
#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace gorath {

GORATH_REGISTER(StaticDataManager);

namespace {

/// Every document installed so far, kept for whoever still points into one.
struct InstalledDocuments {
    std::vector<std::shared_ptr<StaticGameData>> all;
};

template <class Record>
Record* FindOrLog(const std::vector<std::shared_ptr<Record>>& records, int id,
                  std::string_view kind) {
    // If two records share an id, the first in the list wins.
    for (const auto& record : records) {
        if (record->ID == id) return record.get();
    }
    Log::Error(fmt::format("Cannot find {} with ID: {}", kind, id));
    return nullptr;
}

template <class Record>
int IndexOrLog(const std::vector<std::shared_ptr<Record>>& records, const Record* record,
               std::string_view typeName) {
    for (std::size_t index = 0; index < records.size(); ++index) {
        // Compares addresses, not ids: a copy with the same ID, or a record from a document that
        // has since been replaced, is not found and gives -1.
        if (records[index].get() == record) return static_cast<int>(index);
    }
    Log::Error(fmt::format("Cannot find ID for type: {}", typeName));
    return -1;
}

}  // namespace

bool StaticDataManager::isLoaded() {
    // Asks the list of documents and not a manager, so it can be called when no instance exists.
    return !World::Get<InstalledDocuments>().all.empty();
}

std::shared_ptr<StaticGameData> StaticDataManager::ReadBuiltIn() {
    // The path constant has no extension, so it is added here.
    const auto text = ContentFiles::Read(std::string(textAssetPath) + ".json");
    if (!text) throw std::runtime_error(fmt::format("There is no resource \"{}\"", textAssetPath));
    return std::make_shared<StaticGameData>(
        GorathJsonSerializer::DeserializeObject<StaticGameData>(*text, TypeNameHandling::Objects));
}

void StaticDataManager::Init(std::shared_ptr<StaticGameData> staticGameData) {
    if (!staticGameData) throw std::logic_error("There is no design data to install");
    // A downloaded document may hold a null among its records; refusing it here keeps the
    // previous record installed instead of leaving every later lookup to crash on it.
    staticGameData->RequireNoGaps();
    // The other records arrive with their text keys filled in, but the tutorial matches of the
    // document that ships with the game leave theirs to the defaults, so these are built here.
    for (const auto& match : staticGameData->tutorialMatches) match->InitStrings();
    // The list takes its share before the pointer is moved from in the next statement; in the
    // other order it would store a null. Everything that can reject the document has run by now,
    // so a refused one never becomes current.
    World::Get<InstalledDocuments>().all.push_back(staticGameData);
    installed = std::move(staticGameData);
}

GorathData* StaticDataManager::GetGorathData(int gorathID) const {
    return FindOrLog(goraths(), gorathID, "gorath");
}

UnitData* StaticDataManager::GetUnitData(int unitID) const {
    return FindOrLog(units(), unitID, "unit");
}

SpellData* StaticDataManager::GetSpellData(int spellID) const {
    return FindOrLog(spells(), spellID, "spell");
}

IOrbData* StaticDataManager::GetOrbData(OrbType orbType, int orbID) const {
    if (orbType == OrbType::Unit) return FindOrLog(units(), orbID, "Unit Orb");
    if (orbType == OrbType::Spell) return FindOrLog(spells(), orbID, "Spell Orb");
    // Any other orb type searches an empty list, which logs the miss and answers null like a
    // failed lookup. The record type is spelled out because it cannot be deduced from {}.
    return FindOrLog<UnitData>({}, orbID, "None Orb");
}

TutorialMatchData* StaticDataManager::GetTutorialMatchData(int tutorialID) const {
    return FindOrLog(tutorialMatchData(), tutorialID, "Tutorial Match Data");
}

std::vector<UnitData*> StaticDataManager::GetAncientUnitData(bool includeDevAncients) const {
    std::vector<UnitData*> ancients;
    for (const auto& unit : units()) {
        // Spawned units are left out even when dev ancients are asked for.
        if (!unit->ancient || unit->isSpawn) continue;
        if (includeDevAncients || !unit->devUnit) ancients.push_back(unit.get());
    }
    return ancients;
}

std::vector<GorathData*> StaticDataManager::GetNonDevGoraths() const {
    std::vector<GorathData*> playable;
    for (const auto& hero : goraths()) {
        if (!hero->isDevGorath) playable.push_back(hero.get());
    }
    return playable;
}

int StaticDataManager::GetNumberOfOrbs(OrbType type, int gorathID) const {
    const GorathData* hero = GetGorathData(gorathID);
    // The failed lookup has already been logged, so the 0 needs no message of its own.
    if (!hero) return 0;
    int count = 0;
    // Each entry counts as many times as its rarity, and an empty slot counts nothing: rarities 3
    // and 2 beside a null give 5.
    for (const IOrbData* orb : hero->GetOrbs(type)) count += orb ? orb->orbRarity() : 0;
    return count;
}

int StaticDataManager::GetID(const UnitData* data) const {
    return IndexOrLog(units(), data, "UnitData");
}

int StaticDataManager::GetID(const SpellData* data) const {
    return IndexOrLog(spells(), data, "SpellData");
}

int StaticDataManager::GetID(const GorathData* data) const {
    return IndexOrLog(goraths(), data, "GorathData");
}

}  // namespace gorath
