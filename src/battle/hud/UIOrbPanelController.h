#pragma once

#include "foundation/singletons/Monoton.h"

namespace gorath {

/// The local player's hand of orbs.
class UIOrbPanelController : public Monoton<UIOrbPanelController> {
public:
    // TODO: not built yet.
    void Init(int /*numUnitOrbs*/, int /*numSpellOrbs*/) {}
};

}  // namespace gorath
