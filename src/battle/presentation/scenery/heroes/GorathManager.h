#pragma once

#include "foundation/singletons/NetworkSingleTon.h"

namespace gorath {

class GorathController;
class PlayerController;

/// The two heroes of the match.
class GorathManager : public NetworkSingleTon<GorathManager> {
public:
    /// Loads both; `isInited` tells when they are dressed, or when a hero that the scene lacks or
    /// whose model cannot be had is given up, so that the match goes on without its figure.
    void Init();
    /// Null where the battle scene has no hero.
    Ref<GorathController> GetGorath(const PlayerController& player) const;
    void OnStartGame();
    void ShowWinLoseAnimations(int winnerID);
    void InitDone() { isInited = true; }

    Ref<GorathController> localGorath;
    Ref<GorathController> remoteGorath;
    bool isInited = false;

private:
    Task WaitForInitDone();
};

}  // namespace gorath
