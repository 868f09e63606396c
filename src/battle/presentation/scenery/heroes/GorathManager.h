#pragma once

#include "foundation/singletons/NetworkSingleTon.h"

namespace gorath {

class GorathController;
class PlayerController;

/// The two heroes of the match.
class GorathManager : public NetworkSingleTon<GorathManager> {
public:
    /// Loads both; `isInited` tells when they are dressed.
    void Init();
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
