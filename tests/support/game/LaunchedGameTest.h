#pragma once

#include <gtest/gtest.h>

#include <string>

#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "drive/script/Script.h"

namespace gorath {

/// The whole game, played through its interface with the verbs of a script.
class LaunchedGameTest : public testing::Test {
protected:
    void Play(const std::string& lines) { script.Run(lines, "test"); }

    static PlayerController& local() { return *PlayerManager::GetLocalPlayer(); }
    static PlayerController& remote() { return *PlayerManager::GetRemotePlayer(); }

    Json report;
    drive::Script script{1, report};
};

}  // namespace gorath
