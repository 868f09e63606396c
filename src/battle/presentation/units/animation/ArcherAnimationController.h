#pragma once

#include "battle/presentation/units/animation/UnitAnimationController.h"

namespace gorath {

/// A unit that has to draw before its first shot after each march.
class ArcherAnimationController : public UnitAnimationController {
public:
    void ConditionAdded(const DestructibleCondition& condition) override;
    /// Plays only the last third of the attack, for a bow that is drawn already.
    void ContinueAttackAnimation();

private:
    void TriggerNextAnimation() override;
    void OnFreezeRemoved() override;
    void OnStatRestored(DestructibleStatType statType) override;
    void Draw();
    /// Lets the bow down, unless the archer has stopped shooting by then.
    Task FinishAttack();

    bool firstAttack = true;
};

}  // namespace gorath
