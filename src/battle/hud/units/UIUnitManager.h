/*
 * Gives the battle HUD one shared place to borrow what follows a unit. Callers pair Subscribe with
 * Unsubscribe and ShowName with HideName.
 */
#pragma once

#include <vector>

#include "foundation/singletons/Monoton.h"

namespace gorath {

class GameObjectPoolController;
class UIUnitController;
class UIUnitNameText;
class UnitController;

/// Lends the overlays and name labels that follow units.
class UIUnitManager : public Monoton<UIUnitManager> {
public:
    static void Describe(Fields<UIUnitManager>& fields);

    Ref<UIUnitController> Subscribe(UnitController& unit);
    void Unsubscribe(UnitController& unit);
    Ref<UIUnitNameText> ShowName(UnitController& unit);
    /// Null is ignored.
    void HideName(UIUnitNameText* label);

    // Public because the health rows and their dots borrow from these two pools directly, through
    // the instance.
    Ref<GameObjectPoolController> uiDotPool;
    Ref<GameObjectPoolController> uiDotEffectPool;

private:
    void Awake() override;
    void FollowUnits();

    Ref<GameObjectPoolController> uiUnitPool;
    Ref<GameObjectPoolController> uiNamePool;

    // The overlays and labels now lent out, which are the ones FollowUnits moves.
    std::vector<Ref<UIUnitController>> uiUnitList;
    std::vector<Ref<UIUnitNameText>> uiNameList;
};

}  // namespace gorath
