#include "screens/lobby/LoadingTips.h"

#include <algorithm>
#include <map>

#include "engine/scene/Random.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/units/AncientUnit.h"
#include "service/model/LocalPlayer.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/records/TutorialMatchData.h"

namespace gorath {
namespace {

template <class T>
const T* Pick(const std::vector<T>& list, RandomGenerator& random) {
    if (list.empty()) return nullptr;
    return &list[random.Range(0, static_cast<int>(list.size()))];
}

template <class Orbs>
const typename Orbs::value_type::element_type* FindById(const Orbs& orbs, int id) {
    const auto found = std::ranges::find_if(orbs, [id](const auto& orb) { return orb->ID == id; });
    return found == orbs.end() ? nullptr : found->get();
}

/// Weighted by priority: each priority that is present counts once, with its value as its weight.
const UnitData* ByPriority(const TipChoiceInputs& inputs, RandomGenerator& random) {
    std::map<TipPriority, std::vector<const UnitData*>> groups;
    for (const auto& ancient : inputs.ancients) {
        groups[ancient->unitData->loadingPriority].push_back(ancient->unitData.get());
    }
    for (const auto& unit : inputs.heroUnits) groups[unit->loadingPriority].push_back(unit.get());
    if (groups.empty()) return nullptr;

    int sum = 0;
    for (const auto& [priority, units] : groups) sum += static_cast<int>(priority);
    int draw = random.Range(0, sum);
    TipPriority chosen = TipPriority::Low;
    for (const auto& [priority, units] : groups) {
        if (draw - static_cast<int>(priority) < 1) {
            chosen = priority;
            break;
        }
        draw -= static_cast<int>(priority);
    }
    const auto group = groups.find(chosen);
    if (group == groups.end()) return nullptr;
    return *Pick(group->second, random);
}

}  // namespace

TipChoiceInputs TipChoiceInputs::Capture(const LocalPlayer& player,
                                         const std::vector<std::shared_ptr<AncientUnit>>& ancients,
                                         const TutorialManager& tutorial) {
    TipChoiceInputs inputs;
    inputs.tutorialCompleted = player.TutorialCompleted;
    inputs.ancientIntroduced = player.TipsSeen.contains(ANCIENT_INTRODUCTION);
    inputs.ancients = ancients;
    inputs.heroUnits = player.SelectedGorath->Gorath->units;
    inputs.heroSpells = player.SelectedGorath->Gorath->spells;

    const auto& matches = InterfaceStaticData::tutorialMatches();
    if (!matches.empty()) {
        if (const auto& last = matches.back()->rules.ancientUnits; !last.empty())
            inputs.lastTutorialAncientId = last.front().orbID;
    }
    if (player.TutorialCompleted) return inputs;

    // What the coming tutorial match brings, as the tutorial's progression lists it. The ancient
    // unit it names is a copy that shares the design data's unit, so the unit tells which it is.
    const AncientUnit current = tutorial.GetAncientUnitIdForCurrentMatch();
    if (current.unitData) {
        const auto found = std::ranges::find_if(
            ancients, [&](const auto& ancient) { return ancient->unitData == current.unitData; });
        if (found != ancients.end()) inputs.ancientOfThisMatch = found->get();
    }
    if (const auto& unlocks = tutorial.TutorialMatchData.uiUnlockData; !unlocks.empty()) {
        inputs.unlocksAncient = std::ranges::any_of(unlocks.front().tipsIDs, [](const auto& tip) {
            return tip == "AncientUnitUnlock_1" || tip == "AncientUnitUnlock_2";
        });
    }
    inputs.newUnits = tutorial.NewUnitsUnocked;
    inputs.newSpells = tutorial.NewSpellsUnlocked;
    return inputs;
}

TipOrbData ChooseTip(const TipChoiceInputs& inputs, RandomGenerator& random,
                     bool& introduceAncient) {
    introduceAncient = false;
    TipOrbData tip;
    if (!inputs.tutorialCompleted) {
        if (inputs.ancientOfThisMatch && inputs.unlocksAncient) {
            tip.UnitData = inputs.ancientOfThisMatch->unitData.get();
            return tip;
        }
        const int* unit = Pick(inputs.newUnits, random);
        if ((tip.UnitData = FindById(inputs.heroUnits, unit ? *unit : -1))) return tip;
        const int* spell = Pick(inputs.newSpells, random);
        tip.SpellData = FindById(inputs.heroSpells, spell ? *spell : 0);
        return tip;
    }

    // The first start after the tutorial belongs to the ancient unit that its last match brought:
    // it is introduced, and marked so, even when the design data no longer lists that unit; the
    // tip then stays empty rather than becoming some other unit's.
    if (!inputs.ancientIntroduced) {
        introduceAncient = true;
        const auto found = std::ranges::find_if(inputs.ancients, [&](const auto& ancient) {
            return ancient->unitData->ID == inputs.lastTutorialAncientId;
        });
        if (found != inputs.ancients.end()) tip.UnitData = (*found)->unitData.get();
        return tip;
    }
    if (random.Range(0, 2) == 1) {
        if (const auto* spell = Pick(inputs.heroSpells, random)) tip.SpellData = spell->get();
        return tip;
    }
    tip.UnitData = ByPriority(inputs, random);
    return tip;
}

}  // namespace gorath
