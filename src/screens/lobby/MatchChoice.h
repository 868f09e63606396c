#pragma once

#include "battle/match/players/PlayerGameSettings.h"
#include "service/model/AI.h"
#include "service/model/AncientUnitSelection.h"

namespace gorath {

class GameData;
struct GeneralMetaData;
struct LocalPlayer;

/// Which kind of match a start leads to.
enum class MatchKind { Tutorial, PostTutorial, GuaranteedComputer, Online };

struct MatchChoice {
    MatchKind kind = MatchKind::Online;
    /// For the two kinds against the computer chosen here; the others keep the player's own.
    float aiDifficulty = 0;
};

/// The local player's side of a match: the service's record of them for their name, rating and
/// charges, and the profile (`design` with `selections`) for the deck, upgrades and level.
PlayerGameSettings BuildLocalSettings(const LocalPlayer& player, const LocalPlayer& profile,
                                      const GameData& design, const AncientUnitSelection& selection,
                                      const AI& opponent);

/// The first rule that fits wins: the tutorial, the scripted computer matches that follow it, a
/// computer match to break a losing streak, else the search for an opponent.
MatchChoice ChooseMatch(const LocalPlayer& player, const GameData& design, int tutorialMatchCount,
                        const GeneralMetaData& general);

}  // namespace gorath
