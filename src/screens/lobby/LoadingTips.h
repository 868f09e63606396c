#pragma once

#include <memory>
#include <vector>

#include "gamedata/orbs/TipOrbData.h"

namespace gorath {

class RandomGenerator;
struct AncientUnit;
struct Gorath;
struct LocalPlayer;
struct SpellData;
class TutorialManager;
struct UnitData;

/// What the choice of a loading tip reads, captured on the main thread so that a worker can choose.
struct TipChoiceInputs {
    /// The seen tip that introduces the ancient unit of the last tutorial match.
    static constexpr const char* ANCIENT_INTRODUCTION = "AncientUnitUnlock_3";

    /// From the profile, the design data and the tutorial's progression, for the match about to
    /// start.
    static TipChoiceInputs Capture(const LocalPlayer& player,
                                   const std::vector<std::shared_ptr<AncientUnit>>& ancients,
                                   const TutorialManager& tutorial);

    bool tutorialCompleted = false;
    bool ancientIntroduced = false;
    std::vector<std::shared_ptr<AncientUnit>> ancients;
    /// The selected hero's deck.
    std::vector<std::shared_ptr<UnitData>> heroUnits;
    std::vector<std::shared_ptr<SpellData>> heroSpells;
    /// The ancient unit of the last tutorial match, -1 when it has none.
    int lastTutorialAncientId = -1;

    // During the tutorial: what the coming match brings.
    const AncientUnit* ancientOfThisMatch = nullptr;
    /// Whether the match's first unlock names one of the first two ancient tips.
    bool unlocksAncient = false;
    std::vector<int> newUnits;
    std::vector<int> newSpells;
};

/// The tip shown while a match loads; empty when there is nothing to show. `introduceAncient` is
/// set when the tip introduces the ancient unit, which is then to be marked as seen.
TipOrbData ChooseTip(const TipChoiceInputs& inputs, RandomGenerator& random,
                     bool& introduceAncient);

}  // namespace gorath
