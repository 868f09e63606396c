#pragma once

#include "base/Event.h"
#include "base/Ref.h"
#include "battle/simulation/units/UnitTraits.h"
#include "engine/scene/Component.h"

namespace gorath {

class UnitController;

/// A unit's manners of fighting and walking. Its design record gives their starting values;
/// abilities, conditions and spells change them. Every operation raises `OnBehaviourChanged` once.
class UnitBehaviourController : public Component {
public:
    void Init(UnitController& unit);
    /// Back to the design record's values. An underground unit stays underground.
    void Reset();

    void SetAttackType(UnitAttackType value);
    void SetProjectileType(ProjectileType value);
    void SetIntangibleness(UnitIntangiblenessType value);
    void SetIsFortified(bool value);
    void SetIsUnderGround(bool value);
    void SetMovementDisabled(bool value);
    void SetBattleDisabled(bool value);

    Event<> OnBehaviourChanged;

    UnitAttackType attackType = UnitAttackType::None;
    ProjectileType projectileType = ProjectileType::None;
    UnitIntangiblenessType intangibleness = UnitIntangiblenessType::Solid;
    /// Cannot move, and may capture the tower even from beyond the capture point.
    bool isFortified = false;
    /// Cannot be attacked, is hidden from the enemy's queries and shows no hit points.
    bool isUnderground = false;
    /// Carried with the other manners; the capture rules do not ask it, and a reset keeps it.
    bool canCapture = false;
    bool movementDisabled = false;
    /// Cannot be attacked, but may still attack.
    bool battleDisabled = false;
    Ref<UnitController> unitController;
};

}  // namespace gorath
