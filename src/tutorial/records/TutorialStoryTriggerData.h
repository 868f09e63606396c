#pragma once

#include "base/reflect/Enum.h"
#include "base/reflect/Fields.h"

namespace gorath {

GORATH_NAMED_ENUM(TutorialTriggerType, Instant, OnTime, OnClick, OnCaptureTower, OnCannonAttack,
                  OnBeginOvercharge, OnBattle, OnEnterVillage, OnSpawnUnit, OnCastSpell,
                  OnManaValue, OnNotEnoughMana, OnEnemyTotalHP, OnManaBundleActivated,
                  OnGorathPowerActivated);

/// What starts or ends a story. Times are real seconds since the last story activity.
struct TutorialStoryTriggerData {
    using TutorialTriggerType = gorath::TutorialTriggerType;

    static void Describe(Fields<TutorialStoryTriggerData>& fields);

    TutorialTriggerType trigger = TutorialTriggerType::Instant;
    /// For `OnTime`.
    float time = 1;
    /// No kind of trigger is looked at before this has passed.
    float delay = 0;
    /// For `OnManaValue`.
    int mana = 5;
    /// For `OnEnemyTotalHP`.
    int enemyHP = 5;
    /// `OnNotEnoughMana` fires after this even without the event.
    int maxWaitTime = 20;
};

}  // namespace gorath
