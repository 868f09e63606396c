#pragma once

#include "foundation/singletons/Monoton.h"

namespace gorath {

/// The tutorial's overlay in the battle.
// TODO: not built yet.
class UICoreGameTutorialController : public Monoton<UICoreGameTutorialController> {
public:
    void OnGameInit() {}
    void AnimateIn() {}
};

}  // namespace gorath
