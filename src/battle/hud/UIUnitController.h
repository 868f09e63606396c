#pragma once

#include <string>
#include "foundation/pools/Poolable.h"

namespace gorath {

class UnitController;

/// The overlay above a unit.
// TODO: not built yet.
class UIUnitController : public Poolable {
public:
    void ManualUpdate() {}
    void UpdateHitPoints(int /*current*/, int /*max*/) {}
    void RemoveHitPoints() {}
    void ScaleToLane(UnitController& /*unit*/) {}
    void ShowTextFeedback(const std::string& /*text*/, bool /*local*/) {}
};

}  // namespace gorath
