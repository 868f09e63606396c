#pragma once

#include "battle/match/results/GameOverData.h"
#include "ui/framework/root/UIScreen.h"

namespace gorath {

/// The results of a match: stars, experience, the banner and the counted rewards.
// TODO: not built yet.
class GameOverScreen : public UIScreen {
public:
    static void Describe(Fields<GameOverScreen>& fields);

    void SetUp(GameOverData /*data*/) {}
};

}  // namespace gorath
