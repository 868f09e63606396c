#pragma once

#include "foundation/singletons/Monoton.h"

namespace gorath {

class UIUnitController;
class UIUnitNameText;
class UnitController;

/// Lends the overlays that follow units.
// TODO: not built yet.
class UIUnitManager : public Monoton<UIUnitManager> {
public:
    Ref<UIUnitController> Subscribe(UnitController& /*unit*/) { return nullptr; }
    void Unsubscribe(UnitController& /*unit*/) {}
    Ref<UIUnitNameText> ShowName(UnitController& /*unit*/) { return nullptr; }
    void HideName(UIUnitNameText* /*label*/) {}
};

}  // namespace gorath
