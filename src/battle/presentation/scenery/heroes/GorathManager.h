#pragma once

#include "foundation/singletons/NetworkSingleTon.h"

namespace gorath {

class GorathController;
class PlayerController;

/// The two heroes of the match.
class GorathManager : public NetworkSingleTon<GorathManager> {
public:
    Ref<GorathController> GetGorath(const PlayerController& player) const;

    // TODO: not built yet.
    void Init() { isInited = true; }
    void OnStartGame() {}
    void ShowWinLoseAnimations(int /*winnerID*/) {}

    bool isInited = false;
};

}  // namespace gorath
