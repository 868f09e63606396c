#pragma once

#include "foundation/singletons/Monoton.h"

namespace gorath {

/// Runs the start-up, and the short reload after each match.
class LoadSceneController : public Monoton<LoadSceneController> {
public:
    // TODO: not built yet.
    void FinishGame(Action<> /*callback*/) {}
};

}  // namespace gorath
