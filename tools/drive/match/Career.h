#pragma once

#include <optional>

#include "base/Action.h"
#include "battle/match/players/PlayerGameSettings.h"
#include "battle/match/results/GameResults.h"
#include "screens/lobby/MatchChoice.h"

namespace gorath::drive {

/// A player's way from the end of the tutorial on, kept by the offline service: each match is set
/// up as the loading screen sets it up (the opponent's identity, the start report, the player's
/// side from the profile and the kind of match with its difficulty), and each result is sent in
/// and its rewards taken, as the results screen and the menu take them.
class Career {
public:
    struct Match {
        PlayerGameSettings local;
        PlayerGameSettings remote;
        MatchKind kind = MatchKind::Online;
        /// The player's level when the match began, as the menus show it (counting from 1).
        int shownLevel = 1;
    };

    /// `step` runs one frame; the service's answers come in over frames.
    explicit Career(Action<> step);

    /// Forgets the player and begins again with one who has just won the last tutorial match.
    void StartOver();
    /// Sets up the next match.
    Match Next();
    /// Sends in how the match went, and takes its rewards.
    void Finish(const GameResults& results);

private:
    /// Steps until `done` is set, or throws with `what`.
    void Await(const bool& done, const char* what) const;

    Action<> step;
};

}  // namespace gorath::drive
