/*
 * Works out from the player's tutorial progress which match is current, what its decks add over
 * the match before, and which menu elements and ancient units are open. SetLocalPlayer copies the
 * current and previous match and then has SetTutorialRewards queue rewards for the added orbs and
 * save them as seen tips. The queries read those copies together with the player's completion flag
 * and seen tips, so they are only as fresh as the last SetLocalPlayer.
 */
#include "tutorial/TutorialManager.h"

#include <algorithm>
#include <utility>

#include "app/GameManager.h"
#include "foundation/SafeInvoke.h"
#include "gamedata/GameData.h"
#include "gamedata/InterfaceStaticData.h"
#include "service/model/LocalPlayer.h"

namespace gorath {
namespace {

template <class Reference>
bool Holds(const std::vector<Reference>& deck, int id) {
    return std::ranges::any_of(deck, [id](const Reference& orb) { return orb.orbID == id; });
}

bool Contains(const std::vector<std::string>& tips, const std::string& tip) {
    return std::ranges::find(tips, tip) != tips.end();
}

template <class Orb>
std::shared_ptr<IOrbData> FindOrb(const std::vector<std::shared_ptr<Orb>>& orbs, int id) {
    // Every entry must be non-null, as each is dereferenced; an unknown id gives null.
    const auto found = std::ranges::find_if(orbs, [id](const auto& orb) { return orb->ID == id; });
    return found == orbs.end() ? nullptr : std::shared_ptr<IOrbData>(*found);
}

// The deck is not read: its type alone picks the table, which lets the QueueNewOrbs template look
// up units and spells with one call.
std::shared_ptr<IOrbData> OrbDesign(const std::vector<UnitReference>&, int id) {
    return FindOrb(InterfaceStaticData::units(), id);
}

std::shared_ptr<IOrbData> OrbDesign(const std::vector<SpellReference>&, int id) {
    return FindOrb(InterfaceStaticData::spells(), id);
}

}  // namespace

// Both pointers start with an empty object and the setters swap null for one, so the other methods
// dereference them without a test.
TutorialManager::TutorialManager()
    : player(std::make_shared<LocalPlayer>()), gameData(std::make_shared<GameData>()) {}

TutorialManager::~TutorialManager() = default;

void TutorialManager::SetGameData(std::shared_ptr<GameData> data) {
    gameData = data ? std::move(data) : std::make_shared<GameData>();
}

int TutorialManager::TutorialMatchCount() {
    return static_cast<int>(InterfaceStaticData::tutorialMatches().size());
}

// Wraps the index in both directions: with 5 matches, 5 gives match 0, 7 gives match 2 and -1
// gives match 4. Null only when there are no matches at all.
const gorath::TutorialMatchData* TutorialManager::TutorialMatch(int index) {
    const auto& matches = InterfaceStaticData::tutorialMatches();
    if (matches.empty()) return nullptr;
    const int count = static_cast<int>(matches.size());
    return matches[static_cast<std::size_t>(((index % count) + count) % count)].get();
}

void TutorialManager::SetLocalPlayer(const std::shared_ptr<LocalPlayer>& localPlayer) {
    player = localPlayer ? localPlayer : std::make_shared<LocalPlayer>();
    const int step = player->TutorialMatches;
    const gorath::TutorialMatchData* current = TutorialMatch(step);
    TutorialMatchData = current ? *current : gorath::TutorialMatchData();
    // At step 0 the index would wrap round to the last match. An empty previous match instead
    // makes the whole first deck count as added.
    const gorath::TutorialMatchData* previous = step >= 1 ? TutorialMatch(step - 1) : nullptr;
    previousTutorialMatchData = previous ? *previous : gorath::TutorialMatchData();
    // Must come last, since it compares the two copies made above.
    SetTutorialRewards();
}

// Handles the orbs of `current` that `previous` lacks: each is listed and its tip, such as
// "Unit_7", is queued for saving, whether or not it also earns a reward.
template <class Reference>
void TutorialManager::QueueNewOrbs(ActionQueue& queue, const std::vector<Reference>& current,
                                   const std::vector<Reference>& previous, const char* tipPrefix,
                                   std::vector<int>& listed, const PlayerCallback& onComplete) {
    for (const Reference& orb : current) {
        if (Holds(previous, orb.orbID)) continue;
        const std::string tip = tipPrefix + std::to_string(orb.orbID);
        // No reward in the first match, nor for a tip already seen, so loading the same player
        // again after the tip is saved does not grant it twice.
        if (player->TutorialMatches > 0 && !player->TipsSeen.contains(tip)) {
            if (std::shared_ptr<IOrbData> design = OrbDesign(current, orb.orbID)) {
                auto reward = std::make_shared<TutorialRewardItem>();
                reward->item = std::move(design);
                // One of it: a reward of nothing would have no page in the celebration.
                reward->Amount = 1;
                player->Rewards[RewardsListType::TutorialRewards].Add(std::move(reward));
            }
        }
        listed.push_back(orb.orbID);
        // Captures by value, because the step may run when this loop and its variables are gone.
        queue.AddAction([tip, onComplete](Action<> done) {
            GameManager::PlayerProfile().AddSeenTip(
                tip, [done, onComplete](const DownloadResult& result,
                                        const std::shared_ptr<LocalPlayer>& model) {
                    // A failed step never completes, so the success at the end is not reported.
                    if (result == DownloadResult::Success) return done();
                    // Called for each tip that fails, so two failures report twice.
                    SafeInvoke(onComplete, result, model);
                });
        });
    }
}

void TutorialManager::SetTutorialRewards(PlayerCallback onComplete) {
    ActionQueue queue;
    if (!TutorialCompleted()) {
        // Rebuilt on each call so that orbs do not pile up. Once the tutorial is completed the
        // lists are left as they were.
        NewUnitsUnocked.clear();
        NewSpellsUnlocked.clear();
        const TutorialRuleData& now = TutorialMatchData.rules;
        const TutorialRuleData& before = previousTutorialMatchData.rules;
        QueueNewOrbs(queue, now.playerUnits, before.playerUnits, "Unit_", NewUnitsUnocked,
                     onComplete);
        QueueNewOrbs(queue, now.playerSpells, before.playerSpells, "Spell_", NewSpellsUnlocked,
                     onComplete);
    }
    // Reports success after the queued steps, with the player held at that time, which may be
    // newer than the one this call began with. If the manager is gone by then, nothing is
    // reported.
    queue.RunParallel([self = Ref<TutorialManager>(this), onComplete] {
        if (!self) return;
        SafeInvoke(onComplete, DownloadResult::Success, self->player);
    });
}

bool TutorialManager::TutorialCompleted() const {
    return player->TutorialCompleted;
}

bool TutorialManager::HoldsUnit(const gorath::TutorialMatchData& match, int id) {
    return Holds(match.rules.playerUnits, id);
}

bool TutorialManager::HoldsSpell(const gorath::TutorialMatchData& match, int id) {
    return Holds(match.rules.playerSpells, id);
}

bool TutorialManager::IsInFirstTutorialMatch() const {
    return !TutorialCompleted() && player->TutorialMatches == 0;
}

bool TutorialManager::ShouldShowTutorialElement(const std::string& tutorialElementId) const {
    if (TutorialCompleted()) return false;
    // Includes the current match and all before it, so an element opened two matches ago still
    // shows until it is seen. The first match that lists it settles the answer.
    for (int i = 0; i <= player->TutorialMatches; ++i) {
        const gorath::TutorialMatchData* match = TutorialMatch(i);
        if (!match) return false;
        if (match->uiUnlockData.empty()) continue;
        if (Contains(match->uiUnlockData[0].tipsIDs, tutorialElementId))
            return !player->TipsSeen.contains(tutorialElementId);
    }
    return false;
}

void TutorialManager::MarkTutorialElementAsSeen(const std::string& tutorialElementId) const {
    // Spares a save for a tip that the player already has.
    if (player->TipsSeen.contains(tutorialElementId)) return;
    GameManager::PlayerProfile().AddSeenTip(tutorialElementId);
}

bool TutorialManager::ShouldShowGorathSelectUnlocked() const {
    return TutorialCompleted() && !player->TipsSeen.contains(GORATH_SELECT_UNLOCKED);
}

bool TutorialManager::ShouldShowSkillTreeTutorial() const {
    // Unlike its neighbours this does not wait for the end of the tutorial; it needs skills in the
    // game data, so it stays false until SetGameData brings some.
    return !player->TipsSeen.contains(SKILL_TREE_UNLOCKED) && !gameData->Skills.empty();
}

bool TutorialManager::ShouldShowTournamentTutorial() const {
    return TutorialCompleted() && !player->TipsSeen.contains(TOURNAMENT_UNLOCKED);
}

bool TutorialManager::FrontScreen_AncinetUnitsAvailable() const {
    if (TutorialCompleted()) return true;
    if (TutorialMatchData.uiUnlockData.empty()) return false;
    const std::vector<std::string>& unlocked = TutorialMatchData.uiUnlockData[0].tipsIDs;
    return std::ranges::any_of(ANCIENT_UNIT_UNLOCKS, [&](const std::string& tip) {
        // A seen tip keeps the ancient units available in later matches whose own unlock list no
        // longer names them.
        return Contains(unlocked, tip) || player->TipsSeen.contains(tip);
    });
}

// During the tutorial this is the first ancient unit of the current match. Afterwards it is that
// of the last match until the third unlock tip is seen, and then an empty unit, as for an id that
// the game data lacks.
AncientUnit TutorialManager::GetAncientUnitIdForCurrentMatch() const {
    const TutorialRuleData* rules = nullptr;
    if (!TutorialCompleted()) {
        rules = &TutorialMatchData.rules;
    } else if (!player->TipsSeen.contains(ANCIENT_UNIT_UNLOCKS[2]) && TutorialMatchCount() > 0) {
        rules = &TutorialMatch(TutorialMatchCount() - 1)->rules;
    }
    if (!rules || rules->ancientUnits.empty()) return AncientUnit();
    const int id = rules->ancientUnits[0].orbID;
    for (const auto& ancient : gameData->AncientsUnits)
        if (ancient->unitData->ID == id) return *ancient;
    return AncientUnit();
}

std::vector<AncientUnit> TutorialManager::GetAllAncientUnitIds() const {
    std::vector<AncientUnit> ancients;
    for (const auto& match : InterfaceStaticData::tutorialMatches()) {
        for (const UnitReference& reference : match->rules.ancientUnits) {
            const auto found = std::ranges::find_if(gameData->AncientsUnits, [&](const auto& unit) {
                return unit->unitData->ID == reference.orbID;
            });
            // Every reference yields an entry, in match order and with repeats. If matches name 4
            // and 9 and the game data lacks 9, the second entry is an empty unit.
            ancients.push_back(found == gameData->AncientsUnits.end() ? AncientUnit() : **found);
        }
    }
    return ancients;
}

// After the tutorial this is true for any id, even one in no deck.
bool TutorialManager::IsUnitUnlocked(int id) const {
    return TutorialCompleted() || HoldsUnit(TutorialMatchData, id);
}

bool TutorialManager::IsSpellUnlocked(int id) const {
    return TutorialCompleted() || HoldsSpell(TutorialMatchData, id);
}

bool TutorialManager::IsNew(bool inCurrent, bool inPrevious) const {
    if (TutorialCompleted()) return false;
    // After the first match everything in the deck counts as new.
    if (player->TutorialMatches == 1) return inCurrent;
    return inCurrent && !inPrevious;
}

bool TutorialManager::IsUnitNew(int id) const {
    return IsNew(HoldsUnit(TutorialMatchData, id), HoldsUnit(previousTutorialMatchData, id));
}

bool TutorialManager::IsSpellNew(int id) const {
    return IsNew(HoldsSpell(TutorialMatchData, id), HoldsSpell(previousTutorialMatchData, id));
}

}  // namespace gorath
